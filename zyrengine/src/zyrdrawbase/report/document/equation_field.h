// The report markup in the notation of a document's equation fields.

#pragma once

#include "zyrdrawbase/report/convert/markup_dialect.h"

namespace zyr {

inline constexpr LPCWSTR kFieldPrefix = L"EQ ";

/// Its constructs are written in noncharacters while the markup is rewritten, so that they stay apart from the host's
/// own backslashes, commas and parentheses.
MarkupDialect EquationFieldDialect();
/// The user's list separator, which divides the elements of a construct.
CString FieldListSeparator();
/// Keeps the backslashes of a line that will become a field, and its words "Sub(" and "Sup(", from being read as the
/// field's syntax. ResolveHostText undoes it for a line that did not become one.
void ProtectHostText(CString& text);
void ResolveHostText(CString& text);
/// Makes a field of a text that was protected and rewritten in that dialect: the host's characters are escaped, and
/// the constructs take their syntax.
CString MakeEquationField(CString text, const CString& separator);

} // namespace zyr
