// Readers of our files that we did not write. Tests that use them are EXTERNAL.

#pragma once

#include "graphics/bitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zyr::test {

/// Runs a program to its end and gives its standard output. Throws when it fails.
std::string RunProgram(const std::vector<std::string>& arguments);

/// Converts a file with a profile of its own, so that tests may run side by side. `format` is an extension, which a
/// colon and a filter may follow. The result lies beside the file; throws when there is none.
std::filesystem::path ConvertWithLibreOffice(const std::filesystem::path& file, const std::string& format);

/// The frame of a metafile as LibreOffice shows it, stretched to a size in pixels.
CBitmap RenderWithLibreOffice(const std::filesystem::path& metafile, CSize size);

/// The top-left corner of a page, counted from 1, as poppler shows it at 96 pixels per inch.
CBitmap RenderPdfPage(const std::filesystem::path& pdf, int page, CSize size);

} // namespace zyr::test
