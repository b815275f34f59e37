// The gallery's sample report.

#pragma once

#include <filesystem>

/// Writes the sample report into the folder, as report.pdf and as .emf, .bmp and .jpg pages. Throws on failure.
void WriteReportPages(const std::filesystem::path& folder);
/// Converts it into report.txt, .xls, .xlsx, .rtf and .docx there. Throws on failure.
void WriteConvertedReports(const std::filesystem::path& folder);
