// The page engine: beginning and finishing pages on the printer and in files.

#include "framework/path.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

namespace {

constexpr CSize kPaper(2100, 2970); // A4 in 0.1 mm
constexpr int kFirstLineY = 20;
constexpr int kJpegQuality = 100;

} // namespace

bool CZyrDrawBase_TextPageDraw::Draw_NewPage()
{
    if (!HasPages())
        return false;
    const bool isFinished = FinishPage();
    // A printer that could not end its page begins no other; a page file that could not be written stops nothing.
    const bool isStarted = (isFinished || m_nReportDevice != zyr::ReportToPrinter) && StartPage();
    m_isEveryPageWritten &= isFinished && isStarted;
    m_dPosY = Scaled(kFirstLineY);
    Context().SetBkMode(TRANSPARENT);
    Draw_PrintHeader();
    return isFinished && isStarted;
}

void CZyrDrawBase_TextPageDraw::EraseBkgnd(CDC* dc)
{
    SetCDC(dc);
    const zyr::Selection brush(Context(), CBrush(m_clrBack));
    Context().PatBlt(m_rcCanvas.left, m_rcCanvas.top, m_rcCanvas.Width(), m_rcCanvas.Height());
}

bool CZyrDrawBase_TextPageDraw::HasPages() const
{
    return m_nReportDevice >= zyr::ReportToPrinter && m_nReportDevice <= zyr::ReportToJpeg;
}

bool CZyrDrawBase_TextPageDraw::StartPage()
{
    bool isStarted = true;
    if (m_nReportDevice == zyr::ReportToPrinter)
        isStarted = Context().StartPage() >= 0;
    else if (m_nReportDevice == zyr::ReportToEmf)
        isStarted = StartMetafilePage();
    else
        StartRasterPage();
    m_isPageOpen = isStarted;
    return isStarted;
}

bool CZyrDrawBase_TextPageDraw::StartMetafilePage()
{
    // From the second page on, the current context is the one that starts afresh below.
    CDC measuring;
    measuring.SetAttribDC(m_dc);

    const int pageNo = m_nPageNo + 1;
    const bool isCreated =
        m_dcMeta.CreateEnhanced(nullptr, PageFileName(pageNo, pageNo == 1), CRect(0, 0, 10 * kPaper.cx, 10 * kPaper.cy),
                                L"MFC Enhanced Metafile Application");
    SetCDC(&m_dcMeta);
    m_dcMeta.SetAttribDC(&measuring);
    m_dcMeta.SetMapMode(MM_LOMETRIC);
    SetPageOrigin();
    if (pageNo == 2)
        NumberFirstPageFile();
    return isCreated;
}

void CZyrDrawBase_TextPageDraw::StartRasterPage()
{
    CBitmap paper;
    paper.CreateBitmap(m_nBmpWidth, m_nBmpHeight, zyr::kWhite);
    // The paper that the mapping below puts on the bitmap, so that thin lines and dots keep their printed size.
    const double pixelsPerUnit = std::min(1.0 * m_nBmpWidth / kPaper.cx, 1.0 * m_nBmpHeight / kPaper.cy);
    paper.SetBitmapDimension(zyr::Round(m_nBmpWidth / pixelsPerUnit), zyr::Round(m_nBmpHeight / pixelsPerUnit));
    m_dcMem.CreateCompatibleDC(m_dc);
    SetCDC(&m_dcMem);
    m_dcMem.SelectObject(paper);
    m_dcMem.SetMapMode(MM_ISOTROPIC);
    m_dcMem.SetWindowExt(kPaper.cx, -kPaper.cy);
    m_dcMem.SetViewportExt(m_nBmpWidth, m_nBmpHeight);
    SetPageOrigin();
}

void CZyrDrawBase_TextPageDraw::SetPageOrigin()
{
    Context().SetWindowOrg(zyr::Truncate(-m_dMarginX), zyr::Truncate(m_dMarginYTop));
}

/// False when the printer fails to end its page, or the page's file is not written whole.
bool CZyrDrawBase_TextPageDraw::FinishPage()
{
    if (!std::exchange(m_isPageOpen, false) || !HasPages())
        return true;
    if (m_nReportDevice == zyr::ReportToPrinter)
        return Context().EndPage() >= 0;
    if (m_nReportDevice == zyr::ReportToEmf)
        return NotePageFile(bool(m_dcMeta.CloseEnhanced()));
    return SaveRasterPage();
}

bool CZyrDrawBase_TextPageDraw::SaveRasterPage()
{
    const CBitmap paper = m_dcMem.SelectObject(CBitmap());
    const CString path = PageFileName(m_nPageNo, m_nPageNo == 1);
    const bool isWritten =
        NotePageFile(m_nReportDevice == zyr::ReportToJpeg ? paper.SaveJpeg(path, kJpegQuality) : paper.SaveBmp(path));
    if (m_nPageNo == 2)
        NumberFirstPageFile();
    return isWritten;
}

bool CZyrDrawBase_TextPageDraw::NotePageFile(bool isWritten)
{
    if (m_nPageNo == 1)
        m_isFirstPageWritten = isWritten;
    return isWritten;
}

CString CZyrDrawBase_TextPageDraw::PageFileName(int pageNo, bool isOnlyPage) const
{
    const LPCWSTR extension = m_nReportDevice == zyr::ReportToEmf   ? L"emf"
                              : m_nReportDevice == zyr::ReportToBmp ? L"bmp"
                                                                    : L"jpg";
    return isOnlyPage ? GetText(L"%s.%s", m_strFileName, extension)
                      : GetText(L"%s_%.2d.%s", m_strFileName, pageNo, extension);
}

void CZyrDrawBase_TextPageDraw::NumberFirstPageFile()
{
    // A file of that name that this report did not write belongs to an earlier one, and stays where it is.
    if (m_isFirstPageWritten && !zyr::RenameFile(PageFileName(1, true), PageFileName(1, false)))
        m_isEveryPageWritten = false;
}
