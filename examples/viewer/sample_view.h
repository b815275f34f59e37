// The host's dialog that derives from the drawing view: it forwards events and puts the view's settings on keys.

#pragma once

#include "event.h"
#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

class SampleView : public CZyrDrawBase_DrawView, private CZyrDrawBase_DrawView_Connector {
public:
    static constexpr LPCWSTR kModeHelp =
        L"V view   S select   P point   L line   C circle   A arc   B arc by its ends   Y polyline   Tab next mode";
    static constexpr LPCWSTR kSettingHelp =
        L"Wheel zoom   F fit   M mirror   G grid   N snap   X axes   O overlaps   Esc end   Del delete   Q quit";

    /// Shows a copy of the drawing, all of whose units can be picked and snapped to.
    explicit SampleView(const CZyrDrawBase_DrawCtrl& drawing);

    void Forward(const Event& event);

private:
    void OnPaint() override { On_Paint(); }
    void UpdateCompleteObjectData(UINT nKind, double x, double y, CDialog* pView) override;

    void ForwardButton(const Event& event);
    void RunCommand(UINT key);
    void ToggleGrid();
    void ToggleOverlapMarks();
    void RefreshOverlapMarks();
    void MakeNewUnitsEditable();

    UINT m_lastEditableKey = 0;
};
