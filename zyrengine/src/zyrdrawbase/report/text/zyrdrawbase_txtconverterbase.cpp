// The plain-text report: its file, headings and lines.

#include "zyrdrawbase/report/text/zyrdrawbase_txtconverterbase.h"

#include "framework/shell.h"
#include "zyrdrawbase/report/convert/markup_dialect.h"

#include <algorithm>

using namespace zyr;

namespace {

// Writes a report's headings, numbered lines, bullets and fractions as plain text, line by line,
// into one file. OpenTextFile has to succeed before the first line and CloseTextFile has to follow
// the last. Titles, numbered lines and bullets pass through ConvertMarkupLine, which resolves
// markup and tabs, and then reach the file through WriteTextLine. The section and item numbers are
// shared state: GetHeadingPrefix only reads them, and the writers move them on after their line is
// out.
constexpr int kShortestTitleRule = 50;
constexpr int kTabStops[] = {30, 40, 50, 55};
// A COLORREF holds red in its lowest byte, so this is pure red.
constexpr COLORREF kFailureRed = 0x0000FF;

const MarkupDialect kPlainText{
    .fractionNotation = FractionNotation::Pieces,
    .fraction = L"%s/%s",
    .squareRoot = L"SQRT(%s)",
    .cubeRoot = L"(%s)^1/3",
    .subscript = {L"%s%s"},
    .superscript = {L"%s!@#$%s", L"!@#$"},
    .keepsRadicandWhole = false,
};

/// What stands for the colour of a line.
CString FailureMark(const ZYRDRAW_TEXT_UNIT& unit)
{
    if (unit.clrText == 0)
        return {};
    // Red text with "N.G" in it gets ten asterisks; red text without it, or text in another
    // colour, gets five.
    return unit.clrText == kFailureRed && Contains(unit.strText, L"N.G") ? L"  **********" : L"  *****";
}

CString WithoutTabStop(const CString& piece)
{
    // What follows the last space is cut off, the space itself stays: "b = 3 40" becomes "b = 3 ".
    // Without a space the last comma takes its place, and with neither the index is -1, so the
    // piece becomes empty.
    const int space = piece.ReverseFind(L' ');
    return piece.Left((space >= 0 ? space : piece.ReverseFind(L',')) + 1);
}

} // namespace

CZyrDrawBase_TxtConverterBase::CZyrDrawBase_TxtConverterBase(const CReportOpt* options)
    : CZyrDrawBase_ConverterBase(options, {.alwaysTitlesChapter = true, .dropsBracketNeighbour = true})
{
}

bool CZyrDrawBase_TxtConverterBase::OpenTextFile()
{
    // Outside a regression run the report takes its name only when it is complete, so that reports converted at once
    // never share a file.
    return UnlessOutOfMemory([this] {
        return m_isForcedText ? m_file.Create(m_outputBase + L".txt")
                              : m_file.CreateNew(GetTempFileNames(L"TextReport.txt"));
    });
}

bool CZyrDrawBase_TxtConverterBase::CloseTextFile()
{
    return UnlessOutOfMemory([this] {
        // Outside a regression run the file takes its final name on closing, so the path is asked
        // for only afterwards.
        m_file.Close();
        if (!m_isForcedText)
            ShellOpen(m_file.GetFilePath());
        return true;
    });
}

void CZyrDrawBase_TxtConverterBase::WriteTextLine(const CString& text)
{
    // A line of nothing but blanks goes out as an empty one, so it leaves no trailing spaces in a
    // file that is compared space by space.
    m_file.WriteString(IsBlankText(text) ? CString(L'\n') : text + L'\n');
}

CString CZyrDrawBase_TxtConverterBase::ConvertMarkupLine(CString line, const CString& prefix) const
{
    // Markup goes first because the tab padding depends on the width of the finished text. Double
    // spaces are removed before the arrow is widened and the tabs are filled, since doing it later
    // would squeeze out the spaces both have added.
    RewriteMarkup(line, kPlainText);
    RemoveDoubleSpaces(line);
    line.Replace(L" → ", L"  →  ");
    if (Contains(line, L"\t"))
        line = ExpandTabs(line, prefix);
    TrimLine(line);
    return line;
}

CString CZyrDrawBase_TxtConverterBase::ExpandTabs(const CString& line, const CString& prefix)
{
    CStringArray pieces = SplitText(line, L"\t");
    for (int i = 0; i < pieces.GetUpperBound(); ++i) {
        // Behind the item mark "   (1) ", which is 7 columns wide, the first piece is padded to 30
        // - 7 = 23, so the next one starts at column 30. From the fifth piece on the width is 0
        // and nothing is padded. The loop stops short of the last piece, which has no tab behind
        // it and keeps its whole text.
        const int width = i < std::ssize(kTabStops) ? kTabStops[i] - GetDisplayWidth(prefix) : 0;
        pieces[i] = AlignText(WithoutTabStop(pieces[i]), width, CellAlignment::Left);
    }
    return Join(pieces, {});
}

CString CZyrDrawBase_TxtConverterBase::AlignText(const CString& text, int width, CellAlignment alignment)
{
    // Text wider than the column leaves nothing to spare and is returned uncut, so it pushes
    // whatever follows to the right.
    const int spare = std::max(width - GetDisplayWidth(text), 0);
    switch (alignment) {
    case CellAlignment::Left:
        return text + Spaces(spare);
    case CellAlignment::Centre:
        // An odd remainder goes to the left: 5 spare columns become 3 in front and 2 behind.
        return Spaces(spare - spare / 2) + text + Spaces(spare / 2);
    case CellAlignment::Right:
        return Spaces(spare) + text;
    }
    return text;
}

CString CZyrDrawBase_TxtConverterBase::GetHeadingPrefix(Level level) const
{
    if (level == Level::Bullet)
        return Spaces(7) + L"•";
    // Only reads the counters, so it can also be called just to measure a mark, as
    // WriteReferenceCode does.
    return level == Level::Item ? Format(L"   (%d) ", m_itemNumber) : Format(L"%d. ", m_sectionNumber);
}

CString CZyrDrawBase_TxtConverterBase::GetItemMark(Level level, const CString& text) const
{
    const CString mark = GetHeadingPrefix(level);
    return mark + ConvertMarkupLine(text, mark);
}

void CZyrDrawBase_TxtConverterBase::WriteChapterTitle(const CString& title)
{
    const CString text = ConvertMarkupLine(title);
    // A title of 20 columns gets a rule of 50, one of 60 columns a rule of 60.
    const CString rule(L'=', std::max(kShortestTitleRule, GetDisplayWidth(text)));
    WriteTextLine(rule);
    WriteTextLine(L"[+] " + text);
    WriteTextLine(rule);
    // Sections count from 1 in each chapter, and items from 1 in each section.
    m_sectionNumber = m_itemNumber = 1;
}

void CZyrDrawBase_TxtConverterBase::WriteSectionTitle(const CString& title)
{
    WriteTextLine({});
    WriteTextLine(GetItemMark(Level::Section, title));
    // Moved on only now, because GetItemMark has just read the number for this title.
    ++m_sectionNumber;
    m_itemNumber = 1;
}

void CZyrDrawBase_TxtConverterBase::WriteNumberedLine(const ZYRDRAW_TEXT_UNIT& unit)
{
    // The failure mark is added after the conversion, which would otherwise shrink its two leading
    // spaces.
    WriteTextLine(GetItemMark(Level::Item, unit.strText) + FailureMark(unit));
    ++m_itemNumber;
}

void CZyrDrawBase_TxtConverterBase::WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit)
{
    // A fraction needs three lines of output, so such a bullet takes its own path.
    if (HasFraction(unit.strText))
        WriteFractionLines(unit);
    else
        WriteTextLine(GetItemMark(Level::Bullet, unit.strText) + FailureMark(unit));
}

void CZyrDrawBase_TxtConverterBase::ConvertText(const ZYRDRAW_TEXT_UNIT& unit)
{
    // This text goes out as it stands: no markup is resolved, and it gets neither a number nor a
    // failure mark. Two empty lines set it off from what follows.
    WriteTextLine(unit.strText);
    WriteTextLine({});
    WriteTextLine({});
}

void CZyrDrawBase_TxtConverterBase::WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place)
{
    // The code is indented by the width of a mark, without printing the mark. That width follows
    // the current number, so it grows by one column when the number reaches two digits.
    const int indent = GetDisplayWidth(GetHeadingPrefix(place == CodePlace::Leading ? Level::Section : Level::Item));
    WriteTextLine(Spaces(indent) + ReferenceCodeText(ConvertMarkupLine(code), hasBracket));
}

void CZyrDrawBase_TxtConverterBase::WriteFractionLines(const ZYRDRAW_TEXT_UNIT& unit)
{
    const CString mark = GetHeadingPrefix(Level::Bullet);
    CArray<ZYR_FRACTION_DATA> pieces = SplitFractions(unit.strText);
    ConvertFractionPieces(pieces, mark);
    const FractionLines lines = LayoutFractionLines(pieces);
    // A bullet whose pieces give no middle line writes nothing at all, not even its mark.
    if (lines.middle.IsEmpty())
        return;

    // Only the middle line carries the mark; the other two need blanks of the same width to stay
    // above and below their bars.
    const CString indent = Spaces(GetDisplayWidth(mark));
    WriteTextLine(indent + lines.top);
    WriteTextLine(mark + lines.middle + FailureMark(unit));
    WriteTextLine(indent + lines.bottom);
}

void CZyrDrawBase_TxtConverterBase::ConvertFractionPieces(CArray<ZYR_FRACTION_DATA>& pieces, CString prefix) const
{
    const auto isFractionAt = [&](int i) { return pieces.IsValidIndex(i) && IsFraction(pieces[i]); };
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CString& text = pieces[i].numerator;
        text = ConvertMarkupLine(text, prefix);
        pieces[i].denominator = ConvertMarkupLine(pieces[i].denominator);
        // The prefix is a local copy that grows with each piece, so that tabs in later pieces are
        // measured from the start of the whole line.
        prefix += GetLongerText(pieces[i]);
        if (isFractionAt(i) || text.IsEmpty())
            continue;
        // The conversion has trimmed the ends of the text, so one blank is put back on each side
        // that meets a fraction bar: "a = " arrives here as "a=" or "a =" and must not touch the
        // dashes.
        if (isFractionAt(i + 1))
            text += L' ';
        if (isFractionAt(i - 1))
            text.Insert(0, L' ');
    }
}

auto CZyrDrawBase_TxtConverterBase::LayoutFractionLines(const CArray<ZYR_FRACTION_DATA>& pieces) -> FractionLines
{
    FractionLines lines;
    // The three lines grow by the same width in every call, because top and bottom are padded to
    // the width of the middle. This holds only while neither is wider than the middle.
    const auto append = [&](const CString& top, const CString& middle, const CString& bottom) {
        const int width = GetDisplayWidth(middle);
        lines.top += AlignText(top, width, CellAlignment::Centre);
        lines.middle += middle;
        lines.bottom += AlignText(bottom, width, CellAlignment::Centre);
    };
    for (int i = 0; i < pieces.GetSize(); ++i) {
        const auto& [numerator, denominator] = pieces[i];
        if (!IsFraction(pieces[i])) {
            append({}, numerator, {});
            continue;
        }
        // The bar is one column longer than the wider part on each side. For "ab" over "c" it has
        // 4 dashes, with " ab " above and "  c " below.
        const int barLength = std::max(GetDisplayWidth(numerator), GetDisplayWidth(denominator)) + 2;
        append(numerator, CString(L'-', barLength), denominator);
        // Without this blank the bars of two adjoining fractions would merge into one.
        if (pieces.IsValidIndex(i + 1) && IsFraction(pieces[i + 1]))
            append({}, L" ", {});
    }
    return lines;
}
