// The painter's texts: anchors, line breaking, superscripts and subscripts.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/paint_objects.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

using zyr::PageVector;

namespace {

constexpr double kScriptRatio = 0.6;
constexpr wchar_t kSuperscriptMark = L'^';
constexpr wchar_t kScriptMarks[] = L"^`";
constexpr wchar_t kScriptEnd = L'$';

// The anchor rule: where the anchor point lies in a turned text box.
class Anchoring {
public:
    // The escapement comes in tenths of a degree, as GDI fonts take it, and is divided by 10 for
    // the frame. An anchor outside LeftTop to RightBottom is marked unknown, and the methods that
    // return a CPoint then give a default one.
    Anchoring(ZYR_POSITION_TYPE anchor, int escapement, bool isEmf)
        : m_frame(zyr::PageFrame::Turned(escapement / 10.0, zyr::DownSign(isEmf))),
          m_isKnown(anchor >= zyr::TextAnchor::LeftTop && anchor <= zyr::TextAnchor::RightBottom)
    {
        // The anchors are numbered down the three columns of the box.
        const std::div_t cell = std::div(m_isKnown ? static_cast<int>(anchor) - 1 : 0, 3);
        // Anchor 8 gives 7 = 2 * 3 + 1, so column 2 and row 1: the anchor lies at the full width
        // and half the height of the box.
        m_widthShare = 0.5 * cell.quot;
        m_heightShare = 0.5 * cell.rem;
    }

    // A step along the text line and down across it.
    PageVector Step(double along, double down) const { return m_frame.Offset(along, -down); }

    CPoint TopLeft(const CPoint& position, double width, double height) const
    {
        return m_isKnown ? (zyr::ToVector(position) - ToAnchor(width, height)).Rounded() : CPoint();
    }

    // Undoes TopLeft. ScriptLayout works with the top left corners of its pieces but hands them on
    // as anchor positions, since PaintPieces calls TopLeft on each piece.
    CPoint Position(const PageVector& topLeft, double width, double height) const
    {
        return m_isKnown ? (topLeft + ToAnchor(width, height)).Rounded() : CPoint();
    }

    // The position of the first line of a block whose last line lies depth below it.
    CPoint FirstLine(const CPoint& position, double depth) const
    {
        // The width is left at 0 because each line is shifted by its own width later. With an
        // anchor at half height and three lines of height 20, depth is 40 and the first line moves
        // back by 20, which leaves the second at the given position.
        return m_isKnown ? position - ToAnchor(0.0, depth).Truncated() : CPoint();
    }

private:
    PageVector ToAnchor(double width, double height) const
    {
        return Step(m_widthShare * width, m_heightShare * height);
    }

    zyr::PageFrame m_frame;
    bool m_isKnown;
    double m_widthShare = 0.0;
    double m_heightShare = 0.0;
};

void BreakLines(const T_ZYR_TEXT& text, int height, const Anchoring& anchoring, CArray<T_ZYR_TEXT>& lines)
{
    const auto lineFeeds = static_cast<double>(std::ranges::count(text.text, L'\n'));
    if (lineFeeds == 0.0) {
        lines.Add(text);
        return;
    }

    const PageVector first = zyr::ToVector(anchoring.FirstLine(text.position, lineFeeds * height));
    std::wstring_view rest = text.text.View();
    // With n line feeds there are n + 1 lines, and an empty line between two line feeds is added
    // as well. Each offset is worked out from the line number, so rounding does not pile up from
    // line to line.
    for (int line = 0; line <= lineFeeds; ++line) {
        const size_t end = rest.find(L'\n');
        const PageVector drop = anchoring.Step(0.0, static_cast<double>(line) * height);
        lines.Add({CString(rest.substr(0, end)), (first + drop).Truncated()});
        if (end != rest.npos)
            rest.remove_prefix(end + 1);
    }
}

enum class Level { Normal, Superscript, Subscript };

struct Piece {
    CString text;
    Level level = Level::Normal;
    double width = 0.0;
};

// Walks the line and switches between normal text and a script at each mark: x^2$+y gives x, a
// superscript 2 and +y. The marks themselves are dropped, and so are empty pieces.
std::vector<Piece> CutIntoPieces(std::wstring_view line)
{
    std::vector<Piece> pieces;
    Level level = Level::Normal;
    while (true) {
        // In normal text a $ is an ordinary character, and inside a script the opening marks are,
        // so scripts do not nest. A script without its $ runs to the end of the line.
        const size_t mark = level == Level::Normal ? line.find_first_of(kScriptMarks) : line.find(kScriptEnd);
        if (const std::wstring_view text = line.substr(0, mark); !text.empty())
            pieces.push_back({CString(text), level});
        if (mark == line.npos)
            return pieces;

        if (level != Level::Normal)
            level = Level::Normal;
        else
            level = line[mark] == kSuperscriptMark ? Level::Superscript : Level::Subscript;
        line.remove_prefix(mark + 1);
    }
}

// Lays out lines with markup; all pieces are measured in the main font, and scripts scaled by the ratio.
struct ScriptLayout {
    CDC& dc;
    bool isEmf;
    Anchoring anchoring;
    double scriptRatio;

    double ScaleOf(const Piece& piece) const { return piece.level == Level::Normal ? 1.0 : scriptRatio; }

    // Takes two passes: the anchor needs the width of the whole line, so the pieces are all
    // measured before the first is placed. The main font must be selected in dc meanwhile.
    void Place(const T_ZYR_TEXT& line, CArray<T_ZYR_TEXT>& mainPieces, CArray<T_ZYR_TEXT>& scriptPieces) const
    {
        std::vector<Piece> pieces = CutIntoPieces(line.text.View());
        double lineWidth = 0.0;
        double height = 0.0;
        for (Piece& piece : pieces) {
            const CSize size = zyr::MeasureText(dc, piece.text, isEmf);
            piece.width = size.cx * ScaleOf(piece);
            lineWidth += piece.width;
            height = size.cy;
        }

        const PageVector corner = zyr::ToVector(anchoring.TopLeft(line.position, lineWidth, height));
        double advance = 0.0;
        for (Piece& piece : pieces) {
            // A superscript starts at the top of the line and a subscript ends at its bottom: with
            // height 20 and ratio 0.6 the subscript drops by 8, and its 12 units end at 20.
            const double drop = piece.level == Level::Subscript ? (1.0 - scriptRatio) * height : 0.0;
            const CPoint position =
                anchoring.Position(corner + anchoring.Step(advance, drop), piece.width, ScaleOf(piece) * height);
            (piece.level == Level::Normal ? mainPieces : scriptPieces).Add({std::move(piece.text), position});
            advance += piece.width;
        }
    }
};

class ScopedTextColors {
public:
    ScopedTextColors(CDC& dc, const T_ZYR_TEXT_FORMAT& format) : m_dc(dc), m_textColor(dc.SetTextColor(format.color))
    {
        // The optional stays empty for text that is not opaque, which tells the destructor to
        // leave the background colour alone.
        if (format.isOpaque)
            m_bkColor = dc.SetBkColor(format.bkColor);
    }

    ScopedTextColors(const ScopedTextColors&) = delete;
    ScopedTextColors& operator=(const ScopedTextColors&) = delete;

    ~ScopedTextColors()
    {
        m_dc.SetTextColor(m_textColor);
        if (m_bkColor)
            m_dc.SetBkColor(*m_bkColor);
    }

private:
    CDC& m_dc;
    COLORREF m_textColor;
    std::optional<COLORREF> m_bkColor;
};

// Each piece is measured in the font now selected, so the caller must first select the font that
// the pieces belong to. A script's width here may differ from the estimate in ScriptLayout; the
// anchor point of the piece holds, and the difference falls around it.
void PaintPieces(CDC& dc, const T_ZYR_TEXT_FORMAT& format, std::span<const T_ZYR_TEXT> pieces, bool isEmf)
{
    const Anchoring anchoring(format.position, format.escapement, isEmf);
    for (const T_ZYR_TEXT& piece : pieces) {
        const CSize size = zyr::MeasureText(dc, piece.text, isEmf);
        const CPoint corner = anchoring.TopLeft(piece.position, size.cx, size.cy);
        dc.SetBkMode(format.isOpaque ? OPAQUE : TRANSPARENT);
        dc.TextOutW(corner.x, corner.y, piece.text);
    }
}

} // namespace

void CZyrDrawBase_DrawFunc::Draw_Text(CDC* dc, const T_ZYR_TEXT_FORMAT& format, const T_ZYR_TEXT& text) const
{
    Draw_Text(dc, format, std::span(&text, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Text(CDC* dc, const T_ZYR_TEXT_FORMAT& format, std::span<const T_ZYR_TEXT> texts) const
{
    if (!dc || texts.empty() || format.height < 1)
        return;
    // Unturned text gets the extra size. It counts for the line spacing and the script ratio as
    // well, but the script height is taken from the format's own height.
    const int height = zyr::SaturatingAdd(format.height, format.escapement == 0 ? m_nFontAddSize_RZero : 0);
    const int scriptHeight = zyr::Truncate(kScriptRatio * format.height);
    const int fontEscapement = zyr::SaturatingMultiply(zyr::DownSign(m_bIsEMF), format.escapement);

    const ScopedTextColors colors(*dc, format);
    // Must be selected before the texts are converted, since ConvertMathText measures pieces
    // through dc.
    const zyr::Selection mainFont(dc, zyr::MakeFont(format.fontName, height, format.isNarrow, fontEscapement));
    CArray<T_ZYR_TEXT> lines;
    CArray<T_ZYR_TEXT> mainPieces;
    CArray<T_ZYR_TEXT> scriptPieces;
    // Lines are broken before scripts are cut, so a script left open ends with its own line.
    ConvertNextLineText(height, format.position, format.escapement, texts, lines);
    ConvertMathText(dc, height, scriptHeight, format.position, format.escapement, lines, mainPieces, scriptPieces);
    PaintPieces(*dc, format, mainPieces, m_bIsEMF);
    if (scriptPieces.IsEmpty() || scriptHeight < 1) // a font of height 0 has the default size
        return;

    const zyr::Selection scriptFont(dc, zyr::MakeFont(format.fontName, scriptHeight, format.isNarrow, fontEscapement));
    PaintPieces(*dc, format, scriptPieces, m_bIsEMF);
}

void CZyrDrawBase_DrawFunc::Draw_Text(CDC* dc, COLORREF color, COLORREF bkColor, bool isOpaque, int height,
                                      const CString& fontName, ZYR_POSITION_TYPE anchor, const T_ZYR_TEXT& text,
                                      int escapement, bool isNarrow) const
{
    Draw_Text(dc, color, bkColor, isOpaque, height, fontName, anchor, std::span(&text, 1), escapement, isNarrow);
}

void CZyrDrawBase_DrawFunc::Draw_Text(CDC* dc, COLORREF color, COLORREF bkColor, bool isOpaque, int height,
                                      const CString& fontName, ZYR_POSITION_TYPE anchor,
                                      std::span<const T_ZYR_TEXT> texts, int escapement, bool isNarrow) const
{
    // The values follow the field order of the format, where isNarrow comes before fontName,
    // unlike in this parameter list.
    Draw_Text(dc, {color, bkColor, isOpaque, height, isNarrow, fontName, anchor, escapement}, texts);
}

void CZyrDrawBase_DrawFunc::ConvertNextLineText(int height, ZYR_POSITION_TYPE anchor, int escapement,
                                                std::span<const T_ZYR_TEXT> texts, CArray<T_ZYR_TEXT>& lines) const
{
    const Anchoring anchoring(anchor, escapement, m_bIsEMF);
    // Emptied before texts is read, so texts must not refer to this array.
    lines.RemoveAll();
    for (const T_ZYR_TEXT& text : texts)
        BreakLines(text, height, anchoring, lines);
}

void CZyrDrawBase_DrawFunc::ConvertMathText(CDC* dc, int height, int scriptHeight, ZYR_POSITION_TYPE anchor,
                                            int escapement, std::span<const T_ZYR_TEXT> lines,
                                            CArray<T_ZYR_TEXT>& mainPieces, CArray<T_ZYR_TEXT>& scriptPieces) const
{
    mainPieces.RemoveAll();
    scriptPieces.RemoveAll();
    if (!dc)
        return;

    // The cast keeps the fraction that an integer division would drop. The ratio comes from the
    // two heights in use, so it can differ from kScriptRatio; height must not be 0.
    const ScriptLayout layout{*dc, m_bIsEMF, Anchoring(anchor, escapement, m_bIsEMF),
                              static_cast<double>(scriptHeight) / height};
    for (const T_ZYR_TEXT& line : lines) {
        if (line.text.FindOneOf(kScriptMarks) < 0)
            mainPieces.Add(line);
        else
            layout.Place(line, mainPieces, scriptPieces);
    }
}
