// The host's side of a report: its letterhead, and the pictures that only it can draw.

#pragma once

#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <filesystem>

namespace zyr::samples {

/// A page engine that shows the section of the sample column as every preview, on pages and for the converters.
class ReportHost : public CZyrDrawBase_TextPageDraw {
public:
    /// `device` is a zyr::ReportDevice, and `path` has no extension.
    ReportHost(int device, const CString& path);

    /// Draws all chapters; those for the printer go into a PDF file. False when a page or that file cannot be written.
    bool DrawReport(const ZYRDRAW_TEXT_REPORT& report);
    /// Converts the report, and gives the file that would have been opened for the user; empty on failure.
    std::filesystem::path ConvertReport(const ZYRDRAW_TEXT_REPORT& report);

    void DrawPreviewUnit(double x, double width, double height, int previewNo, bool flag) override;
    void InsertPreview(long top, long left, long width, long height) override;
    bool CreateEMFFileForConverter(const CString& path, std::int64_t previewKey, long width, long height,
                                   int previewNo) override;
    bool CreateEMFFileForConverterDetail(const CString& path, std::int64_t previewKey, long width,
                                         long height) override;

private:
    bool DrawChapters(const ZYRDRAW_TEXT_REPORT& report);

    bool m_isPrinter;
};

} // namespace zyr::samples
