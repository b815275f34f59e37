// The drawers' base: canvas, one-call shapes, steel parts, axes and constructions.

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

#include "graphics/recording.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"
#include "support/units.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;

namespace {

using Points = CArray<T_ZYR_POINT>;

// Deriving from the drawer as well lets the tests call its methods and read its members directly.
// The axis keys set here return as the format numbers in the expected strings.
struct Common : testing::Test, CZyrDrawBase_Common {
    void Set_EntityFormat() override { m_nAxisKey = {1, 2, 3, 4, 5}; }

    /// The units added since the last call.
    std::vector<std::string> Added()
    {
        std::vector<std::string> units = Units(*this);
        RemoveDrawData();
        return units;
    }

    RecordingDC dc;
};

TEST_F(Common, CanvasFormsKeepOrLimitWhatTheyDoNotSet)
{
    Set_Canvas({0, 0, 200, 100}, 2, 0, 0, 0, 0, 14, 3, -3, 1, 1, 2, 0, 0, 0.8, L"", 5);
    EXPECT_FALSE(m_painter.Is_EMF());
    EXPECT_EQ(m_nBarMarkSize, 1);
    // The area ratio 0.8 leaves 0.2 of the canvas free, half of it on each side.
    EXPECT_DOUBLE_EQ(m_margins.left, 0.1);
    EXPECT_EQ(LengthText(0.35), L"350");

    Set_Canvas({0, 0, 200, 100}, 1, 0, 0, 0, 0, 14, 7, 8, 3, 4, 0, 1.0, L"", 5);
    EXPECT_TRUE(m_painter.Is_EMF());
    EXPECT_EQ(std::tuple(m_nRebarPosiMode, m_nPenWidth, m_nMarkSize), std::tuple(3, 7, 8));
    // Code 4 turns twelfths into wholes, and codes outside the known ones leave a length as it is.
    EXPECT_DOUBLE_EQ(Cng_UnitLen(4), 1.0 / 12);
    EXPECT_EQ(Cng_UnitLen(5), 1.0);
    EXPECT_EQ(Cng_UnitLen(-1), 1.0);
}

TEST_F(Common, ShorterColourFormsSetTheirOwnRoles)
{
    const auto colors = [this] {
        std::vector<COLORREF> all;
        for (int role = 1; role <= 15; ++role)
            all.push_back(CanvasColor(CanvasRole{role}));
        return all;
    };
    // This form sets roles 1 to 14, and role 15 keeps its blue. The form with ten colours then
    // writes roles 1 to 3 and 8 to 14, the one with six only 1 to 3, 8, 12 and 13, so the numbers
    // left over show which roles each one spares.
    Set_CanvasColor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    Set_CanvasColor(21, 22, 23, 24, 25, 26, 27, 28, 29, 30);
    EXPECT_THAT(colors(), ElementsAre(21, 22, 23, 4, 5, 6, 7, 24, 25, 26, 27, 28, 29, 30, 0xFF0000));
    Set_CanvasColor(41, 42, 43, 44, 45, 46);
    EXPECT_THAT(colors(), ElementsAre(41, 42, 43, 4, 5, 6, 7, 44, 25, 26, 27, 45, 46, 30, 0xFF0000));

    Set_Canvas({.canvas = {10, 20, 110, 70}});
    // Without a context nothing may be painted, and the first fill recorded below belongs to the
    // next call.
    EraseBkgnd(nullptr);
    EraseBkgnd(&dc);
    EraseBkgnd(&dc, {0, 0, 30, 40}, true);
    const auto fills = dc.All<page::Rectangle>();
    EXPECT_EQ(std::pair(fills.at(0).box, *fills.at(0).fill), std::pair(page::Box{10, 20, 110, 70}, 41u));
    // The form with its own rectangle fills in white instead of the colour of role 1, and its flag
    // turns y around, so 0 to 40 is recorded as -40 to 0.
    EXPECT_EQ(std::pair(fills.at(1).box, *fills.at(1).fill), std::pair(page::Box{0, -40, 30, 0}, kWhite));
}

TEST_F(Common, RangeLeavesRoomInTextHeightsOrMemberSizes)
{
    Set_Canvas({.canvas = {0, 0, 200, 100}, .textHeight = 10, .areaRatio = 1});
    // The margins count text heights of 10: 20 on the left and 10 above and below leave 180 by 80.
    // The height decides, 40 / 80 = 0.5 units per pixel, and the origin, in the middle of the
    // drawing, lies at (110, 50).
    EXPECT_TRUE(CalcCanvasRange(40, 40, 20, 20, 2, 1, 0, 1, true));
    EXPECT_EQ(std::tuple(m_paperFormat.originX, m_paperFormat.originY, m_paperFormat.scaleX), std::tuple(110, 50, 0.5));
    // Here the margins count member sizes: one height of 50 above the member makes 100 / 100 = 1.
    // The member is centred from 75 to 125 across, and its origin is its upper left corner.
    EXPECT_TRUE(CalcCanvasRange(50, 50, 0, 0, 0, 1, 0, 0, false));
    EXPECT_EQ(std::tuple(m_paperFormat.originX, m_paperFormat.originY, m_paperFormat.scaleX), std::tuple(75, 50, 1.0));
    // A drawing without size and a canvas without size have no scale, and both have to be reported
    // instead of divided by.
    EXPECT_FALSE(CalcCanvasRange(0, 0, 0, 0, 1, 1, 1, 1, true));
    Set_Canvas({});
    EXPECT_FALSE(CalcScaleFactor(0, 1, 1, 0));
}

TEST_F(Common, DiagramBandsRunFromRedToBlue)
{
    T_ZYR_DRAW_FORMAT format{.isLine = false};
    SetEntityFormatForDiagram(format, 100);
    // Four colour ramps of nine steps make 37 bands, each step 255 / 9 = 28.33 cut to a whole
    // number. A rising channel therefore starts with 28, while a falling one ends at 255 - 226 =
    // 29 in band 35.
    const std::pair<int, COLORREF> bands[] = {{0, RGB(255, 0, 0)},   {1, RGB(255, 28, 0)},  {10, RGB(227, 255, 0)},
                                              {19, RGB(0, 255, 28)}, {35, RGB(0, 29, 255)}, {36, RGB(0, 0, 255)}};
    for (const auto& [band, color] : bands)
        EXPECT_EQ(m_drawFormats[m_nDiagramKey[band]].fillColor, color) << band;
    EXPECT_EQ(m_drawFormats[100].lineColor, kBlack);
}

TEST_F(Common, ShapesMakeTheirOwnKindsOfUnit)
{
    DrawLine(Points{{0, 0}, {1, 0}, {1, 1}}, 1);
    DrawHatch({5, 5}, 4, 2, 2);
    DrawDimension({0, 0}, {0, 7.5}, 3);
    DrawDimension({0, 0}, {25, 3}, 3);
    DrawPolyline({{0, 0}, {1, 0}, {1, 1}}, {10, 20}, 4);
    // A path that only goes out and back has two distinct points and gives no polygon, so the list
    // below has a single unit with format 4.
    DrawPolyline({{0, 0}, {1, 0}, {0, 0}}, 4);
    Points vertices;
    DrawPolygon(4, 1, {}, vertices, 5);
    // A polygon without corners adds no unit and also empties the vertices left by the call
    // before.
    DrawPolygon(0, 1, {}, vertices, 5);
    EXPECT_TRUE(vertices.IsEmpty());
    // Each line unit runs from the later point back to the earlier one. The polyline is closed
    // with its first point after the shift by (10, 20), and the regular polygon starts at the top
    // and runs counter-clockwise.
    EXPECT_THAT(Added(), ElementsAre("line 1: (1, 0) (0, 0)", "line 1: (1, 1) (1, 0)", "rect 2: (3, 4) (7, 6)",
                                     "dimension 3: '7.500' (0, 0) (0, 7.5)", "dimension 3: '25' (0, 0) (25, 3)",
                                     "polygon 4: (10, 20) (11, 20) (11, 21) (10, 20)",
                                     "polygon 5: (0, 1) (-1, 0) (0, -1) (1, 0) (0, 1)"));
}

TEST_F(Common, ArcsByThreePointsAndBySegments)
{
    DrawArc({11, 5}, {10, 6}, {9, 5}, 1, false);
    DrawArc({11, 5}, {10, 6}, {9, 5}, 1, true);
    // These three points lie on one line except for rounding, and the next three coincide. Neither
    // set defines a circle, so neither adds a unit.
    DrawArc({0, 0}, {0.1, 0.3}, {0.3, 0.9}, 1, false);
    DrawArc({1, 1}, {1, 1}, {1, 1}, 1, false);
    EXPECT_THAT(Added(), ElementsAre("arc 1: (10, 5) r 1 from 0 by 180", "arc 1: (10, 5) r 1 from -180 by 180"));

    // A quarter circle is cut into 18 pieces of 5 degrees. The last one is stored end first, from
    // (0, 10) back to 10 cos 85 = 0.872 and 10 sin 85 = 9.962.
    DrawArcPolyline({}, 0, 90, 10, 2, 0);
    EXPECT_EQ(UnitOrder(*this), "line 2 x18");
    EXPECT_EQ(Added().back(), "line 2: (0, 10) (0.872, 9.962)");
    // A short span still gets five pieces, here of 2 degrees, while equal angles give one arc unit
    // instead of lines.
    DrawArcPolyline({}, 0, 10, 10, 2, 0);
    DrawArcPolyline({}, 0, 0, 10, 2, 0);
    EXPECT_EQ(UnitOrder(*this), "line 2 x5, arc 2");
}

TEST_F(Common, BreakMarksZigzagAboutTheMiddle)
{
    T_ZYR_POLYLINE_R mark;
    // The two ratios are taken of the length 80: the mark reaches 0.125 * 80 = 10 to each side of
    // the middle along the line and swings out by 0.25 * 80 = 20.
    DrawCuttingLine(0.125, 0.25, {0, 0}, {0, 80}, mark, 0);
    EXPECT_EQ(mark.points, (Points{{0, 30}, {-20, 40}, {20, 40}, {0, 50}}));
    mark = {};
    // A line without length has no direction, so the four points fall together instead of becoming
    // undefined.
    DrawCuttingLine(0.1, 0.2, {3, 4}, {3, 4}, mark, 50);
    EXPECT_EQ(mark.points, (Points{{3, 4}, {3, 4}, {3, 4}, {3, 4}}));
    mark = {};
    // This form takes lengths instead of ratios, 1 along and 2 across about the given centre.
    DrawCuttingLine(99, 1, 2, {10, 20}, mark, 99);
    EXPECT_EQ(mark.points, (Points{{9, 20}, {10, 22}, {10, 18}, {11, 20}}));
    // The sizes are whole extents here, so 2 and 4 give offsets of 1 and 2, and the points from
    // before are replaced.
    GetCuttingLinePoint(mark.points, {}, 2, 4, true, true);
    EXPECT_EQ(mark.points, (Points{{0, -2}, {-1, 0}, {1, 0}, {0, 2}}));
}

TEST_F(Common, ElevationsShowInnerLinesByShape)
{
    // The flag asks for the web, 8 thick and so at -4 and 4, in the second format. The channel
    // without it shows its outline alone, while the angle still has its leg line at -100 + 8 =
    // -92.
    DrawElev_Stl_H({}, 0, 200, 8, 0, 0, 50, 1, 2, true);
    DrawElev_Stl_C({}, 0, 200, 8, 0, 0, 50, 1, 2, false);
    DrawElev_Stl_L({}, 0, 200, 8, 0, 0, 50, 1, 2, false);
    DrawElev_Stl_P({10, 5}, 20, 2, 50, 1, 2);
    EXPECT_THAT(Added(),
                ElementsAre("line 1: (100, 0) (100, 50); (-100, 0) (-100, 50)",
                            "line 2: (-4, 0) (-4, 50); (4, 0) (4, 50)",
                            "line 1: (100, 0) (100, 50); (-100, 0) (-100, 50)",
                            "line 1: (100, 0) (100, 50); (-100, 0) (-100, 50); (-92, 0) (-92, 50)",
                            "line 1: (0, 5) (0, 55); (20, 5) (20, 55)", "line 2: (2, 5) (2, 55); (18, 5) (18, 55)"));
}

TEST_F(Common, PlansTurnAboutTheirCentreOrTurnTheWholeModel)
{
    const auto extent = [this] {
        std::array<double, 4> box;
        GetMinMax(box[0], box[1], box[2], box[3]);
        return box;
    };
    EXPECT_TRUE(DrawPlan_Stl_H({1000, 0}, 400, 200, 8, 13, 0, 1, 90));
    EXPECT_THAT(extent(), ElementsAre(800, 1200, -100, 100));

    const double bar[] = {20, 20};
    // An unknown shape name adds nothing. The H section stays in the model on purpose, since the
    // next call has to turn it too.
    EXPECT_FALSE(DrawPlan_Stl_Sect({}, L"?", bar, 1, 90));
    EXPECT_TRUE(DrawPlan_Stl_Sect({}, L"SB", bar, 1, 90));
    // The quarter turn moves the H section from x = 800 to 1200 onto y = 800 to 1200. The new bar,
    // 20 square about the origin, sets the lower bound of -10.
    EXPECT_THAT(extent(), testing::Pointwise(testing::DoubleNear(1e-9), {-100.0, 100.0, -10.0, 1200.0}));
}

TEST_F(Common, RoundBarInPlanNeedsOnlyItsDiameter)
{
    // The array holds a single value, so reading a second dimension would run past its end.
    const double diameter[] = {40};
    ASSERT_TRUE(DrawPlanSteelSectionRotated({100, 0}, L"SR", diameter, 1, 0));
    const auto outline = Records<UnitKind::Polygon>(*this).at(0).points;
    for (const T_ZYR_POINT& vertex : outline)
        EXPECT_NEAR(GetLength(vertex, {100, 0}), 20, 1e-9);
}

TEST_F(Common, NutsRibsStudsAndTheirLeaders)
{
    DrawPlan_AnchorNut({}, 50, 10, 1, 1);
    EXPECT_EQ(UnitOrder(*this), "arc 1 x3, line 1");
    EXPECT_EQ(Added().back(), "line 1: (-25, 0) (-25, 9); (-15, 0) (-15, 9); (5, 0) (5, 9); (25, 0) (25, 9); "
                              "(-20, 10) (15, 10); (-25, 0) (25, 0)");
    // A nut without height shrinks to its base line and has no arcs.
    DrawPlan_HTBoltNut({}, 50, 0, 1);
    EXPECT_EQ(UnitOrder(*this), "line 1");
    // UnitOrder leaves the units in place, so they are cleared by hand before the next group.
    RemoveDrawData();

    DrawPlan_RibPL({100, 0}, {0, 0}, {0, 50}, 10, 20, 1);
    // At -90 degrees the stud points along positive x. Its head counts within the length, so the
    // shank ends at 100 - 10 = 90, and the half widths are 20 / 2 = 10 and 32 / 2 = 16.
    Draw_Stud({.diameter = 20, .headDiameter = 32, .headThickness = 10, .length = 100}, {}, -90, 2);
    Draw_Stud_LeaderLine({}, L"S", 10, 10, true, 0, 3);
    // At 30 degrees the first stretch of 10 ends at 10 sin 30 = 5 and, leading downwards, at -10
    // cos 30 = -8.66.
    Draw_Channel_LeaderLine({}, L"C", 10, 10, false, 30, 3);
    EXPECT_THAT(
        Added(),
        ElementsAre("line 1: (95, 0) (95, 50); (95, 50) (105, 50); (105, 50) (105, 0); (105, 0) (95, 0); "
                    "(95, 20) (105, 20)",
                    "polygon 2: (0, 0) (0, 10) (90, 10) (90, 16) (100, 16) (100, -16) (90, -16) (90, -10) (0, -10)",
                    "leader 3: 'S' (0, 0) (0, 10) (8, 10)", "leader 3: 'C' (0, 0) (5, -8.66) (7.598, -4.66)"));
}

TEST_F(Common, AxesOverhangTheSectionAndThePrincipalAxisSpansTheirBox)
{
    Set_Canvas({.axisMode = SectionAndPrincipalAxes, .axisStyle = AxisArrowsAtCentroid, .axisLabel = L"C1"});
    Set_EntityFormat();
    m_paperFormat.scaleX = m_paperFormat.scaleY = 2;
    m_dAxisAngle = Radians(45);
    // The arrows reach 24 past the half sizes, 150 + 24 = 174 and 250 + 24 = 274. The principal
    // axis at 45 degrees meets the nearer side of that box first and so ends at (174, 174).
    Draw_AxisYZ_Tavik(300, 500, 150, 250, true, true);
    EXPECT_THAT(Added(),
                ElementsAre("arrow 1: (174, 0) (0, 0); (0, 274) (0, 0)", "text 3: 'y' (215.1, 0)",
                            "text 4: 'x' (41.1, 315.1)", "line 2: (174, 174) (-174, -174)", "text 5: 'C1' (0, 0)"));

    // Without an axis mode only the label remains, still in the fifth format, whereas the call
    // after it uses the first.
    Set_Canvas({.axisLabel = L"C1"});
    Draw_AxisYZ_Tavik(300, 500, 150, 250);
    EXPECT_THAT(Added(), ElementsAre("text 5: 'C1' (0, 0)"));
    Draw_AxisYZOnly(&dc);
    EXPECT_THAT(Added(), ElementsAre("text 1: 'C1' (0, 0)"));
}

TEST_F(Common, Constructions)
{
    EXPECT_EQ(GetSectionShape(L"CR"), 22u);
    EXPECT_EQ(GetSectionShape(L"h"), 2u);
    // The size is divided by the cosine, 2 / 0.5 = 4. At 90 degrees the cosine vanishes and the
    // size comes back unchanged.
    EXPECT_NEAR(GetRotatedSize(2, 60), 4, 1e-12);
    EXPECT_EQ(GetRotatedSize(2, 90), 2);

    CArray<double> positions;
    const Points points{{3, 0}, {1, 0}, {3.00000001, 5}, {2, 1}};
    // Positions closer than a small tolerance count once, so 3.00000001 joins 3, and without
    // sorting they keep the order in which they first appear. The next call reads y, sorts
    // downwards and replaces the earlier result.
    GetPositionInfo(positions, points, 0, false, true);
    EXPECT_THAT(positions, ElementsAre(3, 1, 2));
    GetPositionInfo(positions, points, 1, true, true);
    EXPECT_THAT(positions, ElementsAre(5, 1, 0));

    Points curve;
    // Two steps over 180 degrees give points at 90 and 180, leaving out the start.
    EXPECT_TRUE(GetCurvePoint(curve, {1, 1}, 0, 180, 1, 2));
    EXPECT_EQ(curve, (Points{{1, 2}, {0, 1}}));
    EXPECT_FALSE(GetCurvePoint(curve, {}, 45, 45, 1, 3));
    EXPECT_TRUE(curve.IsEmpty());
}

TEST(DrawIntoMetafile, WritesOnlyAWholePictureAndOnlyWhereItMay)
{
    const ScratchFolder folder;
    const auto path = [&](const char* name) { return FromUtf8((folder / name).string()); };
    for (const char* name : {"earlier.emf", "read-only.emf"})
        std::ofstream(folder / name) << "earlier";
    std::filesystem::permissions(folder / "read-only.emf", kReadOnly);
    int drawings = 0;
    const auto write = [&](const CString& file) {
        return DrawIntoMetafile(file, {0, 0, 100, 100}, L"", [&](CDC&) { ++drawings; });
    };

    EXPECT_TRUE(write(path("a.emf")));
    // The last name has a NUL inside; cut off there, it would create a file called pa, which the
    // count of entries at the end would reveal.
    for (const CString& refused : {path("missing/a.emf"), path("read-only.emf"), WithNul(path("pa"), L"ge.emf")})
        EXPECT_FALSE(write(refused)) << refused;
    EXPECT_EQ(drawings, 1) << "nothing is drawn for a file that may not be written";
    {
        // The fault lasts only for this block, so the calls after it write to a working disk
        // again.
        const FullDisk disk;
        EXPECT_FALSE(write(path("earlier.emf")));
    }
    // The drawer fails after its first line, so a picture has already been started when the
    // exception passes through.
    const auto failingDrawer = [](CDC& dc) {
        dc.LineTo(50, 50);
        throw CInvalidArgException();
    };
    EXPECT_THROW(DrawIntoMetafile(path("earlier.emf"), {0, 0, 100, 100}, L"", failingDrawer), CInvalidArgException);

    for (const char* name : {"earlier.emf", "read-only.emf"})
        EXPECT_EQ(ReadFile(folder / name), "earlier") << name;
    // Only a.emf and the two earlier files may be there, so no attempt has left a partial or
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
}

} // namespace
