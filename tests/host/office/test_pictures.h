// Pictures of one colour in every format that the writers embed, and finding them again on a page.

#pragma once

#include "graphics/bitmap.h"

#include <filesystem>

namespace zyr::test {

enum class PictureFormat { Metafile, Png, Jpeg, Bmp };

struct TestPicture {
    PictureFormat format;
    COLORREF color;
};

inline constexpr TestPicture kTestPictures[] = {
    {PictureFormat::Metafile, RGB(255, 0, 0)},
    {PictureFormat::Png, RGB(0, 255, 0)},
    {PictureFormat::Jpeg, RGB(0, 0, 255)},
    {PictureFormat::Bmp, RGB(255, 0, 255)},
};

/// Writes the picture, 2 by 1 inches large, always to the same file of the folder, and gives its path.
CString WritePicture(const std::filesystem::path& folder, const TestPicture& picture);

/// The first page of a file as LibreOffice prints it, at 96 pixels per inch.
CBitmap PrintFirstPage(const std::filesystem::path& file);

/// The smallest rectangle around the pixels of about that colour.
CRect FindColor(const CBitmap& page, COLORREF color);

} // namespace zyr::test
