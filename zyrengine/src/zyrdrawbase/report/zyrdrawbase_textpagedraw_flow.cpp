// The page engine: the flow of a chapter's sections and units down the pages.

#include "zyrdrawbase/report/page_text.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

using zyr::TextUnitKind;

namespace {

// In line heights.
constexpr double kLinePitch = 1.35;
constexpr double kFractionRoom = 0.5 * 1.1; ///< above a line with a fraction, and again below it
// Follows a table, except for the kind without a gap.
constexpr double kTableGap = 0.5 * kLinePitch;
constexpr double kParagraphSpace = 0.35 * kLinePitch;

// Left edges and centres, in page units.
constexpr int kTitleX = 10;
constexpr int kLineX = 20;
// The starting point only; ReferenceCodeX adds the shifts.
constexpr int kReferenceCodeX = 45;
constexpr int kBulletX = 80;

// Lines without text take no height, and an empty numbered line uses up no number. Tables, curves
// and previews are kept, because their content does not come from the text.
bool IsSkipped(const ZYRDRAW_TEXT_UNIT& unit)
{
    using enum TextUnitKind;
    const TextUnitKind kind = unit.nKind;
    return unit.strText.IsEmpty() &&
           (kind == NumberedLine || kind == PlainLine || kind == BulletLine || kind == ReferenceCode);
}

} // namespace

/// Holds the content font of a unit until the end of the scope, on whichever page is open then.
class CZyrDrawBase_TextPageDraw::ContentFont {
public:
    ContentFont(CZyrDrawBase_TextPageDraw& engine, const ZYRDRAW_TEXT_UNIT& unit) : m_engine(engine)
    {
        engine.SetContFont(unit);
    }
    // A copy would release the font a second time.
    ContentFont(const ContentFont&) = delete;
    ContentFont& operator=(const ContentFont&) = delete;
    ~ContentFont()
    {
        // MakeRoom may have changed pages in the meantime, so the font is released on the context
        // that is current now.
        if (m_engine.GetDC())
            m_engine.ReleaseContFont();
    }

private:
    CZyrDrawBase_TextPageDraw& m_engine;
};

// Writes a whole chapter and tells whether each page was finished and, for files, written. In
// regression mode a text file takes the place of the pages.
bool CZyrDrawBase_TextPageDraw::DrawTextPage(const ZYRDRAW_TEXT_PAGE& page)
{
    if (IsRegressionMode())
        return WriteTextFile(page);

    m_paperFormat.scaleX = m_paperFormat.scaleY = 2.0 * m_nScale;
    RemoveDrawData(true, true, true);
    Set_EntityFormat();
    ChangeFontName();

    // Must come before the first page begins, since Draw_NewPage clears the flag on a failure. Its
    // own result can then be ignored.
    m_isEveryPageWritten = true;
    Draw_NewPage();
    WriteText(page);
    ConvertDrawData(true); // whatever the hooks have added to the model
    Draw();
    // Draw_NewPage has finished the pages before this one. Finishing the last page may still clear
    // the flag when the first page's file is renamed, so the flag is read afterwards.
    const bool isLastPageWritten = FinishPage();
    return m_isEveryPageWritten && isLastPageWritten;
}

void CZyrDrawBase_TextPageDraw::WriteText(const ZYRDRAW_TEXT_PAGE& page)
{
    // Draw_NewPage returns early for a device without pages, so the mode is set here as well.
    Context().SetBkMode(TRANSPARENT);
    ChangeFontName();
    if (m_bPreview) {
        const auto scaled = [this](int index) { return Scaled(static_cast<double>(m_nPreview[index])); };
        InsertPreview(scaled(0), scaled(1), scaled(2), scaled(3));
    }

    // Sections are numbered within their zone: two sections, a zone title and another section give
    // 1, 2 and 1. A section without a title uses up a number too.
    m_nParaNo = 1;
    for (const ZYRDRAW_TEXT_PARA& section : page.paras) {
        Context().SetTextAlign(TA_LEFT | TA_TOP);
        if (section.bZone) {
            Draw_ZoneText(section.strTitle);
            m_nParaNo = 1;
        } else {
            // While the section is written, m_nParaNo already holds the next number, which
            // ReferenceCodeX allows for.
            WriteSection(page, section, m_nParaNo++);
        }
    }
}

void CZyrDrawBase_TextPageDraw::WriteSection(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_PARA& section,
                                             int number)
{
    const bool hasTitle = !section.strTitle.IsEmpty();
    if (hasTitle) {
        WriteSectionTitle(GetText(L"%d. %s", number, section.strTitle));
        // Only a title restarts the item numbers; a section without one carries on the count.
        m_nItemNo = 0;
    }
    for (const ZYRDRAW_TEXT_UNIT& unit : section.units) {
        if (!IsSkipped(unit))
            WriteUnit(page, unit);
    }
    if (hasTitle)
        m_dPosY -= kParagraphSpace * m_dLineHeight;
}

void CZyrDrawBase_TextPageDraw::WriteSectionTitle(const CString& title)
{
    const CFont font = ReportFont(Scaled(m_nTitleFontSize), FW_BOLD);
    const int height = Measure(title, font).cy;
    if (IsBeyondPage(height))
        Draw_NewPage();

    // Created after the page break, so that font and colour go to the context of the page the
    // title is drawn on.
    const zyr::ScopedTextStyle style(Context(), font, zyr::kBlack);
    Context().TextOutW(kTitleX, zyr::Truncate(m_dPosY), title);
    m_dPosY -= kLinePitch * height;
}

void CZyrDrawBase_TextPageDraw::Draw_ZoneText(const CString& title)
{
    const CFont font = ReportFont(Scaled(zyr::Truncate(1.1 * m_nTitleFontSize)));
    const int height = Measure(title, font).cy;
    if (IsBeyondPage(height))
        Draw_NewPage();

    // Must run before the title is drawn, because the title's x is derived from where the mark
    // leaves the position. At scale 1 and a line height of 40, the mark spans 0 to 40, x ends at
    // 100 and the title starts at 50.
    DrawBullet_NewZone();
    const zyr::ScopedTextStyle style(Context(), font, zyr::kBlack);
    Context().TextOutW(Scaled(m_dPosX * 0.5), zyr::SaturatingAdd(zyr::Truncate(m_dPosY), 5), title);
    m_dPosY -= kLinePitch * height;
}

void CZyrDrawBase_TextPageDraw::WriteUnit(const ZYRDRAW_TEXT_PAGE& page, const ZYRDRAW_TEXT_UNIT& unit)
{
    // Comes first, as it also measures the line height and character width that the steps below
    // use.
    const ContentFont font(*this, unit);
    m_dPosX = Scaled(kLineX);

    CString line = unit.strText;
    CArray<T_WORD_D> words;
    const bool hasFraction = Divide_Word(line, words);
    // Taken before MakeRoom, so that the line is tested at the height where it would stand.
    if (hasFraction)
        m_dPosY -= kFractionRoom * m_dLineHeight;
    MakeRoom(m_dLineHeight, unit);

    switch (unit.nKind) {
    case TextUnitKind::Table:
        DrawTableText(zyr::TableOf(page, unit));
        m_dPosY -= kTableGap * m_dLineHeight;
        break;
    case TextUnitKind::TableWithoutGap:
        DrawTableText(zyr::TableOf(page, unit));
        break;
    case TextUnitKind::PMCurve:
        DrawPMCurve(zyr::PMCurveOf(page, unit));
        break;
    case TextUnitKind::Cluster:
        DrawCluster(zyr::ClusterOf(page, unit));
        break;
    case TextUnitKind::Preview:
        DrawPreview(unit);
        break;
    case TextUnitKind::MultiPagePreview:
        DrawPreviewPages(unit);
        break;
    default:
        WriteLine(unit, std::move(words), hasFraction);
    }
}

// Writes the mark that suits the kind of line, then its words, then moves down. WriteUnit has
// already made room for the line.
void CZyrDrawBase_TextPageDraw::WriteLine(const ZYRDRAW_TEXT_UNIT& unit, CArray<T_WORD_D> words, bool hasFraction)
{
    if (unit.nKind == TextUnitKind::NumberedLine) {
        WriteLineMark(GetText(L"(%d) ", ++m_nItemNo));
    } else if (unit.nKind == TextUnitKind::BulletLine) {
        DrawBullet(unit.nBullet);
    } else if (unit.nKind == TextUnitKind::ReferenceCode) {
        m_dPosX = ReferenceCodeX();
        CString code = GetTextReferenceCodeByBracket(unit.strText, unit.bBracket);
        // Divide_Word appends to the array, so the words without brackets have to go first.
        words.RemoveAll();
        Divide_Word(code, words);
    } else {
        WriteLineMark(L"   ");
    }

    for (const T_WORD_D& word : words)
        Draw_WordText(word);
    // The room below the fraction; WriteUnit took the room above it.
    if (hasFraction)
        m_dPosY -= kFractionRoom * m_dLineHeight;
    m_dPosY -= kLinePitch * m_dLineHeight;
}

void CZyrDrawBase_TextPageDraw::WriteLineMark(const CString& mark)
{
    double width = 0;
    double height = 0;
    Draw_ContentWord(mark, width, height, true);
    m_dPosX += width;
}

/// A reference code moves right with the marks of numbered lines and with section numbers of two digits.
double CZyrDrawBase_TextPageDraw::ReferenceCodeX() const
{
    // In section 12, after a numbered line and with a character width of 30, the code moves right
    // by 30 and another 15.
    const int sectionNo = m_nParaNo - 1;
    return Scaled(kReferenceCodeX) + (m_nItemNo != 0 ? m_dCharWidth : 0) + (sectionNo >= 10 ? 0.5 * m_dCharWidth : 0);
}

void CZyrDrawBase_TextPageDraw::DrawBullet(zyr::BulletShape shape)
{
    using enum zyr::BulletShape;
    constexpr double kSizes[] = {0.6, 0.48, 0.3}; // large, medium and small, in line heights

    m_dPosX = Scaled(kBulletX);
    // The index relies on the order of the shapes: large, medium and small squares, then the
    // circles in the same order, with the large ones at multiples of three. Any other shape draws
    // no mark but still sets x.
    if (shape >= LargeSquare && shape <= SmallCircle)
        DrawBulletMark(kSizes[static_cast<int>(shape) % 3] * m_dLineHeight, shape >= LargeCircle);
}

void CZyrDrawBase_TextPageDraw::DrawBullet_NewZone()
{
    // No unit's font is selected at this point, so an empty unit supplies one for measuring the
    // line height.
    const ContentFont measured(*this, {});
    m_dPosX = Scaled(kLineX);
    DrawBulletMark(m_dLineHeight, false);
}

/// Centred on the writing x and on the line.
void CZyrDrawBase_TextPageDraw::DrawBulletMark(double size, bool isRound)
{
    CDC& dc = Context();
    const zyr::Selection pen(dc, CPen(PS_SOLID, 1, m_clrContent));
    const zyr::Selection brush(dc, CBrush(m_clrContent));
    const double middle = m_dPosY - 0.5 * m_dLineHeight;
    const CRect box = GetRect(m_dPosX - size / 2, middle + size / 2, m_dPosX + size / 2, middle - size / 2);
    if (isRound)
        dc.Ellipse(box.left, box.top, box.right, box.bottom);
    else
        dc.Rectangle(box.left, box.top, box.right, box.bottom);
    // Counted from the centre. A mark of size 24 at x 80 spans 68 to 92, and the text after it
    // starts at 128.
    m_dPosX += 2 * size;
}

// Selects the unit's font and keeps the former font and colour for ReleaseContFont, so the two
// calls belong in pairs.
void CZyrDrawBase_TextPageDraw::SetContFont(const ZYRDRAW_TEXT_UNIT& unit)
{
    SetTextFont(m_fontCont, &m_oldContFont, unit.clrText, m_clrOldText, m_nContFontSize, unit.bBold, unit.bItalic,
                unit.bUnderline, 0, FW_DONTCARE);
    // Must follow the selection of the font. The size of this letter is the measure for the
    // spacing of lines, fractions, roots and bullets.
    const CSize letter = Context().GetTextExtentPoint32W(L"A");
    m_dCharWidth = letter.cx;
    m_dLineHeight = letter.cy;
}

void CZyrDrawBase_TextPageDraw::ReleaseContFont()
{
    ReleaseTextFont(m_fontCont, &m_oldContFont, m_clrOldText);
}

// Begins a new page when the height does not fit. The font is released while the old page's
// context is still current, and selected again on the new one, which does not have it yet.
void CZyrDrawBase_TextPageDraw::MakeRoom(double height, const ZYRDRAW_TEXT_UNIT& unit)
{
    if (!IsBeyondPage(height))
        return;
    ReleaseContFont();
    Draw_NewPage();
    SetContFont(unit);
}

// Estimates the height without drawing: a fixed share for each section, a pitch for each line, and
// the heights of the figures.
double CZyrDrawBase_TextPageDraw::CalcTextPageHeight(CDC* dc, const ZYRDRAW_TEXT_PAGE& page)
{
    SetCDC(dc);
    int lines = page.pmCurves.GetSize() + page.tables.GetSize(); // a gap after each
    double figures = 0;
    for (const ZYRDRAW_TEXT_PARA& section : page.paras) {
        for (const ZYRDRAW_TEXT_UNIT& unit : section.units) {
            switch (unit.nKind) {
            case TextUnitKind::TableWithoutGap:
                // Takes back the gap that was counted for this table at the start.
                --lines;
                [[fallthrough]];
            case TextUnitKind::Table:
                figures += CalcTableHeight(zyr::TableOf(page, unit));
                break;
            case TextUnitKind::PMCurve:
                figures += zyr::PMCurveOf(page, unit).dHeight;
                break;
            case TextUnitKind::Cluster:
                figures += zyr::ClusterOf(page, unit).dHeight;
                break;
            case TextUnitKind::Preview:
            case TextUnitKind::MultiPagePreview:
                figures += unit.dPreviewHeight;
                break;
            default:
                ++lines;
            }
            if (unit.strText.Find(L"over$") >= 0)
                ++lines;
        }
    }

    const double titleHeight = Measure(L"A", ReportFont(Scaled(m_nTitleFontSize))).cy;
    const double lineHeight = Measure(L"A", ReportFont(Scaled(m_nContFontSize))).cy;
    const double perSection = kLinePitch * titleHeight + 2 * kParagraphSpace * lineHeight;
    // With 2 sections, 10 lines, figures of 300, a title height of 50 and a line height of 40,
    // this is 2 * 105.3 + 540 + 300 = 1050.6.
    return page.paras.GetSize() * perSection + lines * kLinePitch * lineHeight + figures;
}

bool CZyrDrawBase_TextPageDraw::IsTypeForConvertedReport(int device) const
{
    // The range test relies on the document formats standing next to each other in the
    // enumeration. In regression mode any device counts.
    return IsRegressionMode() || (device >= zyr::ReportToDoc && device <= zyr::ReportToRtf);
}
