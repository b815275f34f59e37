// Printed pages as a PDF file.

#include "graphics/printer.h"

#include "framework/draft_file.h"
#include "graphics/detail/cairo_surface.h"

#include <cairo-pdf.h>

namespace zyr {
namespace {

constexpr double kPaperWidth = 210 / kScreenPixelSize;
constexpr double kPaperHeight = 297 / kScreenPixelSize;
// A PDF surface is measured in points, so 96 pixels become 72 points, and a 100 pixel line is 75
// points long.
constexpr double kPointsPerPixel = 72.0 / 96;

int Result(bool succeeded)
{
    return succeeded ? 1 : -1;
}

} // namespace

class PrinterDC::Document {
public:
    explicit Document(const CString& path)
        : m_file(path), m_pdf(cairo_pdf_surface_create_for_stream(Write, &m_file, kPaperWidth * kPointsPerPixel,
                                                                  kPaperHeight * kPointsPerPixel))
    {
    }

    bool IsGood() const { return m_file.IsOpen() && cairo_surface_status(m_pdf.get()) == CAIRO_STATUS_SUCCESS; }
    bool HasOpenPage() const { return m_hasOpenPage; }

    std::shared_ptr<Surface> StartPage()
    {
        m_hasOpenPage = true;
        const detail::Sheet sheet{{0, 0, kPaperWidth, kPaperHeight}, detail::kPaperHairline / kScreenPixelSize};
        return std::make_shared<detail::CairoSurface>(m_pdf.get(), sheet, kPointsPerPixel);
    }

    bool EndPage()
    {
        m_hasOpenPage = false;
        cairo_surface_show_page(m_pdf.get());
        return m_file.Flush() && IsGood();
    }

    /// The file takes its place only now, whole.
    bool Finish()
    {
        // Finishing makes cairo write the rest of the PDF through Write, so it has to precede both
        // the status check and the commit.
        cairo_surface_finish(m_pdf.get());
        return IsGood() && m_file.Commit();
    }

private:
    static cairo_status_t Write(void* file, const unsigned char* data, unsigned size)
    {
        // Cairo keeps the first error of a surface, so one failed write makes IsGood false from
        // then on.
        return static_cast<DraftFile*>(file)->Write({data, size}) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    }

    // Declared before m_pdf, and so destroyed after it: the surface holds this member's address
    // and may still write while it is being destroyed.
    DraftFile m_file;
    detail::CairoTarget m_pdf;
    bool m_hasOpenPage = false;
};

PrinterDC::PrinterDC() = default;

PrinterDC::~PrinterDC()
{
    EndDoc();
}

int PrinterDC::StartDoc(const CString& path)
{
    if (m_document)
        return Result(false);
    m_document = std::make_unique<Document>(path);
    // A document that could not be opened is dropped at once, so a non-null m_document means that
    // StartDoc succeeded and EndDoc has not yet run.
    if (!m_document->IsGood())
        m_document.reset();
    return Result(m_document != nullptr);
}

int PrinterDC::EndDoc()
{
    PrinterDC::EndPage();
    // Moving the document out leaves the printer ready for another StartDoc, whether or not Finish
    // succeeds.
    const std::unique_ptr<Document> document = std::move(m_document);
    return Result(document && document->Finish());
}

int PrinterDC::StartPage()
{
    if (!m_document || m_document->HasOpenPage() || !m_document->IsGood())
        return Result(false);
    SetSurface(m_document->StartPage());
    return Result(true);
}

int PrinterDC::EndPage()
{
    if (!m_document || !m_document->HasOpenPage())
        return Result(false);
    // The page's surface is detached first, so later drawing cannot reach the PDF between pages.
    SetSurface(nullptr);
    return Result(m_document->EndPage());
}

} // namespace zyr
