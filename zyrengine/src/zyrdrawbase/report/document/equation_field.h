// The report markup in the notation of a document's equation fields.

#pragma once

#include "zyrdrawbase/report/convert/markup_dialect.h"

namespace zyr {

inline constexpr LPCWSTR kFieldPrefix = L"EQ ";

/// Its elements are separated by the user's list separator.
MarkupDialect EquationFieldDialect();
/// Makes a field of a text that was rewritten in that dialect.
CString MakeEquationField(CString text);
bool HasFieldSyntax(const CString& text);

} // namespace zyr
