// The page engine: the header and footer of every page.

#include "zyrdrawbase/report/page_text.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <ctime>

namespace {

// Font heights, in content font heights.
constexpr double kCompanySize = 1.6;
constexpr double kSmallPrintSize = 0.8;

/// The host product's own texts, for a user who gives none.
struct Imprint {
    LPCWSTR contact;
    LPCWSTR webAddress;
};

// Codes 1 to 3 get the texts for abroad, and any other code, 0 included, gets the home texts.
Imprint ImprintOf(UINT nationCode)
{
    constexpr Imprint kHome{L"support@veldo.example", L"www.veldo.example"};
    constexpr Imprint kAbroad{L"global@veldo.example", L"global.veldo.example"};
    return nationCode >= 1 && nationCode <= 3 ? kAbroad : kHome;
}

// Gives an empty text when the time cannot be converted or formatted; strftime returns 0 if the
// buffer is too small.
CString LocalDateAndTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[128] = {};
    if (!localtime_r(&now, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0)
        return {};
    return zyr::FromUtf8(text);
}

// Works out the left edge from the width, so it needs the left alignment that Draw_PrintHeader
// sets. A text 150 wide that ends at 2000 starts at 1850.
void WriteRightAligned(CDC& dc, int right, int top, const CString& text)
{
    dc.TextOutW(zyr::SaturatingSubtract(right, dc.GetTextExtentPoint32W(text).cx), top, text);
}

} // namespace

void CZyrDrawBase_TextPageDraw::Draw_PrintHeader()
{
    // The page has already been started here. Code that starts a page therefore sees the number of
    // the page before, and adds one where it needs its own; code that finishes a page sees that
    // page's number.
    ++m_nPageNo;
    CDC& dc = Context();
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    const auto drawRule = [&](int y, int width) {
        const zyr::Selection pen(dc, CPen(PS_SOLID, width, m_clrHeader));
        dc.MoveTo(m_nHeaderLeft, y);
        dc.LineTo(m_nReportWidth, y);
    };
    drawRule(m_nHeaderTop, 3);
    drawRule(m_nHeaderBottom, 1);
    drawRule(m_nFooterY, 1);

    DrawPrintHeaderCompanyName();
    DrawPrintHeaderCompanyTel();
    DrawPrintFooterDatePageNum(false);
    Draw_PrintHeader_Title();
}

// Writes the user's company name, or the product's when there is no user information, just above
// the top rule.
void CZyrDrawBase_TextPageDraw::DrawPrintHeaderCompanyName()
{
    CDC& dc = Context();
    const zyr::ScopedTextStyle style(dc, HeaderFont(kCompanySize), m_clrHeader);
    const CString name = m_bUserInfo ? m_strCompanyName : CString(IsMainProgramVOMU() ? L"VOMU" : L"VELDO");
    const double height = dc.GetTextExtentPoint32W(name).cy;
    // TextOutW takes the top of the text and y grows upwards. A name 60 high starts 63 above the
    // rule and ends 3 above it.
    dc.TextOutW(m_nHeaderLeft, zyr::Truncate(m_nHeaderTop + height + 0.05 * height), name);
}

// Writes two right-aligned lines above the top rule: address over telephone and fax for a user
// with own details, otherwise web address over contact.
void CZyrDrawBase_TextPageDraw::DrawPrintHeaderCompanyTel()
{
    const Imprint imprint = ImprintOf(m_nNationCode);
    const CString upper = m_bUserInfo ? m_strCompanyAddr : CString(imprint.webAddress);
    const CString lower = m_bUserInfo ? GetText(L"%s  %s", m_strCompanyTel, m_strCompanyFax) : CString(imprint.contact);

    CDC& dc = Context();
    const zyr::ScopedTextStyle style(dc, HeaderFont(kSmallPrintSize), m_clrHeader);
    const double upperHeight = dc.GetTextExtentPoint32W(upper).cy;
    const double lowerHeight = dc.GetTextExtentPoint32W(lower).cy;
    const double gap = 0.1 * upperHeight;
    WriteRightAligned(dc, m_nReportWidth, zyr::Truncate(m_nHeaderTop + 2 * upperHeight + gap), upper);
    WriteRightAligned(dc, m_nReportWidth, zyr::Truncate(m_nHeaderTop + lowerHeight + gap), lower);
}

void CZyrDrawBase_TextPageDraw::Draw_PrintHeader_Title()
{
    const zyr::ScopedTextStyle style(Context(), HeaderFont(1), m_clrHeader);
    // Centred between the two header rules. DT_VCENTER has an effect only together with
    // DT_SINGLELINE.
    Context().DrawText(m_strTitle, {m_nHeaderLeft, m_nHeaderTop, m_nReportWidth, m_nHeaderBottom},
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Writes one or two lines on the chosen side of the footer rule, with the page number at the right
// of the first.
void CZyrDrawBase_TextPageDraw::DrawPrintFooterDatePageNum(bool isAboveRule)
{
    CDC& dc = Context();
    const zyr::ScopedTextStyle style(dc, HeaderFont(kSmallPrintSize), m_clrHeader);
    const CString date = LocalDateAndTime();
    const double height = dc.GetTextExtentPoint32W(date).cy;
    // With a height of 40, the tops lie 10 and 60 below the rule, or 50 and 100 above it. The
    // first line is the one nearer to the rule in both cases.
    const int firstY = zyr::SaturatingAdd(m_nFooterY, zyr::Truncate((isAboveRule ? 1.25 : -0.25) * height));
    const int secondY = zyr::SaturatingAdd(firstY, zyr::Truncate((isAboveRule ? 1.25 : -1.25) * height));

    const bool hasProduct = !m_strProductVer.IsEmpty();
    dc.TextOutW(m_nHeaderLeft, firstY,
                hasProduct ? GetText(L"%s (%s)", m_strProductVer, ImprintOf(m_nNationCode).webAddress) : date);
    WriteRightAligned(dc, m_nReportWidth, firstY, GetText(L"%d", m_nPageNo));
    // With a product version, the first line holds the product and the date moves to the second.
    // Otherwise the date has already gone into the first.
    if (hasProduct)
        dc.TextOutW(m_nHeaderLeft, secondY, date);
}

CFont CZyrDrawBase_TextPageDraw::HeaderFont(double sizeFactor) const
{
    // The factor is applied and truncated before scaling: a content size of 35 gives 28 for small
    // print and 56 for the company name.
    return ReportFont(Scaled(zyr::Truncate(sizeFactor * m_nContFontSize)), FW_BOLD);
}
