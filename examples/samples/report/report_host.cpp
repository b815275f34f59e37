// The host's side of a report.

#include "samples/report/report_host.h"

#include "framework/path.h"
#include "framework/shell.h"
#include "graphics/printer.h"
#include "samples/catalogue.h"
#include "samples/rc/columns.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurco.h"

namespace zyr::samples {
namespace {

/// The rectangle has y down, on a context whose y axis points up.
bool DrawSection(CDC* dc, const CRect& rect)
{
    CanvasSettings settings = Canvas{dc, rect, true}.Settings();
    // Tied to the rectangle so that the texts keep their proportion at any size: a height of 440
    // gives 27, as the division drops the remainder.
    settings.textHeight = rect.Height() / 16;
    CZyrDrawBaseURCO drawer;
    drawer.Set_Canvas(settings);
    return drawer.DRAW_KURCO(dc, SquareColumn());
}

/// Until the end of the scope, a document that is to be opened is only noted.
class OpenedFile {
public:
    // The handler keeps a pointer to this object, so the object must stay where it is until its
    // destructor has run. `path` is declared before the former handler and therefore exists by the
    // time the new handler is installed.
    OpenedFile()
        : m_formerHandler(SetShellOpenHandler([this](const CString& opened) {
              path = NativePath(opened);
              return true;
          }))
    {
    }
    // Puts the former handler back, also on an early return. Nested scopes must end in reverse
    // order, or an outdated handler would stay installed.
    ~OpenedFile() { SetShellOpenHandler(std::move(m_formerHandler)); }

    std::filesystem::path path;

private:
    ShellOpenHandler m_formerHandler;
};

} // namespace

// The device, file name, letterhead and preview settings are set here once, before either
// DrawReport or ConvertReport can run.
ReportHost::ReportHost(int device, const CString& path) : m_isPrinter(device == ReportToPrinter)
{
    SetReportDevice(device);
    SetFileName(path);
    SetUserInfor(true, L"Harbour Structures", L"12 Quay Street, Port Ellery", L"Tel 555 0142", L"Fax 555 0143");
    SetProductVer(L"Column Check 1.0");
    SetPreview(true, 0, 1280, 440, 440);
}

bool ReportHost::DrawReport(const ZYRDRAW_TEXT_REPORT& report)
{
    if (!m_isPrinter)
        return DrawChapters(report);
    PrinterDC printer;
    // StartDoc reports failure with a value that is not positive; on a negative one nothing has
    // been drawn, and no context needs to be taken back.
    if (printer.StartDoc(GetFileName() + L".pdf") < 0)
        return false;
    printer.SetMapMode(MM_LOMETRIC);
    // The mapping counts tenths of a millimetre with y up. Giving the corner of the page the
    // coordinates (-left margin, top margin) puts the origin inside both margins.
    printer.SetWindowOrg(Truncate(-GetMarginX()), Truncate(GetMarginYTop()));
    SetCDC(&printer);
    const bool isDrawn = DrawChapters(report);
    // The printer context dies with this function, so the engine must let go of it first.
    SetCDC(nullptr);
    // EndDoc stands first so that the document is closed even when a page has failed.
    return printer.EndDoc() >= 0 && isDrawn;
}

std::filesystem::path ReportHost::ConvertReport(const ZYRDRAW_TEXT_REPORT& report)
{
    OpenedFile opened;
    if (!ConvertTextReport(report, nullptr))
        return {};
    // The path is copied out before the scope ends. It is also empty when the conversion succeeded
    // but asked for nothing to be opened.
    return opened.path;
}

bool ReportHost::DrawChapters(const ZYRDRAW_TEXT_REPORT& report)
{
    bool isEveryPageWritten = true;
    for (const ZYRDRAW_TEXT_PAGE& chapter : report.pages) {
        SetTitle(chapter.strTitle);
        // `&=` does not short-circuit, so a failed page is remembered and the later chapters are
        // still drawn.
        isEveryPageWritten &= DrawTextPage(chapter);
    }
    return isEveryPageWritten;
}

void ReportHost::DrawPreviewUnit(double x, double width, double height, int, bool)
{
    // The position falls as the page fills, while the rectangle counts downwards, hence the signs.
    // At -500, a preview 700 high spans 500 to 1200, and the position becomes -1200.
    DrawSection(GetDC(), GetRect(x, -GetPosY(), x + width, height - GetPosY()));
    SetPosY(GetPosY() - height);
}

void ReportHost::InsertPreview(long top, long left, long width, long height)
{
    // The edges are clamped to the range of the rectangle's type instead of wrapping round.
    DrawSection(GetDC(), {Saturate(left), Saturate(top), Saturate(left + width), Saturate(top + height)});
}

// The key and the number of the preview are ignored, since the same section stands for each of
// them.
bool ReportHost::CreateEMFFileForConverter(const CString& path, std::int64_t, long width, long height, int)
{
    const CRect frame(0, 0, Saturate(width), Saturate(height));
    CMetaFileDC dc;
    if (!dc.CreateEnhanced(nullptr, path, frame, L"Column section"))
        return false;
    // Enhanced metafiles take their frame in units of 0.01 mm, and this mapping draws in the same
    // units, so the sizes passed in serve for both. Its y axis points up, as DrawSection expects.
    dc.SetMapMode(MM_HIMETRIC);
    // A metafile cuts off the dimensions that reach beyond the canvas.
    const CRect canvas(0, 0, frame.right - frame.right / 10, frame.bottom - frame.bottom / 10);
    return DrawSection(&dc, canvas) && dc.CloseEnhanced();
}

bool ReportHost::CreateEMFFileForConverterDetail(const CString& path, std::int64_t previewKey, long width, long height)
{
    return CreateEMFFileForConverter(path, previewKey, width, height, 0);
}

} // namespace zyr::samples
