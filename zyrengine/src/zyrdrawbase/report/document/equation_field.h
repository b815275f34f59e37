// The report markup in the notation of a document's equation fields.

#pragma once

#include "zyrdrawbase/report/convert/markup_dialect.h"

namespace zyr {

inline constexpr LPCWSTR kFieldPrefix = L"EQ ";

/// The elements of its constructs are divided by a noncharacter while the markup is rewritten, so that they stay apart
/// from the host's own commas; MakeEquationField puts the list separator in its place.
MarkupDialect EquationFieldDialect();
/// The user's list separator, which divides the elements of a construct.
CString FieldListSeparator();
/// Keeps the backslashes of a line that will become a field, and its words "Sub(" and "Sup(", from being read as the
/// field's syntax.
void ProtectHostText(CString& text);
/// Makes a field of a text that was protected and rewritten in that dialect: the host's characters are escaped, and
/// the constructs take their syntax.
CString MakeEquationField(CString text, const CString& separator);

} // namespace zyr
