// The host's dialog that derives from the drawing view: it forwards events and puts the view's settings on keys.

#include "sample_view.h"

using namespace zyr;

namespace {

// Adapts the drawing view to the viewer's events. The constructor copies the sample's model into
// the view and makes its units editable; Forward then passes input to the view's handlers and, for
// key presses, on to RunCommand. Units drawn later are reported through UpdateCompleteObjectData,
// which makes them editable too and renews the overlap marks.
constexpr UINT kTemplateId = 1;
constexpr int kNewUnitFormat = -1; // drawers count their format keys upwards from 0
// One notch of the wheel in Windows' units.
constexpr short kWheelStep = 120;
constexpr double kFitMargin = 0.175; // room for the dimensions, of which a fit sees only the measured points
constexpr UINT kPickDistance = 3;    // pixels, as are the rest
constexpr int kSnapDistance = 8;
constexpr double kLeastGridSpacing = 12;
constexpr int kAxisLength = 100;
constexpr int kAxisWidth = 20;

// Looked up before the switch in RunCommand, so a letter listed here would hide a command on the
// same key.
constexpr std::pair<UINT, ViewMode> kModeKeys[] = {{'V', ModeView},      {'S', ModeSelect},  {'P', ModePoint},
                                                   {'L', ModeLine},      {'C', ModeCircle},  {'A', ModeArc},
                                                   {'B', ModeArcByEnds}, {'Y', ModePolyline}};

} // namespace

SampleView::SampleView(const CZyrDrawBase_DrawCtrl& drawing) : CZyrDrawBase_DrawView(kTemplateId, nullptr)
{
    // A copy brings the drawing's own formats, so the view's are taken from a model that still has them.
    CZyrDrawBase_DrawCtrl viewFormats;
    viewFormats.Copy(&m_DrawCtrl);
    m_DrawCtrl.Copy(&drawing);
    // Reads the view's format under its old key, so it has to come before m_nDrawFormatKey is
    // changed below. The negative key cannot meet one of the drawers' own.
    m_DrawCtrl.m_drawFormats[kNewUnitFormat] = viewFormats.m_drawFormats[m_nDrawFormatKey];
    m_DrawCtrl.m_selectionDrawFormat = viewFormats.m_selectionDrawFormat;
    m_DrawCtrl.m_selectionTextFormat = viewFormats.m_selectionTextFormat;
    m_DrawCtrl.m_selectionDimensionFormat = viewFormats.m_selectionDimensionFormat;
    m_nDrawFormatKey = kNewUnitFormat;

    m_dFitMargin = kFitMargin;
    m_DrawCtrl.Set_SelectDis(kPickDistance);
    Set_Snap(true, true, kSnapDistance);
    Set_SelectDrawType(SelectionColors);
    Set_WndConnector(this);
    // Needs the copied model, and covers the sample's own units; later calls handle only what has
    // been added since.
    MakeNewUnitsEditable();
}

void SampleView::MakeNewUnitsEditable()
{
    // Resumes after the last key handled, so a unit is set up once and later changes to its flags
    // survive. With 10 handled and 12 the final number, it tries 11 and 12. Keys without a unit
    // give null and are skipped.
    while (m_lastEditableKey < m_DrawCtrl.Get_FinalEntityNum()) {
        if (CZyrDrawClass_Base* unit = m_DrawCtrl.Get_DrawClass(++m_lastEditableKey)) {
            unit->m_bSelectable = true;
            unit->m_bUserFlag = true;
            unit->m_nSnapMode = CZyrDrawClass_Base::kSnapOn;
        }
    }
}

void SampleView::UpdateCompleteObjectData(UINT nKind, double /*x*/, double /*y*/, CDialog* /*pView*/)
{
    // A range test, so it relies on the drawing notices lying together in the enum, from point to
    // polyline.
    if (nKind < NoticePoint || nKind > NoticePolyline)
        return;
    MakeNewUnitsEditable();
    RefreshOverlapMarks();
}

void SampleView::Forward(const Event& event)
{
    using enum Event::Kind;
    if (event.kind == Press || event.kind == Release || event.kind == DoubleClick) {
        ForwardButton(event);
    } else if (event.kind == Move) {
        On_MouseMove(0, event.point);
    } else if (event.kind == WheelUp || event.kind == WheelDown) {
        On_MouseWheel(0, event.kind == WheelUp ? kWheelStep : -kWheelStep, event.point);
    } else if (event.kind == Event::Kind::KeyDown) {
        // The view sees the key before the command runs, so a command acts on the state the view
        // leaves behind.
        On_KeyDown(event.key, 1, 0);
        RunCommand(event.key);
    } else if (event.kind == Event::Kind::KeyUp) {
        On_KeyUp(event.key, 1, 0);
        // Waits until the view has handled the release of Delete, so that the marks are checked
        // against what remains.
        if (event.key == VK_DELETE)
            RefreshOverlapMarks();
    }
}

void SampleView::ForwardButton(const Event& event)
{
    using Handler = void (SampleView::*)(UINT, CPoint);
    struct Handlers {
        Handler press, release, doubleClick;
    };
    // Indexed by Event::Button, so the rows must keep its order: left, middle, right.
    static constexpr Handlers kByButton[] = {
        {&SampleView::On_LButtonDown, &SampleView::On_LButtonUp, &SampleView::On_LButtonDblClk},
        {&SampleView::On_MButtonDown, &SampleView::On_MButtonUp, &SampleView::On_MButtonDblClk},
        {&SampleView::On_RButtonDown, &SampleView::On_RButtonUp, &SampleView::On_RButtonDblClk}};

    const auto& [press, release, doubleClick] = kByButton[static_cast<int>(event.button)];
    const Handler handler = event.kind == Event::Kind::Press     ? press
                            : event.kind == Event::Kind::Release ? release
                                                                 : doubleClick;
    (this->*handler)(0, event.point);
}

void SampleView::RunCommand(UINT key)
{
    for (const auto& [modeKey, mode] : kModeKeys) {
        if (key == modeKey)
            return Set_Mode(mode);
    }
    switch (key) {
    case VK_TAB:
        // Steps through modes 1 to ModeDimLeaderline and wraps back to 1, so Tab never selects 0.
        // The mirror and axis cycles below do include 0.
        return Set_Mode(Get_Mode() % ModeDimLeaderline + 1);
    case VK_ESCAPE:
        return Clear_CurrUnit();
    case 'F':
        return Set_Fit();
    case 'M':
        return Set_MirrorMode((m_DrawCtrl.m_mirrorMode + 1) % (MirrorTopBottom + 1));
    case 'G':
        return ToggleGrid();
    case 'N':
        // Both snap flags follow m_bObjectSnap, so they switch on and off together.
        return Set_Snap(!m_bObjectSnap, !m_bObjectSnap, kSnapDistance);
    case 'X':
        return Set_AxisMode((m_nAxisMode + 1) % (GlobalXZ + 1), kAxisLength, kAxisWidth, true);
    case 'O':
        return ToggleOverlapMarks();
    default:
        return;
    }
}

void SampleView::ToggleGrid()
{
    const double leastSpacing = kLeastGridSpacing * std::abs(m_DrawCtrl.m_paperFormat.scaleX);
    // Rounds up to a power of ten, so lines are at least 12 pixels apart: a scale of 2.5 gives 30
    // and so a spacing of 100. The spacing is worked out at the key press and does not follow a
    // later zoom by itself.
    const double spacing = std::pow(10.0, std::ceil(std::log10(leastSpacing)));
    Set_GridMode(m_nGridMode == GridOff ? GridShown : GridOff, spacing, spacing);
}

void SampleView::ToggleOverlapMarks()
{
    m_nOverlapMode = m_nOverlapMode == kOverlapsChecked ? 0 : kOverlapsChecked;
    // Also needed when switching off, so that the check runs in the new mode and the picture is
    // redrawn.
    RefreshOverlapMarks();
}

void SampleView::RefreshOverlapMarks()
{
    OverlapChecking();
    RedrawWindow();
}
