// The drawing view: its window, formats, painting, modes and texts.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include "window/paintdc.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/zyrdrawbase_memdc.h"

using namespace zyr;

namespace {

// This key holds the starting formats in all three of the model's format tables. SetModelFormats
// points the current draw, text and dimension keys at it, and CompleteUnit adds finished units
// under the current draw key.
constexpr int kNewUnitFormat = 1;
// COLORREF keeps blue in the high byte and red in the low one, so 0x008CFF is red 255, green 140,
// blue 0, an orange, and the fill 0x64E6FF is red 255, green 230, blue 100, a pale yellow.
constexpr COLORREF kSelectionLine = 0x008CFF;
constexpr COLORREF kSelectionFill = 0x64E6FF;

/// By zyr::ViewMode.
constexpr LPCWSTR kModeTexts[] = {L"",           L"VIEW ",      L"SELECT ",    L"POINT ",         L"LINE ",
                                  L"ARROWLINE ", L"CIRCLE ",    L"DONUT ",     L"ELLIPSE ",       L"RECTANGULAR ",
                                  L"ARC ",       L"ARC ",       L"POLYLINE ",  L"POLYGON ",       L"ARROW POLYLINE ",
                                  L"TEXT ",      L"DIMENSION ", L"DIM.ANGLE ", L"DIM.LEADERLINE "};

/// Lends a context to a model until the end of the scope.
class LentContext {
public:
    LentContext(CZyrDrawBase_DrawCtrl& model, CDC& dc) : m_model(model) { model.SetCDC(&dc); }
    // A copy's destructor would take the context away from the model while the first object still
    // lends it.
    LentContext(const LentContext&) = delete;
    LentContext& operator=(const LentContext&) = delete;
    ~LentContext() { m_model.SetCDC(nullptr); }

private:
    CZyrDrawBase_DrawCtrl& m_model;
};

} // namespace

CZyrDrawBase_DrawView::CZyrDrawBase_DrawView(UINT nIDTemplate, CWnd* pParent)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParent)
{
    CZyrDrawBase_DrawView::Set_EntityFormat();
}

// Lays the view over the dialog control `id`, which serves only as a placeholder for position and
// size. Without a parent or such a control it returns false and changes nothing. `create` is how
// the two On_InitDialog overloads pass in their own kind of template.
template <class CreateWindow>
bool CZyrDrawBase_DrawView::PlaceOver(CWnd* parent, UINT id, const CreateWindow& create)
{
    const CWnd* placeholder = parent ? parent->GetDlgItem(id) : nullptr;
    if (!placeholder)
        return false;

    // GetWindowRect gives screen coordinates, while the view is placed relative to its parent. A
    // control at (10, 20) to (310, 220) in the parent gives that rectangle as the place, and (0,
    // 0) to (300, 200) as m_rcView.
    const CRect place = parent->ScreenToClient(placeholder->GetWindowRect());
    m_pParentWnd = parent;
    m_rcView = CRect(CPoint(), place.Size());
    // An existing window is reused: `create` runs only when there is none, so a repeated call just
    // moves and shows the view.
    m_bCreated = IsWindow() || create();
    if (m_bCreated) {
        SetWindowPos(place);
        ShowWindow();
    }
    return m_bCreated;
}

bool CZyrDrawBase_DrawView::On_InitDialog(CWnd* pParent, UINT nID)
{
    return PlaceOver(pParent, nID, [&] { return Create(m_nIDTemplate, pParent); });
}

bool CZyrDrawBase_DrawView::On_InitDialog(CWnd* pParent, UINT nID, const CString& strTemplate)
{
    return PlaceOver(pParent, nID, [&] { return Create(strTemplate, pParent); });
}

// Any of these controls may be null, since ShowText skips null edits and ShowArcTexts tests the
// check button before using it.
void CZyrDrawBase_DrawView::Set_WndArcEdit(CEdit* start, CEdit* second, CEdit* end, CEdit* bulge, CEdit* radius,
                                           CButton* check)
{
    m_pArcEdit = {start, second, end, bulge, radius};
    m_pArcCheck = check;
}

// Each designated initialiser replaces the whole format, so members not named here return to their
// defaults, and calling this again discards earlier changes to the formats.
void CZyrDrawBase_DrawView::Set_EntityFormat()
{
    m_AxisFormat = {.lineColor = 0x009696,
                    .arrowLength = 3.0,
                    .arrowWidth = 3.0,
                    .arrowStart = EndMark::Open,
                    .arrowEnd = EndMark::None};
    m_GridFormat = {.lineColor = 0x6464FA};
    m_SnapFormat = {.lineColor = 0x14B4FF};
    m_SelectFormat = {.lineStyle = DotLine};
    m_CurrPointFormat = {.lineWidth = 3};
    m_CurrDrawFormat = {.arrowStart = EndMark::None, .arrowEnd = EndMark::None};
    m_CurrTextFormat.Init();
    m_CurrDimFormat.Init();
    m_OverlapFormat = {.textColor = kRed, .ratio1 = 0.1, .textHeight = 12};
    SetModelFormats();
}

// Overwrites the entries under kNewUnitFormat and makes them current again; entries under other
// keys stay as they are.
void CZyrDrawBase_DrawView::SetModelFormats()
{
    m_nDrawFormatKey = m_nTextFormatKey = m_nDimFormatKey = kNewUnitFormat;
    m_DrawCtrl.m_drawFormats[kNewUnitFormat] = {.lineColor = 0x0000C8,
                                                .fillColor = 0x00C800,
                                                .isFill = true,
                                                .lineWidth = 2,
                                                .arrowStart = EndMark::None,
                                                .arrowEnd = EndMark::None};
    m_DrawCtrl.m_textFormats[kNewUnitFormat] = {.fontName = FontOfLanguage()};
    m_DrawCtrl.m_dimensionFormats[kNewUnitFormat] = {.fontName = FontOfLanguage()};

    m_DrawCtrl.m_selectionDrawFormat = {.lineColor = kSelectionLine, .fillColor = kSelectionFill};
    m_DrawCtrl.m_selectionTextFormat = {.color = kSelectionLine, .bkColor = kSelectionFill};
    m_DrawCtrl.m_selectionDimensionFormat = {.textColor = kSelectionLine, .lineColor = kSelectionLine};
}

// The order of the locals matters. They are destroyed in reverse, so the model gives up the
// buffer's context before the buffer goes, and the buffer goes before the window context it was
// built on.
void CZyrDrawBase_DrawView::On_Paint()
{
    CPaintDC window(this);
    GZyrDrawBase_MemDC buffer(&window, GetClientRect(), &m_crBack);
    const LentContext lent(m_DrawCtrl, buffer);

    // Later calls paint over earlier ones: the model lies at the bottom, the unfinished unit above
    // it, and the grid on top.
    m_DrawCtrl.Draw(m_rcView);
    Curr_Draw();
    Overlap_Draw();
    Select_Draw();
    Snap_Draw();
    Axis_Draw();
    Grid_Draw();
}

/// Calls visit(unit, format) for each preview unit.
template <class Visit>
void CZyrDrawBase_DrawView::ForEachPreview(const Visit& visit)
{
    const auto withFormat = [&]<class Unit>(Unit& unit) {
        // The tuple holds references, so the visitor gets the view's own format and no copy.
        // Points take m_CurrPointFormat and other units that use a draw format take
        // m_CurrDrawFormat; std::get then picks by type, which needs each format type to occur
        // exactly once in the tuple.
        const auto formats = std::tie(Unit::kKind == UnitKind::Point ? m_CurrPointFormat : m_CurrDrawFormat,
                                      m_CurrTextFormat, m_CurrDimFormat);
        visit(unit, std::get<typename Unit::Format&>(formats));
    };
    std::apply([&](auto&... units) { (withFormat(units), ...); }, m_CurrUnit);
}

// Draws from m_paper, whereas the Make_CurrUnit methods fill m_real, so Curr_ConvertDrawData has
// to come between them.
void CZyrDrawBase_DrawView::Curr_Draw()
{
    ForEachPreview([this](const auto& unit, const auto& format) { m_DrawCtrl.DrawUnit(format, unit.m_paper); });
}

void CZyrDrawBase_DrawView::Curr_ConvertDrawData(bool toDevice)
{
    ForEachPreview([&](auto& unit, const auto& format) {
        unit.Convert(toDevice, &m_DrawCtrl.m_painter, &m_DrawCtrl.m_paperFormat, &format);
    });
}

void CZyrDrawBase_DrawView::Curr_RemoveDrawData()
{
    m_CurrUnit = PreviewUnits();
}

// The new mode is stored before its text is shown, and the half-finished unit is dropped before
// the redraw so that it isn't painted under the new mode.
void CZyrDrawBase_DrawView::Set_Mode(int mode)
{
    m_nPhase = 0;
    m_nMode = mode;
    Display_ModeText();
    DropGesture();
    RedrawWindow();
}

void CZyrDrawBase_DrawView::DropGesture()
{
    m_nPhase = 0;
    Curr_RemoveDrawData();
    Snap_RemoveDrawData();
    Select_RemoveDrawData();
}

void CZyrDrawBase_DrawView::Notify(ViewNotice notice, T_ZYR_POINT point)
{
    Run_UpdateCompleteObjectData(notice, point.x, point.y);
}

// Every kind reaches UpdateCompleteObjectData. Kinds from NoticeSelected to NoticeLastOfSelection,
// both included, are then also passed to UpdateSelectObjectData.
void CZyrDrawBase_DrawView::Run_UpdateCompleteObjectData(UINT nKind, double x, double y)
{
    if (m_pConnector)
        m_pConnector->UpdateCompleteObjectData(nKind, x, y, this);
    // The connector may have taken itself away.
    if (m_pConnector && nKind >= NoticeSelected && nKind <= NoticeLastOfSelection)
        m_pConnector->UpdateSelectObjectData(nKind, x, y);
}

void CZyrDrawBase_DrawView::Display_ModeText()
{
    // The table covers modes 0 to 18, so mode 6 shows "CIRCLE "; a mode outside that range clears
    // the text instead of reading past the table.
    if (m_pModeText)
        m_pModeText->SetWindowTextW(m_nMode >= 0 && m_nMode < std::ssize(kModeTexts) ? kModeTexts[m_nMode] : L"");
}

void CZyrDrawBase_DrawView::Display_CoordText(CPoint point)
{
    if (!m_pCoordText)
        return;
    const T_ZYR_POINT at = SnappedCursor(point).model;
    m_pCoordText->SetWindowTextW(L" G : " + Get_CoordText(at.x, at.y));
}

CString CZyrDrawBase_DrawView::Get_CoordText(double x, double y)
{
    return Format(L"%s, %s", Get_ValueText(x), Get_ValueText(y));
}

// Gives fewer decimals as the magnitude grows: 12.345678 is below 100 and becomes "12.346", and
// -1234.56 becomes "-1234.6". The row is chosen before rounding, so 9.99996 still gets four
// decimals and reads "10.0000".
CString CZyrDrawBase_DrawView::Get_ValueText(double value)
{
    struct Precision {
        double below;
        LPCWSTR format;
    };
    static constexpr Precision kPrecisions[] = {
        {1, L"%.5f"}, {10, L"%.4f"}, {100, L"%.3f"}, {1000, L"%.2f"}, {10000, L"%.1f"}};
    for (const auto& [below, format] : kPrecisions) {
        if (std::abs(value) < below)
            return Format(format, value);
    }
    // From 10000 upwards the fraction is cut off, not rounded: 12345.9 gives "12345", where the
    // format alone would give "12346".
    return Format(L"%.0f", std::trunc(value));
}

// Null edits are skipped, so callers can list their fields without testing which of them the
// dialog has set.
void CZyrDrawBase_DrawView::ShowText(std::initializer_list<CEdit*> edits, const CString& text)
{
    for (CEdit* edit : edits) {
        if (edit)
            edit->SetWindowTextW(text);
    }
}

void CZyrDrawBase_DrawView::ShowPoint(std::initializer_list<CEdit*> edits, const T_ZYR_POINT& point)
{
    ShowText(edits, Get_CoordText(point.x, point.y));
}
