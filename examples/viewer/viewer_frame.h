// The viewer's main window: the view, and below it a bar with the mode, the coordinates and the help.

#pragma once

#include "sample_view.h"

class ViewerFrame : public CWnd {
public:
    ViewerFrame(const CZyrDrawBase_DrawCtrl& drawing, CSize size);

    void Handle(const Event& event);

private:
    void OnPaint() override;
    void LayOut(CSize size);

    CStatic m_placeholder;
    CStatic m_modeText;
    CStatic m_coordText;
    SampleView m_view;
};
