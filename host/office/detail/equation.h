// The three notations in which equations reach the writers, and their readable form.

#pragma once

#include "office/detail/text.h"

#include <optional>

namespace zyr::office {

/// "M_u + x^2": a script runs from its mark to the next space or mark.
RichText ParseScriptMarks(std::wstring_view text);

/// "( M_(u) )/( b ) + \sqrt( x^(2) )": the linear format of the spreadsheet's equation editor.
RichText ParseLinearEquation(std::wstring_view text);

/// Text that a word processor works out by itself.
struct Field {
    RichText instruction; ///< its script runs are only set smaller: an equation's switches raise or lower them
    RichText result;      ///< what a program shows that does not evaluate the instruction
};

/// "EQ \F( Sub(M,u), b )". Nothing when the text does not begin with "EQ " or its syntax is bad.
std::optional<Field> ParseEquationField(std::wstring_view text);

} // namespace zyr::office
