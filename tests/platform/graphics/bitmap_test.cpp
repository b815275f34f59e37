// Bitmaps and their files.

#include "graphics/bitmap.h"
#include "platform/graphics/file_fields.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace zyr::test;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The one coloured pixel is at the bottom left and has three different parts, so a swapped row
// order or colour order shows up at once.
class BitmapFile : public testing::Test {
protected:
    BitmapFile()
    {
        m_bitmap.CreateBitmap(3, 2, RGB(255, 255, 255));
        m_bitmap.SetPixel(0, 1, RGB(1, 2, 3));
    }

    // A failed save gives an empty string, which then fails the size check of the caller.
    std::string SavedBmp() const { return m_bitmap.SaveBmp(Wide(m_file)) ? ReadFile(m_file) : ""; }

    // Refused bytes give an empty bitmap. The file of an earlier call is overwritten.
    CBitmap Loaded(const std::string& bytes) const
    {
        std::ofstream(m_file, std::ios::binary) << bytes;
        CBitmap loaded;
        return loaded.LoadBmp(Wide(m_file)) ? loaded : CBitmap();
    }

    ScratchFolder m_folder;
    // Members are initialised in the order of their declaration, so m_folder has to stand before
    // m_file.
    std::filesystem::path m_file = m_folder / "picture";
    CBitmap m_bitmap;
};

TEST_F(BitmapFile, BmpHas32BitRowsFromTheBottom)
{
    const std::string bytes = SavedBmp();
    // The headers take 14 + 40 bytes, and each of the 6 pixels takes 4.
    ASSERT_EQ(bytes.size(), 54u + 4 * 3 * 2);
    EXPECT_THAT(bytes, StartsWith("BM"));
    // The field at 26 joins two 16-bit values, 1 plane and 32 bits per pixel. The pixel at 54
    // comes from the bottom row and has blue in its low byte, hence 0x010203 for RGB(1, 2, 3).
    const std::pair<int, int> fields[] = {{2, 78}, {10, 54}, {14, 40},      {18, 3}, {22, 2}, {26, 32 << 16 | 1},
                                          {30, 0}, {34, 24}, {54, 0x010203}};
    for (const auto& [offset, value] : fields)
        EXPECT_EQ(Field(bytes, offset), value) << offset;
    EXPECT_EQ(Loaded(bytes).GetPixel(0, 1), RGB(1, 2, 3));
}

TEST_F(BitmapFile, LoadsPadded24BitRowsFromTheTop)
{
    // A height of -2 means that the rows run from the top. At 24 bits a row has 9 bytes, padded to
    // 12, so the 24 bytes of pixels still fit exactly.
    std::string bytes = SavedBmp().replace(22, 4, "\xFE\xFF\xFF\xFF").replace(28, 1, "\x18");
    // This is the second pixel of the second row, stored as blue, green, red.
    bytes.replace(54 + 12 + 3, 3, "\x09\x08\x07");
    const CBitmap loaded = Loaded(bytes);
    EXPECT_EQ(loaded.GetPixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(loaded.GetPixel(1, 1), RGB(7, 8, 9));
}

TEST_F(BitmapFile, RefusesCutOrCorruptBmp)
{
    const std::string good = SavedBmp();
    // An empty file, headers one byte short, and pixels one byte short.
    for (const std::size_t size : {0, 53, 77})
        EXPECT_TRUE(Loaded(good.substr(0, size)).IsEmpty()) << size;
    // These bytes lie in the signature, the pixel offset, the width (twice), the height, the bit
    // count and the compression.
    for (const int offset : {0, 13, 19, 21, 25, 28, 30})
        EXPECT_TRUE(Loaded(std::string(good).replace(offset, 1, "\x7F")).IsEmpty()) << offset;
}

TEST_F(BitmapFile, SavesPngAndBaselineJpeg)
{
    ASSERT_TRUE(m_bitmap.SavePng(Wide(m_file)));
    // PNG stores the width and then the height, each with its high byte first.
    EXPECT_THAT(ReadFile(m_file), HasSubstr("IHDR\0\0\0\3\0\0\0\2"s));

    ASSERT_TRUE(m_bitmap.SaveJpeg(Wide(m_file), 100));
    EXPECT_THAT(ReadFile(m_file), HasSubstr("\xFF\xC0\0\x11\x08\0\2\0\3"s)); // a baseline frame, 2 high and 3 wide
    EXPECT_THAT(ReadFile(m_file), HasSubstr(std::string(64, '\1')));         // nothing is quantised away
}

TEST_F(BitmapFile, WhatCannotBeSavedLeavesTheEarlierFileWhole)
{
    const auto saves = [this](const CString& path) {
        return std::vector<bool>{m_bitmap.SaveBmp(path), m_bitmap.SavePng(path), m_bitmap.SaveJpeg(path, 90)};
    };
    const std::vector<bool> none(3, false);
    std::ofstream(m_file) << "earlier";
    {
        const FullDisk disk;
        EXPECT_EQ(saves(Wide(m_file)), none);
    }
    // The file alone is read-only; its folder still accepts new files, and yet the picture must
    // not be replaced.
    std::filesystem::permissions(m_file, kReadOnly);
    for (const CString& path : {Wide(m_file), Wide(m_folder / "missing/picture"), WithNul(Wide(m_file), L"2")})
        EXPECT_EQ(saves(path), none) << path;
    EXPECT_EQ(ReadFile(m_file), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);

    // The failed call also drops the former picture, so nothing is left to save and no file may
    // appear.
    EXPECT_FALSE(m_bitmap.CreateBitmap(0, 5));
    EXPECT_EQ(saves(Wide(m_folder / "empty")), none);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "empty"));
}

} // namespace
