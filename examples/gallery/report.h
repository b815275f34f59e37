// The gallery's report pages.

#pragma once

#include <filesystem>

/// Writes the sample report into the folder, as report.pdf and as .emf, .bmp and .jpg pages. Throws on failure.
void WriteReportPages(const std::filesystem::path& folder);
