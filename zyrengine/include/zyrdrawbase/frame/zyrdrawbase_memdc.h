// The off-screen context that keeps a window from flickering while it is painted.

#pragma once

#include "graphics/dc.h"

#include <memory>

/// Stands for one rectangle of a target context during one paint, and copies it there when it is destroyed.
class GZyrDrawBase_MemDC : public CDC {
public:
    /// Starts filled with the colour, or with white when there is none.
    GZyrDrawBase_MemDC(CDC* pDC, const CRect& rect, const COLORREF* pBackColor = nullptr);
    ~GZyrDrawBase_MemDC() override;

    CBitmap* GetBitmap() { return m_pBitmap.get(); }
    operator GZyrDrawBase_MemDC*() { return this; }
    GZyrDrawBase_MemDC* operator->() { return this; }

private:
    std::unique_ptr<CBitmap> m_pBitmap = std::make_unique<CBitmap>();
    CDC* m_pDC;
    CRect m_rect;
};
