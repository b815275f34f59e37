// Loading of enhanced metafiles, and converting of Windows and placeable ones.

#include "file_fields.h"
#include "graphics/metafile.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace zyr::test {
namespace {

using Words = std::vector<int>;

// Writes the low byte of each word first and keeps only 16 bits, so -1 becomes FF FF.
std::string BytesOf(const Words& words)
{
    std::string bytes;
    for (const int word : words)
        bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
    return bytes;
}

/// Each record is its type followed by its fields.
std::string WindowsMetafile(const std::vector<Words>& records)
{
    // The size of a record is counted in words and includes its own two words, so a record of a
    // type alone, such as {0x001E}, has size 3. The last record has no fields and type 0.
    std::string body;
    for (const Words& record : records)
        body += BytesOf({static_cast<int>(record.size()) + 2, 0}) + BytesOf(record);
    body += BytesOf({3, 0, 0});
    // The size in the header is also in words: 9 for the header itself plus half the bytes of the
    // body.
    return BytesOf({1, 9, 0x300, 9 + static_cast<int>(body.size()) / 2, 0, 4, 30, 0, 0}) + body;
}

/// Of the box (10, 20) to (110, 70).
std::string PlaceableHeader(int unitsPerInch)
{
    return BytesOf({0xCDD7, 0x9AC6, 0, 10, 20, 110, 70, unitsPerInch, 0, 0, 0});
}

// Fields stand in the reverse order of the drawing calls, y before x: the rectangle 40, 50, 25, 15
// is Rectangle(15, 25, 50, 40). A new object takes the lowest free place, so the brush gets place
// 0 once the palette is freed, and the font gets 2. The window records must stay the first two,
// because a test cuts them off.
const std::vector<Words> kPicture = {
    {0x020B, 20, 10},                                            // window origin
    {0x020C, 50, 100},                                           // window extent
    {0x00F7, 0x300, 0},                                          // object 0: a palette
    {0x02FA, PS_SOLID, 2, 0, 0x00FF, 0},                         // object 1: a red pen
    {0x01F0, 0},                                                 // frees place 0
    {0x02FC, BS_SOLID, 0, 0xFF, 0},                              // object 0: a blue brush
    {0x02FB, -8, 0, 0, 0, 700, 1, 0, 0, 0, 0x7241, 0x6169, 'l'}, // object 2: bold italic Arial
    {0x001E},                                                    // saves the state
    {0x012D, 1},
    {0x012D, 0},
    {0x041B, 40, 50, 25, 15},            // rectangle
    {0x0418, 60, 100, 30, 60},           // ellipse
    {0x0324, 3, 20, 50, 40, 50, 30, 65}, // polygon
    {0x0127, -1},                        // restores the state
    {0x0214, 22, 12},                    // move
    {0x0213, 68, 108},                   // line
    {0x0325, 2, 12, 68, 108, 22},        // polyline
    {0x0104, 13},                        // one that is left out
    {0x012D, 2},
    {0x0209, 0x8000, 0}, // green text
    {0x0102, TRANSPARENT},
    {0x0521, 3, 0x3143, 0xB2, 45, 55},       // text
    {0x0A32, 55, 65, 1, 2, 0, 0, 0, 0, 'x'}, // text with a rectangle
};

/// The same picture, 70 x 35 mm.
Metafile DrawnPicture()
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, CRect(0, 0, 7000, 3500));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(10, 20);
    dc.SetWindowExt(100, 50);
    dc.SetViewportExt(200, 100);
    {
        // The end of this scope matches the record that restores the state: what follows uses the
        // default pen and brush again.
        const Selection pen(dc, CPen(PS_SOLID, 2, RGB(255, 0, 0)));
        const Selection brush(dc, CBrush(RGB(0, 0, 255)));
        dc.Rectangle(15, 25, 50, 40);
        dc.Ellipse(60, 30, 100, 60);
        dc.Polygon(std::vector<CPoint>{{20, 50}, {40, 50}, {30, 65}});
    }
    // A move and the line after it come out as one polyline of two points, so that is what must be
    // drawn here for the bytes to agree.
    dc.Polyline(std::vector<CPoint>{{12, 22}, {108, 68}});
    dc.Polyline(std::vector<CPoint>{{12, 68}, {108, 22}});
    dc.SelectObject(CFont({.lfHeight = -8, .lfWeight = FW_BOLD, .lfItalic = true, .lfFaceName = L"Arial"}));
    dc.SetTextColor(RGB(0, 128, 0));
    dc.SetBkMode(TRANSPARENT);
    // The words 0x3143 and 0xB2 hold the characters "C", "1" and "²", low byte first.
    dc.TextOutW(55, 45, L"C1²");
    dc.TextOutW(65, 55, L"x");
    return dc.CloseEnhanced();
}

std::string EnhancedMetafile()
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, CRect(1, 2, 3000, 4000), L"기둥");
    dc.Rectangle(5, 5, 50, 50);
    const Metafile metafile = dc.CloseEnhanced();
    return {metafile.Bytes().begin(), metafile.Bytes().end()};
}

class MetafileLoading : public testing::Test {
protected:
    // There is only one file, replaced at each call, so a path must be loaded before FileOf is
    // called again.
    CString FileOf(const std::string& bytes) const
    {
        std::filesystem::remove(folder / "picture");
        std::ofstream(folder / "picture", std::ios::binary) << bytes;
        return Wide(folder / "picture");
    }

    /// How many of the three loaders accept the bytes.
    int Accepted(const std::string& bytes) const
    {
        // The formats exclude each other: a sound file should count 1 and a broken one 0. The
        // Windows loader is also given a size, as its format does not carry one.
        const CString path = FileOf(bytes);
        return bool(LoadEnhancedMetafile(path)) + bool(LoadWindowsMetafile(path, {1000, 1000})) +
               bool(LoadPlaceableMetafile(path));
    }

    ScratchFolder folder;
};

TEST_F(MetafileLoading, AnEnhancedMetafileIsReadAsItIs)
{
    const std::string bytes = EnhancedMetafile();
    const Metafile loaded = LoadEnhancedMetafile(FileOf(bytes));
    EXPECT_EQ(std::string(loaded.Bytes().begin(), loaded.Bytes().end()), bytes);
    EXPECT_EQ(loaded.Header().frame, CRect(1, 2, 3000, 4000));
    EXPECT_EQ(loaded.Header().description, L"기둥");
    // In the header of an enhanced metafile the number of records is at byte 52.
    EXPECT_EQ(loaded.Header().recordCount, static_cast<std::uint32_t>(Field(bytes, 52)));
    EXPECT_FALSE(LoadEnhancedMetafile(Wide(folder / "missing")));
    // A folder can be found under its path but is refused like a missing file.
    EXPECT_FALSE(LoadEnhancedMetafile(Wide(folder.Path())));
}

TEST_F(MetafileLoading, AWindowsMetafileGivesThePictureOfItsRecords)
{
    // The comparison is byte for byte, so each call in DrawnPicture has to be in the same order
    // and of the same kind as what the loader makes of the records.
    EXPECT_EQ(LoadWindowsMetafile(FileOf(WindowsMetafile(kPicture)), {7000, 3500}).Bytes(), DrawnPicture().Bytes());
}

TEST_F(MetafileLoading, APlaceableHeaderGivesTheSizeAndTheFirstWindow)
{
    // Both window records are left out; the box of the header, from (10, 20) with a size of 100 by
    // 50, has to supply the same window.
    const std::string withoutWindow = WindowsMetafile({kPicture.begin() + 2, kPicture.end()});
    const Metafile placed = LoadPlaceableMetafile(FileOf(PlaceableHeader(72) + withoutWindow));
    // 100 units at 72 per inch are 100 * 2540 / 72 = 3527.8 hundredths of a millimetre, cut to
    // 3527; the height of 50 gives 1763 in the same way.
    EXPECT_EQ(placed.Header().frame, CRect(0, 0, 3527, 1763));
    EXPECT_EQ(placed.Bytes(), LoadWindowsMetafile(FileOf(WindowsMetafile(kPicture)), {3527, 1763}).Bytes());
    // Zero units per inch give no size, so the file is refused instead of dividing by zero.
    EXPECT_EQ(Accepted(PlaceableHeader(0) + withoutWindow), 0);
}

TEST_F(MetafileLoading, TextIsReadInTheCharacterSetOfItsFont)
{
    // The same bytes mean different letters in each set. In the last case FF starts no character
    // and B1 lacks its second byte at the end, so each gives U+FFFD while the "A" and "B" between
    // them survive.
    const std::tuple<int, Words, std::u16string> cases[] = {
        {0, {0x4180, 0x4397}, u"€A—C"},   {161, {0x50D6, 0xF16E}, u"ΦPnρ"},           {129, {0xE2B1, 0xD5B5}, u"기둥"},
        {163, {0x6261, 0x6163}, u"abca"}, {129, {0x41FF, 0xB142}, u"\uFFFDAB\uFFFD"},
    };
    for (const auto& [characterSet, text, expected] : cases) {
        // The character set is the high byte of its word, hence the shift by 8. The font must be
        // selected before the text for its set to apply.
        const std::string file = WindowsMetafile({{0x02FB, -8, 0, 0, 0, 400, 0, characterSet << 8, 0, 0, 0},
                                                  {0x012D, 0},
                                                  {0x0521, 4, text[0], text[1], 5, 5}});
        const Metafile loaded = LoadWindowsMetafile(FileOf(file), {1000, 1000});
        const std::string bytes(loaded.Bytes().begin(), loaded.Bytes().end());
        // The expected text is searched for as UTF-16 with the low byte first, the form in which
        // the enhanced metafile holds it.
        EXPECT_NE(bytes.find(BytesOf({expected.begin(), expected.end()})), bytes.npos) << characterSet;
    }
}

TEST_F(MetafileLoading, ARecordShorterThanItsFieldsIsRefused)
{
    // The stated sizes agree with the records, so only the check against the fields can refuse
    // them. The polygon, for one, announces 3 points, which need 6 numbers, but brings 4.
    for (const Words& record :
         {Words{0x0213, 5}, {0x0324, 3, 1, 2, 3, 4}, {0x0521, 40, 'a', 1, 2}, {0x0538, 2, 1, 1, 5, 5}})
        EXPECT_EQ(Accepted(WindowsMetafile({record})), 0) << record[0];
}

TEST_F(MetafileLoading, FuzzedFilesAreLoadedOrRefused)
{
    std::vector<Words> records = kPicture;
    // Adds a mapping mode and two polygons in one record, kinds that kPicture lacks, just before
    // the rectangle and after the pen and brush are selected.
    records.insert(records.begin() + 10,
                   {{0x0103, MM_ISOTROPIC}, {0x0538, 2, 3, 3, 0, 0, 90, 0, 0, 90, 9, 9, 30, 9, 9, 30}});
    // The fixed seed gives the same changes in each run, so a failure can be repeated.
    std::mt19937 random(2024);
    for (const std::string& sound :
         {EnhancedMetafile(), WindowsMetafile(records), PlaceableHeader(96) + WindowsMetafile(records)}) {
        ASSERT_EQ(Accepted(sound), 1);
        // Each proper beginning of a sound file must be refused by all three loaders, down to the
        // empty one.
        for (std::size_t length = 0; length < sound.size(); ++length)
            ASSERT_EQ(Accepted(sound.substr(0, length)), 0) << length;

        for (int run = 0; run < 1500; ++run) {
            std::string mutated = sound;
            // Changes one to four bytes. Odd runs put in random values, even runs the edge values
            // 00, 7F, 80 and FF, which are likely to upset sizes and signs.
            for (auto count = 1 + random() % 4; count > 0; --count)
                mutated[random() % mutated.size()] =
                    static_cast<char>(run % 2 ? random() : "\0\x7F\x80\xFF"[random() % 4]);
            // A change may be harmless, so 0 and 1 are both fine; what matters is that the loaders
            // come back at all and that no two accept the same bytes.
            ASSERT_LE(Accepted(mutated), 1);
        }
    }
}

} // namespace
} // namespace zyr::test
