// The device context through which a window paints itself.
#pragma once

#include "graphics/dc.h"
#include "window/wnd.h"

/// Draws on the window's raster, which starts white whenever the client area has changed its size.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window)
    {
        CBitmap& raster = window->m_raster;
        const CSize size = window->GetClientRect().Size();
        if (size != CSize(raster.Width(), raster.Height()))
            raster.CreateBitmap(size.cx, size.cy, RGB(255, 255, 255));
        CreateCompatibleDC(nullptr);
        SelectObject(raster);
    }
};
