// The page engine: its settings, its fonts and the hooks that a host overrides.

#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include "language/zyrmsginfo.h"

#include <algorithm>
#include <tuple>

namespace {

// Keeps the settings that a host hands to the page engine and supplies the drawing code with
// fonts, text sizes and scaled lengths. Lengths pass through Scaled, so they depend on the last
// SetScale, which in turn needs the margins to be set. Selecting fonts and measuring go through
// Context, which throws while there is no device context. SetTextFont and ReleaseTextFont work as
// a pair around a piece of text. The hooks for previews and EMF files do nothing until a host
// overrides them.
constexpr int kKoreanLanguage = 0;
constexpr int kDefaultTitleSize = 38;
constexpr int kDefaultContentSize = 36;
constexpr double kPaperHeight = 2970;

int LanguageCode()
{
    return CZyrMSGInfo::Instance().GetLanguageCode();
}

int SizeOr(UINT size, int fallback)
{
    // Zero falls back, and so does a size too large for int, which turns negative in the cast.
    return static_cast<int>(size) < 1 ? fallback : static_cast<int>(size);
}

} // namespace

CZyrDrawBase_TextPageDraw::CZyrDrawBase_TextPageDraw()
    : m_strFontName(LanguageCode() == kKoreanLanguage ? L"맑은 고딕" : L"Arial")
{
}

void CZyrDrawBase_TextPageDraw::DrawPreviewUnit(double, double, double, int, bool) {}

void CZyrDrawBase_TextPageDraw::InsertPreview(long, long, long, long) {}

bool CZyrDrawBase_TextPageDraw::InsertPreviewNoOne(const CString&, long, long, long, long, int)
{
    // A host that does not override this inserts nothing, yet the caller still gets true.
    return true;
}

bool CZyrDrawBase_TextPageDraw::CreateEMFFileForConverter(const CString&, std::int64_t, long, long, int)
{
    // Here too true comes back although no file was made, so the result alone does not prove that
    // one exists.
    return true;
}

bool CZyrDrawBase_TextPageDraw::CreateEMFFileForConverterDetail(const CString&, std::int64_t, long, long)
{
    return true;
}

void CZyrDrawBase_TextPageDraw::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel,
                                           int drawKind, int textHeight, int rebarPosiMode, int barMarkSize,
                                           int penWidth, int markSize, int lenUnit, int dimLenUnit, int lenUnit2,
                                           double, const CString& fontName, int textAnchor)
{
    m_rcCanvas = canvas;
    // The reset comes before the EMF flag, so that it cannot undo it.
    m_painter.Reset_Variables();
    m_painter.SetIsEMF(emfFlag == 1);
    // The order is fixed, because entries are also reached by index: SetScale overwrites the text
    // height through kCanvasTextHeight. Of the two calls, the later one decides that height.
    m_nCanvasVal = {axisMode,    axisStyle, dimLevel, drawKind, textHeight, rebarPosiMode,
                    barMarkSize, penWidth,  markSize, lenUnit,  dimLenUnit, lenUnit2};
    m_strCanvasFont = fontName;
    m_nCanvasInt = textAnchor;
}

void CZyrDrawBase_TextPageDraw::Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar,
                                                COLORREF secondBar, COLORREF thirdBar, COLORREF fourthBar,
                                                COLORREF line, COLORREF barZone, COLORREF guide, COLORREF faint,
                                                COLORREF centreLine, COLORREF mark, COLORREF secondFaint)
{
    m_clrBack = background;
    m_clrContent = line;
    // The colours keep the order of the parameters without the background, so concrete is entry 0
    // and line is entry 6. The line colour also serves as the content colour above.
    m_clrCanvas = {concrete, steel, bar,   secondBar,  thirdBar, fourthBar,  line,
                   barZone,  guide, faint, centreLine, mark,     secondFaint};
}

void CZyrDrawBase_TextPageDraw::Set_EntityFormat()
{
    m_nTitleFontSize = SizeOr(GetFontSizeHead(), kDefaultTitleSize);
    m_nContFontSize = SizeOr(GetFontSizeBody(), kDefaultContentSize);
    // The header colour and body size are copied in, so a later change to either reaches this
    // format only through another call.
    m_textFormats[0] = {.color = m_clrHeader,
                        .height = m_nContFontSize,
                        .fontName = zyr::FontOfNation(LanguageCode()),
                        .position = ZYR_POSITION_TYPE::LeftMiddle};
}

void CZyrDrawBase_TextPageDraw::SetReportCtrlData(const ZYR_REPORT_CTRL_D* control)
{
    // A null control leaves the device chosen earlier in place.
    if (control)
        m_nReportDevice = control->nReportDevice;
}

void CZyrDrawBase_TextPageDraw::SetReportCtrlData(const VOMU_REPORT_CTRL_D* control)
{
    if (control)
        m_nReportDevice = control->nReportDevice;
}

void CZyrDrawBase_TextPageDraw::SetScale(int scale)
{
    // Has to be stored first, because Scaled reads it in all the lines below.
    m_nScale = scale;
    m_nReportWidth = Scaled(1740);
    m_nHeaderTop = Scaled(120);
    m_nHeaderBottom = Scaled(50);
    // Uses the margins as they are now, so a later change to them needs another SetScale. With
    // margins of 200 and 150 and a scale of 1 the result is 200 - 2970 + 150 = -2620.
    m_nFooterY = Scaled(m_dMarginYTop - kPaperHeight + m_dMarginYBot);
    m_nCanvasVal[kCanvasTextHeight] = Scaled(kDefaultContentSize);
}

void CZyrDrawBase_TextPageDraw::SetUserInfor(bool isShown, const CString& name, const CString& address,
                                             const CString& telephone, const CString& fax)
{
    m_bUserInfo = isShown;
    m_strCompanyName = name;
    m_strCompanyAddr = address;
    m_strCompanyTel = telephone;
    m_strCompanyFax = fax;
}

void CZyrDrawBase_TextPageDraw::SetNationCode(UINT code)
{
    m_nNationCode = code;
    // The painter holds its own copy of the code, so both have to be set together.
    m_painter.SetNationCode(code);
}

void CZyrDrawBase_TextPageDraw::SetPreview(bool isShown, long top, long left, long width, long height)
{
    m_bPreview = isShown;
    m_nPreview = {top, left, width, height};
}

void CZyrDrawBase_TextPageDraw::GetPreview(bool& isShown, long& top, long& left, long& width, long& height) const
{
    isShown = m_bPreview;
    // The order of the names must match the one in which SetPreview stores the values.
    std::tie(top, left, width, height) = std::tuple_cat(m_nPreview);
}

void CZyrDrawBase_TextPageDraw::SetTextFont(CFont& font, CFont* oldFont, COLORREF color, COLORREF& oldColor, int size,
                                            bool isBold, bool isItalic, bool isUnderline, int escapement, int weight)
{
    // An explicit weight wins over isBold: FW_LIGHT together with isBold stays light.
    if (weight == FW_DONTCARE && isBold)
        weight = FW_BOLD;
    font.CreateFontW(Scaled(size), 0, escapement, weight, isItalic, isUnderline, m_strFontName);
    // The old colour goes back to the caller. The old font does so only if oldFont is given;
    // otherwise it lands in the one member m_fontReplaced, so calls without oldFont must not be
    // nested, or the second would overwrite the font kept by the first.
    oldColor = Context().SetTextColor(color);
    (oldFont ? *oldFont : m_fontReplaced) = Context().SelectObject(font);
}

void CZyrDrawBase_TextPageDraw::ReleaseTextFont(CFont& font, const CFont* oldFont, COLORREF oldColor)
{
    Context().SetTextColor(oldColor);
    // The earlier font has to be selected again before the next line lets go of this one, since
    // GDI does not delete a font properly while it is selected. The caller must pass oldFont here
    // exactly if it did so in SetTextFont.
    Context().SelectObject(oldFont ? *oldFont : m_fontReplaced);
    font = {};
}

void CZyrDrawBase_TextPageDraw::DrawRect(CDC* dc, const CRect& rect, int penStyle, int penWidth, COLORREF color)
{
    // A null context draws nothing here, whereas Context throws.
    if (!dc)
        return;
    const zyr::Selection pen(dc, CPen(penStyle, penWidth, color));
    // Four lines draw only the outline, so what lies inside the rectangle is kept. LineTo leaves
    // out its end point, but each next line starts there, and the last one ends on the point where
    // the first began.
    dc->MoveTo(rect.left, rect.top);
    dc->LineTo(rect.left, rect.bottom);
    dc->LineTo(rect.right, rect.bottom);
    dc->LineTo(rect.right, rect.top);
    dc->LineTo(rect.left, rect.top);
}

CRect CZyrDrawBase_TextPageDraw::GetRect(double left, double top, double right, double bottom)
{
    return {zyr::Truncate(left), zyr::Truncate(top), zyr::Truncate(right), zyr::Truncate(bottom)};
}

CDC& CZyrDrawBase_TextPageDraw::Context() const
{
    // ConvertTextReport lets this exception type through to the host, while it turns other
    // standard exceptions into false.
    if (!m_dc)
        throw CInvalidArgException("the page engine has no device context");
    return *m_dc;
}

CFont CZyrDrawBase_TextPageDraw::ReportFont(int height, int weight, bool isItalic, bool isUnderline) const
{
    return CFont({.lfHeight = height,
                  .lfWeight = weight,
                  .lfItalic = isItalic,
                  .lfUnderline = isUnderline,
                  .lfFaceName = m_strFontName});
}

CSize CZyrDrawBase_TextPageDraw::Measure(const CString& text, const CFont& font) const
{
    // GDI measures with the font that is selected in the context, so the selection has to stand
    // until the extent has been read.
    const zyr::Selection selection(Context(), font);
    return Context().GetTextExtentPoint32W(text);
}

int CZyrDrawBase_TextPageDraw::Scaled(double length) const
{
    // The fraction is cut off, not rounded: a scale of 3 and a length of 12.5 give 37.
    return zyr::Truncate(m_nScale * length);
}
