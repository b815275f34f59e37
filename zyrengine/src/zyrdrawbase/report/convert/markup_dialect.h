// How an output format spells the fractions, roots and scripts of the report markup.

#pragma once

#include "framework/cstring.h"

namespace zyr {

inline constexpr LPCWSTR kFractionKeyword = L"over$";
inline constexpr LPCWSTR kSquareRootKeyword = L"sqrt$";
inline constexpr LPCWSTR kCubeRootKeyword = L"rtn3$";

/// No loop over the markup of a line makes more passes than this; what is left stays as it is.
inline constexpr int kMaxMarkupPasses = 1001;

/// Noncharacters, which no report text holds.
inline constexpr LPCWSTR kSubscriptPlaceholder = L"\uFDD0";
inline constexpr LPCWSTR kSuperscriptPlaceholder = L"\uFDD1";

inline bool Contains(const CString& text, std::wstring_view part)
{
    return text.View().find(part) != std::wstring_view::npos;
}

/// The texts before and after the first occurrence of a keyword that the text holds.
inline std::pair<CString, CString> CutAt(const CString& text, std::wstring_view keyword)
{
    const std::size_t start = text.View().find(keyword);
    return {CString(text.View().substr(0, start)), CString(text.View().substr(start + keyword.size()))};
}

inline bool IsRootKeyword(const CString& word)
{
    return word.CompareNoCase(kSquareRootKeyword) == 0 || word.CompareNoCase(kCubeRootKeyword) == 0;
}

struct ScriptParts {
    CString before;
    CString base;
    CString script;
};

struct ScriptNotation {
    /// Of the base and the script.
    CString format;
    /// Stands in the format for the mark, so that the search for the next one passes it.
    CString placeholder;
    void (*adjust)(ScriptParts&) = nullptr;
};

enum class FractionNotation {
    Pieces,   ///< the line is put together again from SplitFractions; an operand with a space is put in parentheses
    Slash,    ///< a compound operand is put in parentheses
    Enclosed, ///< the format itself encloses the operands
};

/// Each format gives the construct alone; the texts before and after it are joined on with a space.
struct MarkupDialect {
    FractionNotation fractionNotation = FractionNotation::Enclosed;
    CString fraction;   ///< of the numerator and the denominator
    CString squareRoot; ///< of the radicand
    CString cubeRoot;
    ScriptNotation subscript;
    ScriptNotation superscript;
    /// A radicand without braces counts only when a space or a comma follows it.
    bool needsRadicandEnd = false;
    /// Otherwise a radicand without braces ends at the space that was put inside its parenthesis.
    bool keepsRadicandWhole = true;
    /// The characters that end a radicand without braces.
    LPCWSTR radicandEnds = L" ,";
};

} // namespace zyr
