// Pictures of one colour in every format that the writers embed, and finding them again on a page.

#include "host/office/test_pictures.h"

#include "graphics/metafile.h"
#include "support/pictures.h"
#include "support/readers.h"

#include <gtest/gtest.h>

namespace zyr::test {
namespace {

// 5080 by 2540 hundredths of a millimetre are 2 by 1 inches, the same size as 192 by 96 pixels at
// 96 per inch.
bool WriteMetafile(const CString& path, COLORREF color)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, path, CRect(0, 0, 5080, 2540), L"Test");
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(CBrush(color));
    // The y axis points up in MM_HIMETRIC, so the height is negative to fill downwards from the
    // origin.
    dc.PatBlt(0, 0, 5080, -2540);
    return bool(dc.CloseEnhanced());
}

} // namespace

CString WritePicture(const std::filesystem::path& folder, const TestPicture& picture)
{
    // The name ends in EMF whatever the format, so a reader has to go by the content. A second
    // call in the same folder overwrites the file.
    const CString path = FromUtf8((folder / "IMAGE01.EMF").string());
    CBitmap bitmap;
    bitmap.CreateBitmap(192, 96, picture.color);
    EXPECT_TRUE(picture.format == PictureFormat::Metafile ? WriteMetafile(path, picture.color)
                : picture.format == PictureFormat::Png    ? bitmap.SavePng(path)
                : picture.format == PictureFormat::Jpeg   ? bitmap.SaveJpeg(path, 95)
                                                          : bitmap.SaveBmp(path));
    return path;
}

CBitmap PrintFirstPage(const std::filesystem::path& file)
{
    // An A4 page at 96 pixels per inch, so positions can be compared with picture sizes directly.
    return RenderPdfPage(ConvertWithLibreOffice(file, "pdf"), 1, CSize(793, 1122));
}

CRect FindColor(const CBitmap& page, COLORREF color)
{
    // Comparing the top three bits of each channel tolerates small shifts from JPEG or rendering:
    // 230 and 255 match, 223 and 224 do not.
    constexpr COLORREF kHighBits = 0xE0E0E0;
    CBitmap mask;
    mask.CreateBitmap(page.Width(), page.Height(), RGB(255, 255, 255));
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            if ((page.GetPixel(x, y) & kHighBits) == (color & kHighBits))
                mask.SetPixel(x, y, 0);
        }
    }
    // Matching pixels were painted black on white, so the ink box encloses all of them, stray ones
    // included.
    return InkBox(mask);
}

} // namespace zyr::test
