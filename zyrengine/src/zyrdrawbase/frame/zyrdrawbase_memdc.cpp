// The off-screen context that keeps a window from flickering while it is painted.

#include "zyrdrawbase/frame/zyrdrawbase_memdc.h"

#include "zyrdrawbase/records/formats.h"

GZyrDrawBase_MemDC::GZyrDrawBase_MemDC(CDC* pDC, const CRect& rect, const COLORREF* pBackColor)
    : m_pDC(pDC), m_rect(rect)
{
    CreateCompatibleDC(pDC);
    m_pBitmap->CreateBitmap(rect.Width(), rect.Height(), pBackColor ? *pBackColor : zyr::kWhite);
    SelectObject(*m_pBitmap);
    SetWindowOrg(rect.left, rect.top);
}

GZyrDrawBase_MemDC::~GZyrDrawBase_MemDC()
{
    if (m_pDC)
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top);
}
