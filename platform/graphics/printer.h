// The printer, whose A4 pages go into one PDF file.

#pragma once

#include "graphics/dc.h"

#include <memory>

namespace zyr {

/// Prints between StartPage and EndPage; what is drawn outside a page is lost. The device origin is the top-left corner
/// of the paper. Device pixels are those of the screen, but nothing is rounded to them. The drawing state, mapping mode
/// included, lasts from page to page. Every result is negative on failure.
///
///     zyr::PrinterDC printer;
///     printer.StartDoc(L"report.pdf");
///     printer.SetMapMode(MM_LOMETRIC);
///     printer.StartPage();
///     ...
///     printer.EndPage();
///     const bool written = printer.EndDoc() >= 0;
class PrinterDC : public CDC {
public:
    PrinterDC();
    /// Ends a document that is still open.
    ~PrinterDC() override;

    /// Begins the file, which takes its place at EndDoc, whole. Fails while another document is open, and for a file
    /// that may not be written (see zyr::CanReplaceFile).
    int StartDoc(const CString& path);
    /// Ends any open page and completes the file. On failure an earlier file of that name stays as it was (unless only
    /// the folder's sync failed, see zyr::DraftFile::Commit).
    int EndDoc();
    /// Fails without a document, and while a page is open.
    int StartPage() override;
    int EndPage() override;

private:
    class Document;
    std::unique_ptr<Document> m_document;
};

} // namespace zyr
