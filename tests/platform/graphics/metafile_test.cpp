// The records of enhanced metafiles.

#include "graphics/metafile.h"
#include "platform/graphics/file_fields.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <climits>

using namespace zyr::test;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

enum RecordType { Polyline = 4, End = 14, CreatePen = 38, CreateFont = 82, TextOut = 84 };

std::vector<std::string> Records(const zyr::Metafile& metafile, int type)
{
    const std::string bytes(metafile.Bytes().begin(), metafile.Bytes().end());
    std::vector<std::string> records;
    std::uint32_t count = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += Field(bytes, offset + 4), ++count) {
        EXPECT_EQ(Field(bytes, offset + 4) % 4, 0);
        if (Field(bytes, offset) == type)
            records.push_back(bytes.substr(offset, Field(bytes, offset + 4)));
    }
    EXPECT_EQ(count, metafile.Header().recordCount);
    return records;
}

std::vector<int> Fields(const std::string& record, std::size_t offset, std::size_t count)
{
    std::vector<int> fields;
    for (std::size_t i = 0; i < count; ++i)
        fields.push_back(Field(record, offset + 4 * i));
    return fields;
}

TEST(Metafile, EmptyOneHasItsFrameAndDescription)
{
    const ScratchFolder folder;
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, Wide(folder.Path()) + L"\\a.emf", {-100, 0, 300, -200}, L"App"));
    const zyr::Metafile metafile = dc.CloseEnhanced();

    const std::string file = ReadFile(folder / "a.emf");
    EXPECT_EQ(file, std::string(metafile.Bytes().begin(), metafile.Bytes().end()));
    EXPECT_THAT(Fields(file, 24, 4), ElementsAre(-100, -200, 300, 0));
    EXPECT_EQ(file.substr(40, 4), " EMF");
    EXPECT_THAT(Fields(file, 48, 2), ElementsAre(file.size(), metafile.Header().recordCount));
    EXPECT_EQ(file.substr(Field(file, 64), 2 * Field(file, 60)), "A\0p\0p\0\0\0\0\0"s);
    EXPECT_THAT(Records(metafile, End), ElementsAre(file.substr(file.size() - 20)));
}

TEST(Metafile, PixelsAre35UnitsYetOtherModesKeepEveryUnit)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 5000, 5000});
    dc.SelectObject(CPen(PS_SOLID, 1, 0));
    dc.Polyline({{{1, 2}, {10, 20}}});
    dc.SetMapMode(MM_HIMETRIC);
    dc.Polyline({{{1, -2}, {1234, -4321}}});
    const zyr::Metafile metafile = dc.CloseEnhanced();

    const auto lines = Records(metafile, Polyline);
    EXPECT_THAT(Fields(lines.at(0), 28, 4), ElementsAre(35, 70, 350, 700));
    EXPECT_THAT(Fields(lines.at(1), 28, 4), ElementsAre(1, 2, 1234, 4321));
    const auto pens = Records(metafile, CreatePen);
    EXPECT_EQ(Field(pens.at(0), 16), 35);
    EXPECT_EQ(Field(pens.at(1), 16), 18); // the thinnest line
}

TEST(Metafile, DashesAreSegmentsAndStopNearTheFrame)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 2540, 2540});
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(CPen(PS_DASH, 1, 0));
    dc.LineTo(INT_MAX, 0);

    const auto dashes = Records(dc.CloseEnhanced(), Polyline);
    EXPECT_LT(dashes.size(), 10u);
    EXPECT_THAT(Fields(dashes.at(1), 28, 4), ElementsAre(635, 0, 1111, 0)); // 24 to 42 ninety-sixths of an inch

    dc.CreateEnhanced(nullptr, {0, 0, INT_MAX, 100});
    dc.SelectObject(CPen(PS_DOT, 1, 0));
    dc.LineTo(INT_MAX, 0);
    EXPECT_EQ(Records(dc.CloseEnhanced(), Polyline).size(), 1u);
}

// In Arial the em is 2048 units, the ascent 1854 and a digit 1139.
TEST(Metafile, TextStandsOnItsBaselineInTheFaceAskedFor)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 9000, 9000});
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(CFont({.lfHeight = 2288, .lfEscapement = -900, .lfFaceName = L"A"}));
    dc.TextOutW(100, -8000, L"1\U0001D6D1");
    const zyr::Metafile metafile = dc.CloseEnhanced();

    const std::string font = Records(metafile, CreateFont).at(0);
    EXPECT_THAT(Fields(font, 12, 3), ElementsAre(-2048, 0, 900));
    EXPECT_EQ(font.substr(40, 4), "A\0\0\0"s);
    const std::string text = Records(metafile, TextOut).at(0);
    EXPECT_THAT(Fields(text, 36, 3), ElementsAre(1954, 8000, 3));
    EXPECT_EQ(text.substr(Field(text, 48), 6), "1\0\x35\xD8\xD1\xDE"s);
    EXPECT_THAT(Fields(text, Field(text, 72), 3), ElementsAre(1139, testing::Gt(0), 0));
}

TEST(Metafile, FailureToCreateOrWriteIsReported)
{
    const ScratchFolder folder;
    CMetaFileDC dc;
    EXPECT_FALSE(dc.CreateEnhanced(nullptr, Wide(folder / "missing/a.emf"), {0, 0, 10, 10}, L""));
    dc.Ellipse(0, 0, 5, 5);
    dc.TextOutW(0, 0, L"lost");
    EXPECT_FALSE(dc.CloseEnhanced());

    EXPECT_TRUE(dc.CreateEnhanced(nullptr, L"/dev/full", {0, 0, 10, 10}, L""));
    EXPECT_FALSE(dc.CloseEnhanced());
}

} // namespace
