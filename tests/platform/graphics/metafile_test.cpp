// The records of enhanced metafiles.

#include "graphics/metafile.h"
#include "platform/graphics/file_fields.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

using namespace zyr::test;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

enum RecordType {
    Polygon = 3,
    Polyline = 4,
    End = 14,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    FillPath = 62,
    StrokeAndFillPath = 63,
    CreateFont = 82,
    TextOut = 84,
    ExtCreatePen = 95,
};

constexpr std::uint32_t kStockNullBrush = 0x80000005;
constexpr std::uint32_t kStockNullPen = 0x80000008;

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

/// Plays the object records as a reader keeps its table of handles: an object is made in a free entry of the table
/// that the header declares, only what exists is selected, and nothing is deleted while it is selected. Gives the
/// handles in the order they are selected.
std::vector<std::uint32_t> CheckedSelections(const zyr::Metafile& metafile)
{
    enum Kind { Pen, Brush, Font };
    const auto stockKind = [](std::uint32_t index) { return index <= 5 ? Brush : index <= 8 ? Pen : Font; };
    const std::string bytes(metafile.Bytes().begin(), metafile.Bytes().end());
    const std::uint32_t tableSize = Field(bytes, 56) & 0xFFFF;

    std::map<std::uint32_t, Kind> made;
    std::map<Kind, std::uint32_t> selected;
    std::vector<std::uint32_t> selections;
    for (std::size_t offset = 0; offset < bytes.size(); offset += Field(bytes, offset + 4)) {
        const int type = Field(bytes, offset);
        const auto handle = static_cast<std::uint32_t>(Field(bytes, offset + 8));
        if (type == CreatePen || type == CreateBrush || type == CreateFont) {
            EXPECT_TRUE(handle > 0 && handle < tableSize) << handle;
            EXPECT_FALSE(made.contains(handle)) << handle;
            made[handle] = type == CreatePen ? Pen : type == CreateBrush ? Brush : Font;
        } else if (type == SelectObject) {
            selections.push_back(handle);
            if (handle & 0x80000000) {
                selected[stockKind(handle & 0x7FFFFFFF)] = handle;
                continue;
            }
            EXPECT_TRUE(made.contains(handle)) << handle;
            if (made.contains(handle))
                selected[made[handle]] = handle;
        } else if (type == DeleteObject) {
            EXPECT_TRUE(made.contains(handle)) << handle;
            EXPECT_NE(selected[made[handle]], handle) << "deleted while selected";
            made.erase(handle);
        }
    }
    return selections;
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
    dc.SelectObject(CPen(PS_DASH, 1, RGB(200, 0, 0)));
    dc.LineTo(INT_MAX, 0);

    const zyr::Metafile metafile = dc.CloseEnhanced();
    const auto dashes = Records(metafile, Polyline);
    EXPECT_LT(dashes.size(), 10u);
    // 24 to 42 ninety-sixths of an inch: the hairline of 18 is thinner than a screen pixel, so its ends are kept
    EXPECT_THAT(Fields(dashes.at(1), 28, 4), ElementsAre(635, 0, 1111, 0));
    EXPECT_THAT(Fields(Records(metafile, CreatePen).at(0), 8, 5), ElementsAre(1, PS_SOLID, 18, 0, 200));
    EXPECT_THAT(Records(metafile, ExtCreatePen), testing::IsEmpty());

    dc.CreateEnhanced(nullptr, {0, 0, INT_MAX, 100});
    dc.SelectObject(CPen(PS_DOT, 1, 0));
    dc.LineTo(INT_MAX, 0);
    EXPECT_EQ(Records(dc.CloseEnhanced(), Polyline).size(), 1u);
}

// A screen pixel is 25.4 / 96 = 0.265 mm and a pixel of the metafile 0.35 mm: 0.45 mm is two of the first, so the pen
// is solid as in a bitmap, although it is only one of the second. A solid line is one polyline; dashes are many, or
// filled once they are wider than two hairlines.
TEST(Metafile, PlainPenIsDashedOnlyUpToOneScreenPixel)
{
    const struct {
        int width;
        bool isSolid;
    } cases[] = {{26, false}, {39, false}, {45, true}, {53, true}};
    for (const auto& [width, isSolid] : cases) {
        CMetaFileDC dc;
        dc.CreateEnhanced(nullptr, {0, 0, 2540, 2540});
        dc.SetMapMode(MM_HIMETRIC);
        dc.SelectObject(CPen(PS_DASHDOT, width, 0));
        dc.LineTo(2000, 0);
        EXPECT_EQ(Records(dc.CloseEnhanced(), Polyline).size() == 1, isSolid) << width;
    }
}

TEST(Metafile, FlatEndedLinesKeepTheirEndsWithPlainPensAndFills)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 5000, 5000});
    dc.SetMapMode(MM_HIMETRIC);
    CPen pixel, thin, wide;
    pixel.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 24, RGB(0, 200, 0));
    thin.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 34, RGB(0, 200, 0));
    wide.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 100, RGB(0, 0, 200));
    dc.SelectObject(pixel);
    dc.Polyline({{{1000, -300}, {3000, -300}}});
    dc.SelectObject(thin);
    dc.Polyline({{{1000, -500}, {3000, -500}}});
    dc.SelectObject(wide);
    dc.Polyline({{{1000, -1000}, {3000, -1000}, {3000, -2000}}});
    const zyr::Metafile metafile = dc.CloseEnhanced();

    // Thin lines have plain pens. One no wider than a screen pixel, 26.5 units, keeps its ends, which a screen draws
    // without round ends; the round ends of a wider one reach the ends of the line.
    const auto pens = Records(metafile, CreatePen);
    EXPECT_THAT(Fields(pens.at(0), 8, 5), ElementsAre(1, PS_SOLID, 24, 0, 200 << 8));
    EXPECT_THAT(Fields(pens.at(1), 8, 5), ElementsAre(2, PS_SOLID, 34, 0, 200 << 8));
    const auto lines = Records(metafile, Polyline);
    EXPECT_THAT(Fields(lines.at(0), 24, 5), ElementsAre(2, 1000, 300, 3000, 300));
    EXPECT_THAT(Fields(lines.at(1), 24, 5), ElementsAre(2, 1017, 500, 2983, 500));
    // The wide one: a rectangle for each leg, 50 to either side, and a disc at the corner
    EXPECT_THAT(Fields(Records(metafile, CreateBrush).at(0), 12, 2), ElementsAre(BS_SOLID, 200 << 16));
    const auto legs = Records(metafile, Polygon);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_THAT(Fields(legs[0], 24, 9), ElementsAre(4, 1000, 950, 3000, 950, 3000, 1050, 1000, 1050));
    EXPECT_THAT(Fields(legs[1], 24, 9), ElementsAre(4, 3050, 1000, 3050, 2000, 2950, 2000, 2950, 1000));
    const auto corners = Records(metafile, FillPath);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_THAT(Fields(corners[0], 8, 4), ElementsAre(2950, 950, 3050, 1050));
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_THAT(Records(metafile, ExtCreatePen), testing::IsEmpty());
    EXPECT_THAT(CheckedSelections(metafile), ElementsAre(1, 2, kStockNullPen, 3));
}

// Dashes on the chords of a curve begin and end with pieces of any length, and some with a piece of none.
TEST(Metafile, ThinFlatEndsAreDrawnBackAlongTheLineAcrossShortPieces)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 5000, 5000});
    dc.SetMapMode(MM_HIMETRIC);
    CPen pen;
    pen.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 34, 0); // wider than a screen pixel
    dc.SelectObject(pen);
    dc.Polyline({{{1000, -500}, {1004, -500}, {1008, -500}, {3000, -500}, {3000, -500}}});
    dc.Polyline({{{1000, -1000}, {1004, -1000}, {1010, -1000}}});
    const auto lines = Records(dc.CloseEnhanced(), Polyline);
    ASSERT_EQ(lines.size(), 2u);

    // 17 along the line at either end: past the pieces of 4 and 4 to 1017, and past the piece of none to 2983
    EXPECT_THAT(Fields(lines[0], 24, 5), ElementsAre(2, 1017, 500, 2983, 500));
    // A line of 10 shrinks to a dot at its middle, whatever its pieces
    EXPECT_THAT(Fields(lines[1], 24, 5), ElementsAre(2, 1005, 1000, 1005, 1000));
}

TEST(Metafile, FlatEndedArcsBecomeChordsThatKeepTheirEnds)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 5000, 5000});
    dc.SetMapMode(MM_HIMETRIC);
    CPen pen;
    pen.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 30, 0);
    dc.SelectObject(pen);
    dc.MoveTo(3000, -2000);
    dc.AngleArc(2000, -2000, 1000, 0, 90);
    const zyr::Metafile metafile = dc.CloseEnhanced();

    EXPECT_THAT(Records(metafile, 2), testing::IsEmpty()); // no Béziers
    const std::string chords = Records(metafile, Polyline).back();
    // The quarter circle bends its controls by 230 of 35 units a pixel, which takes 15 chords of 6 degrees to follow
    // within a twentieth of a pixel. Each end is drawn back by 15 along its chord, which turns by 3 degrees: by
    // 15 sin 3° = 0.8 and 15 cos 3° = 15.0.
    const int count = Field(chords, 24);
    ASSERT_EQ(count, 16);
    EXPECT_THAT(Fields(chords, 28, 2), ElementsAre(2999, 2015));
    EXPECT_THAT(Fields(chords, 28 + 8 * 15, 2), ElementsAre(2015, 2999));
    for (int i = 1; i < 15; ++i) {
        const std::vector<int> point = Fields(chords, 28 + 8 * i, 2);
        EXPECT_NEAR(std::hypot(point[0] - 2000, point[1] - 2000), 1000, 1) << i;
    }
}

TEST(Metafile, StrokedBoxesGoInByHalfAPixelOrHalfTheirPen)
{
    // Pixels are 35 units, so the outline goes in by 17.5 units. A pen of 0.01 inch, 25.4 units, is thinner than a
    // pixel and goes in by half its width, and so does the thinnest line of 18 units. Outlines are never rounded up.
    struct Case {
        int mode;
        int penWidth;
        CRect box;
        std::vector<int> outline;
    };
    const Case cases[] = {
        {MM_TEXT, 1, {10, 10, 30, 20}, {367, 367, 1032, 682}},
        {MM_LOENGLISH, 1, {10, -10, 30, -20}, {266, 266, 749, 495}},
        {MM_HIMETRIC, 0, {1000, -1000, 3000, -2000}, {1009, 1009, 2991, 1991}},
    };
    for (const Case& test : cases) {
        CMetaFileDC dc;
        dc.CreateEnhanced(nullptr, {0, 0, 5000, 5000});
        dc.SetMapMode(test.mode);
        dc.SelectObject(CPen(PS_SOLID, test.penWidth, 0));
        dc.Rectangle(test.box.left, test.box.top, test.box.right, test.box.bottom);
        dc.Ellipse(test.box.left, test.box.top, test.box.right, test.box.bottom);
        const zyr::Metafile metafile = dc.CloseEnhanced();
        EXPECT_EQ(Fields(Records(metafile, Polygon).at(0), 8, 4), test.outline) << test.mode;
        EXPECT_EQ(Fields(Records(metafile, StrokeAndFillPath).at(0), 8, 4), test.outline) << test.mode;
    }
}

// Played at one pixel for each hundredth of an inch, 25.4 units, a GDI player lights the pixel whose centre is nearest
// to each place. The middle of an outline one pixel wide lies half way between two centres, and must land on the first
// and last pixel of its box, where Rectangle draws it on a bitmap, so that abutting boxes show two outlines side by
// side and nothing between them. The shared edges fall on every fifth of a unit. A polygon at whole coordinates keeps
// the nearest unit, which leaves its edges on the pixel centres where they lie.
TEST(Metafile, OutlinesOnePixelWideLandOnTheEdgePixelsOfTheirBoxes)
{
    const int edges[] = {10, 21, 32, 43, 54, 65};
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 2540, 2540});
    dc.SetMapMode(MM_LOENGLISH);
    dc.SelectObject(CPen(PS_SOLID, 1, 0));
    for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
        dc.Rectangle(edges[i], -edges[i], edges[i + 1], -edges[i + 1]);
        dc.Ellipse(edges[i], -edges[i], edges[i + 1], -edges[i + 1]);
    }
    const CPoint triangle[] = {{7, -7}, {17, -7}, {7, -17}};
    dc.Polygon(triangle);
    const zyr::Metafile metafile = dc.CloseEnhanced();

    std::set<long> columns, rows;
    const auto addPlaces = [&](const std::string& record, std::size_t offset, int count) {
        for (int i = 0; i < count; ++i) {
            columns.insert(std::lround(Field(record, offset + 8 * i) / 25.4));
            rows.insert(std::lround(Field(record, offset + 4 + 8 * i) / 25.4));
        }
    };
    const std::vector<std::string> polygons = Records(metafile, Polygon);
    ASSERT_EQ(polygons.size(), std::size(edges));
    for (std::size_t i = 0; i + 1 < polygons.size(); ++i)
        addPlaces(polygons[i], 28, 4);
    for (const std::string& ellipse : Records(metafile, StrokeAndFillPath))
        addPlaces(ellipse, 8, 2);
    EXPECT_THAT(columns, ElementsAre(10, 20, 21, 31, 32, 42, 43, 53, 54, 64));
    EXPECT_EQ(rows, columns);
    EXPECT_EQ(Fields(polygons.back(), 28, 6), (std::vector<int>{178, 178, 432, 178, 178, 432}));
}

TEST(Metafile, NoPenAndNoBrushAreStockObjects)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, {0, 0, 5000, 5000});
    for (const COLORREF fill : {RGB(0, 200, 0), RGB(0, 0, 200)}) {
        dc.SelectObject(CPen(PS_NULL, 0, 0));
        dc.SelectObject(CBrush(fill));
        dc.Rectangle(10, 10, 50, 50);
        dc.SelectObject(CPen(PS_SOLID, 1, 0));
        dc.SelectObject(CBrush::Hollow());
        dc.Rectangle(20, 20, 60, 60);
    }
    const zyr::Metafile metafile = dc.CloseEnhanced();

    // Each object made is deleted once the stock one has taken its place, so the two handles of a slot suffice.
    EXPECT_THAT(CheckedSelections(metafile),
                ElementsAre(kStockNullPen, 3, 1, kStockNullBrush, kStockNullPen, 3, 1, kStockNullBrush));
    std::vector<int> deleted;
    for (const std::string& record : Records(metafile, DeleteObject))
        deleted.push_back(Field(record, 8));
    EXPECT_THAT(deleted, ElementsAre(3, 1, 3));
    EXPECT_EQ(Records(metafile, CreateBrush).size(), 2u);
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

TEST(Metafile, ALongTextKeepsTheAdvanceOfEachCharacter)
{
    // Far longer than a line that is laid out at once, with runs of three faces and both directions.
    const CString word = L"Wall אב 철근 ";
    std::wstring note;
    for (int i = 0; i < 1'000; ++i)
        note += word.View();
    const auto spacing = [](const CString& text) {
        CMetaFileDC dc;
        dc.CreateEnhanced(nullptr, {0, 0, 9000, 9000});
        dc.SetMapMode(MM_HIMETRIC);
        dc.SelectObject(CFont({.lfHeight = 2288}));
        dc.TextOutW(0, 0, text);
        const std::string record = Records(dc.CloseEnhanced(), TextOut).at(0);
        return Fields(record, Field(record, 72), text.GetLength());
    };

    const std::vector<int> once = spacing(word);
    const std::vector<int> all = spacing(note);
    for (std::size_t i = 0; i < all.size(); ++i)
        ASSERT_NEAR(all[i], once[i % once.size()], 1) << i; // the advances are rounded so that no error adds up
}

TEST(Metafile, FailureToCreateOrWriteIsReportedAndLeavesTheEarlierFileWhole)
{
    const ScratchFolder folder;
    CMetaFileDC dc;
    EXPECT_FALSE(dc.CreateEnhanced(nullptr, Wide(folder / "missing/a.emf"), {0, 0, 10, 10}, L""));
    dc.Ellipse(0, 0, 5, 5);
    dc.TextOutW(0, 0, L"lost");
    EXPECT_FALSE(dc.CloseEnhanced());

    std::ofstream(folder / "a.emf") << "earlier";
    {
        const FullDisk disk;
        EXPECT_TRUE(dc.CreateEnhanced(nullptr, Wide(folder / "a.emf"), {0, 0, 10, 10}, L""));
        EXPECT_FALSE(dc.CloseEnhanced());
    }
    EXPECT_EQ(ReadFile(folder / "a.emf"), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
