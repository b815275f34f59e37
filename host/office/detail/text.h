// Fonts, and text with sub- and superscripts, as both the workbook and the document hold them.

#pragma once

#include "framework/cstring.h"

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace zyr::office {

struct Font {
    CString face = L"Arial";
    double size = 10.0; ///< points
    COLORREF color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    /// An empty face changes nothing.
    void SetFace(const CString& name);
    /// A size that is not positive changes nothing; others are brought into the range of the file formats.
    void SetSize(double points);

    auto operator<=>(const Font&) const = default;
};

enum class Script { None, Sub, Super };

struct TextRun {
    std::wstring text;
    Script script = Script::None;

    auto operator<=>(const TextRun&) const = default;
};

/// No run is empty, and neighbouring runs differ in their script.
class RichText {
public:
    RichText() = default;
    explicit RichText(std::wstring_view text) { Append(text); }

    RichText& Append(std::wstring_view text, Script script = Script::None);
    /// Runs that are not yet scripts become scripts of the given kind.
    RichText& Append(const RichText& text, Script script = Script::None);

    const std::vector<TextRun>& Runs() const { return m_runs; }
    bool IsEmpty() const { return m_runs.empty(); }

    auto operator<=>(const RichText&) const = default;

private:
    std::vector<TextRun> m_runs;
};

/// The longest start of the text that takes no more than `units` UTF-16 units.
std::wstring_view LeftUnits(std::wstring_view text, std::size_t units);
std::wstring_view TrimSpaces(std::wstring_view text);

/// `value`, or the nearer limit; not-a-number gives `low`.
double Confine(double value, double low, double high);

} // namespace zyr::office
