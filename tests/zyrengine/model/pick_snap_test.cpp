// Where a click hits a unit of each kind, and to which points it snaps.

#include "entity_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace zyr;
using namespace zyr::test;

using Unit = std::shared_ptr<CZyrDrawClass_Base>;
using Points = std::vector<CPoint>;

// The points of hit count with and without the interior, those of hitOnlyInside need the interior
// to be included, and those of missed fail both ways.
struct PickCase {
    const char* name;
    Unit unit;
    Points hit;
    Points hitOnlyInside;
    Points missed;
};

void ExpectPicks(const std::vector<PickCase>& cases, int tolerance)
{
    for (const PickCase& test : cases) {
        const auto expect = [&](const Points& points, bool onOutline, bool inside) {
            for (const CPoint point : points) {
                SCOPED_TRACE(testing::Message() << test.name << " at " << point.x << ", " << point.y);
                EXPECT_EQ(test.unit->IsSelectCheck(point, false, tolerance), onOutline);
                EXPECT_EQ(test.unit->IsSelectCheck(point, true, tolerance), inside);
            }
        };
        expect(test.hit, true, true);
        expect(test.hitOnlyInside, false, true);
        expect(test.missed, false, false);
        // A unit that may not be selected is missed even on its outline. The flag stays off
        // afterwards, so a unit can serve in one case only.
        test.unit->m_bSelectable = false;
        expect(test.hit, false, false);
    }
}

TEST(Pick, Shapes)
{
    const T_ZYR_LINE line{0, 0, 100, 0};
    // Points are measured on each axis, so (2, -2) still hits. The circle is measured by distance:
    // (9, 9) lies 12.7 from its centre and misses the limit of 12. The hole of the donut is not
    // interior, so (7, 0) fails in both modes. For the ellipse, (9, 9) at 12.7 is only interior,
    // because the outline band begins at 13.8.
    ExpectPicks(
        {
            {"point", OnPaper(T_ZYR_POINT_GROUP{{50, 50}, {0, 0}}), {{2, -2}}, {}, {{3, 0}}},
            {"line", OnPaper(T_ZYR_LINE_GROUP{line}), {{50, 2}, {102, 2}}, {}, {{50, 3}, {103, 0}}},
            {"arrow line", OnPaper(T_ZYR_ARROWLINE_GROUP{line}), {{50, -2}}, {}, {{-3, 0}}},
            {"circle", OnPaper(T_ZYR_CIRCLE_GROUP{{0, 0, 10}}), {{12, 0}, {0, 8}}, {{0, 0}, {7, 0}}, {{9, 9}}},
            {"donut",
             OnPaper(T_ZYR_DONUT_GROUP{{0, 0, 20, 10}}),
             {{22, 0}, {18, 0}, {12, 0}, {8, 0}},
             {{15, 0}},
             {{7, 0}, {23, 0}}},
            // On the diagonal the reach is sqrt((20² + 10²) / 2) = 15.8, where the true outline lies at 12.6.
            {"ellipse",
             OnPaper(T_ZYR_ELLIPSE_GROUP{{20, 10, -20, -10}}),
             {{22, 0}, {0, -10}, {12, 12}},
             {{0, 0}, {9, 9}},
             {{0, 13}}},
            {"rectangle",
             OnPaper(T_ZYR_RECT_GROUP{{0, 0, 40, 20}}),
             {{20, 22}, {-2, 10}, {40, 10}},
             {{20, 10}},
             {{20, 23}}},
        },
        2);
}

TEST(Pick, AnArcIsHitWhereItIsPainted)
{
    const auto arc = [](int radius, float start, float sweep) {
        return OnPaper(T_ZYR_ARC_GROUP{{0, 0, radius, start, sweep}});
    };
    // The four points lie 50 from the origin, one in each quadrant. Paper y grows downwards while
    // angles run counterclockwise, so an arc from 0 to 90 degrees passes through (40, -30).
    const CPoint upRight(40, -30);
    const CPoint upLeft(-40, -30);
    const CPoint downLeft(-40, 30);
    const CPoint downRight(40, 30);
    // Angles are taken modulo a full turn: 300 plus 120 ends at 60, and -630 is the same as 90. A
    // negative radius paints the opposite side. The interior is limited by the sweep too, so (-10,
    // 10) misses the first quadrant. Where the radius is no larger than the tolerance the
    // direction stops counting: (-1, 1) hits the tiny arc, and (-3, 3) at 4.2 is beyond the limit
    // of 4.
    ExpectPicks(
        {
            {"first quadrant",
             arc(50, 0, 90),
             {upRight, {50, 0}, {0, -50}},
             {{0, 0}, {10, -10}},
             {upLeft, downLeft, downRight, {-10, 10}}},
            {"clockwise", arc(50, 0, -90), {downRight, {50, 0}}, {}, {upRight, downLeft}},
            {"across zero", arc(50, 300, 120), {upRight, downRight}, {}, {upLeft, downLeft}},
            {"start beyond a turn", arc(50, -630, 90), {upLeft}, {}, {upRight, downLeft}},
            {"full turn", arc(50, 10, -360), {upRight, upLeft, downLeft, downRight}, {}, {{53, 0}}},
            {"negative radius", arc(-50, 0, 90), {downLeft}, {{0, 0}}, {upRight}},
            {"tiny", arc(2, 0, 90), {{0, 0}, {-1, 1}}, {}, {{-3, 3}}},
        },
        2);
}

TEST(Pick, PathsTextsAndDimensions)
{
    const T_ZYR_POLYLINE path{{{0, 0}, {100, 0}, {100, 100}}};
    const Points onPath{{50, 0}, {102, 50}};
    // The point (51, 50) lies beside the segment from (100, 100) back to (0, 0). Only the polygon
    // has that segment as an outline; for the open paths the point is merely inside.
    const Points within{{70, 30}, {51, 50}};
    // A text is hit at its position only, however long the label, and is measured on each axis, so
    // (2, 2) counts. Dimensions are hit at their defining points and measured by distance: (2, 2)
    // is 2.8 away and misses, as does the middle of the dimension at (50, 0).
    ExpectPicks(
        {
            {"polyline", OnPaper(T_ZYR_POLYLINE_GROUP{path}), onPath, within, {{30, 70}}},
            {"arrow polyline", OnPaper(T_ZYR_ARROWPOLYLINE_GROUP{path}), onPath, within, {{30, 70}}},
            {"leader", OnPaper(T_ZYR_DIMLEADERLINE_GROUP{{.points = path.points}}), onPath, within, {{30, 70}}},
            {"polygon", OnPaper(T_ZYR_POLYGON_GROUP{path}), {{50, 0}, {51, 50}}, {{70, 30}}, {{30, 70}}},
            {"text", OnPaper(T_ZYR_TEXT_GROUP{{L"a long label", {0, 0}}}), {{2, 2}}, {}, {{3, 0}}},
            {"dimension",
             OnPaper(T_ZYR_DIMENSION_GROUP{{L"", {0, 0}, {100, 0}}}),
             {{0, 2}, {102, 0}},
             {},
             {{2, 2}, {50, 0}}},
            {"angle", OnPaper(T_ZYR_DIMANGLE_GROUP{{L"", {0, 0}, 0, 90}}), {{0, 2}}, {}, {{2, 2}}},
        },
        2);
}

TEST(Pick, AChartIsHitOnlyAtItsShownParts)
{
    // These points lie on the title, the legend and other parts around the plot. When the parts
    // are hidden the same points must miss, even with the interior included.
    const Points optionalParts{{51, -21}, {120, 20}, {50, 108}, {50, 121}, {-20, 50}};
    ExpectPicks(
        {
            {"all shown",
             OnPaper(T_ZYR_CHART_GROUP{PaperChart(true)}),
             optionalParts,
             {{50, 50}, {140, 25}},
             {{50, 140}, {300, 300}}},
            {"plot alone", OnPaper(T_ZYR_CHART_GROUP{PaperChart(false)}), {{0, 50}}, {{50, 50}}, optionalParts},
        },
        2);
}

// The field paper is the expected snap point in device units, and real is the point expected from
// the real copy.
struct SnapCase {
    const char* name;
    Unit unit;
    CPoint paper;
    T_ZYR_POINT real;
};

void ExpectSnaps(const std::vector<SnapCase>& cases)
{
    for (const auto& [name, unit, paper, real] : cases) {
        SCOPED_TRACE(name);
        CPoint snapPoint;
        // The nines show that all three coordinates are written, z included, even where the
        // expected value is zero.
        T_ZYR_POINT snapPointR{9, 9, 9};
        // The click is 2 off on both axes, so returning the click itself would not pass.
        EXPECT_TRUE(unit->IsSnapCheck(paper + CPoint(2, -2), snapPoint, snapPointR));
        EXPECT_EQ(snapPoint, paper);
        EXPECT_NEAR(snapPointR.x, real.x, 1e-9);
        EXPECT_NEAR(snapPointR.y, real.y, 1e-9);
        EXPECT_EQ(snapPointR.z, real.z);

        // Snap mode 2 switches snapping off, and the failed call clears both results. The mode is
        // not reset, so every case needs a unit of its own.
        unit->m_nSnapMode = 2;
        EXPECT_FALSE(unit->IsSnapCheck(paper, snapPoint, snapPointR));
        EXPECT_EQ(snapPoint, CPoint());
        EXPECT_EQ(snapPointR, T_ZYR_POINT());
    }
}

TEST(Snap, GivesThePaperPointAndItsRealCounterpart)
{
    const T_ZYR_POINT a{-40, -40};
    // The real x of 40.5 falls on 120.25 and is cut to 120. Scaling that back would give 40, so
    // the expected 40.5 can only come from the real copy.
    const T_ZYR_POINT b{40.5, 20, 7};
    const CPoint atB(120, 190);
    // Some points are derived: the ellipse gives its centre, ((-40 + 40.5) / 2, (-40 + 20) / 2) =
    // (0.25, -10), and the rectangle a corner with the x of a and the y of b, whose z stays 0. The
    // arc of radius 2 starts one device unit from its centre, and the centre takes precedence
    // although the click is nearer to the start.
    ExpectSnaps({
        {"second point", Converted(T_ZYR_POINT_R_GROUP{a, b}), atB, b},
        {"line end", Converted(T_ZYR_LINE_R_GROUP{{a, b}}), atB, b},
        {"circle", Converted(T_ZYR_CIRCLE_R_GROUP{{b, 30}}), atB, b},
        {"donut", Converted(T_ZYR_DONUT_R_GROUP{{b, 30, 10}}), atB, b},
        {"ellipse", Converted(T_ZYR_ELLIPSE_R_GROUP{{a, b}}), {100, 205}, {0.25, -10}},
        {"derived corner", Converted(T_ZYR_RECT_R_GROUP{{a, b}}), {80, 190}, {-40, 20}},
        {"arc centre", Converted(T_ZYR_ARC_R_GROUP{{b, 2, 0, 90}}), atB, b},
        {"arc start", Converted(T_ZYR_ARC_R_GROUP{{b, 40, 0, 90}}), {140, 190}, {80.5, 20}},
        // 20 cos 45 = 14.1 device units.
        {"arc end",
         Converted(T_ZYR_ARC_R_GROUP{{{0, 0}, 40, 0, 45}}),
         {114, 186},
         {std::sqrt(800.0), std::sqrt(800.0)}},
        {"text", Converted(T_ZYR_TEXT_R_GROUP{{L"", b}}), atB, b},
        {"dimension", Converted(T_ZYR_DIMENSION_R_GROUP{{L"", a, b}}), atB, b},
        {"angle", Converted(T_ZYR_DIMANGLE_R_GROUP{{L"", b}}), atB, b},
        {"leader, whose z is no bulge", Converted(T_ZYR_DIMLEADERLINE_R_GROUP{{L"", true, {b, a}}}), {80, 220}, a},
    });
}

TEST(Snap, BulgesDoNotPutTheRealVerticesOutOfStep)
{
    // The bulge of the first segment adds points to the paper copy, so the index of a later vertex
    // differs between the copies. Equal indices would pair (300, 200) with the wrong real vertex.
    const T_ZYR_POLYLINE_R bulged{{{0, 0, 30}, {400, 0}, {400, 400}}};
    // A half circle on the closing segment runs from (400, 400) by (200, 600) to (0, 400), in steps of 5 degrees.
    const auto polygon = Converted(T_ZYR_POLYGON_R_GROUP{T_ZYR_POLYLINE_R{{{0, 400}, {200, 0}, {400, 400, 200}}}});
    // The last case snaps to a point that is stored in no real vertex: the real counterpart (200,
    // 600) has to be worked out from the arc.
    ExpectSnaps({
        {"polyline", Converted(T_ZYR_POLYLINE_R_GROUP{bulged}), {300, 200}, {400, 0}},
        {"arrow polyline", Converted(T_ZYR_ARROWPOLYLINE_R_GROUP{bulged}), {300, 0}, {400, 400}},
        {"closing arc", polygon, {200, -100}, {200, 600}},
    });
}

TEST(Snap, WithoutACounterpartTheRealPointStaysZero)
{
    const auto unequal = Converted(T_ZYR_LINE_R_GROUP{{{20, 20}, {60, 20}}});
    // The real copy now has two records and the paper copy one. The real point is then left at
    // zero although the first records still belong together.
    unequal->m_real.Add({});
    const auto longer = Converted(T_ZYR_POLYLINE_R_GROUP{T_ZYR_POLYLINE_R{{{20, 20}, {60, 20}}}});
    // The added paper point has no partner in the real record, but snapping to it on paper still
    // works.
    longer->m_paper.items[0].points.Add({7, 7});
    ExpectSnaps({
        {"unequal copies", unequal, {110, 190}, {}},
        {"longer paper record", longer, {7, 7}, {}},
        {"rectangle", OnPaper(T_ZYR_RECT_GROUP{{0, 0, 40, 20}}), {40, 0}, {}},
    });
}

TEST(Snap, AChartOffersTheCornersOfPlotAndLegendAndItsTitle)
{
    // Each case needs a new chart because ExpectSnaps leaves the snap mode at 2. The paper copy
    // has a second, empty record, so a chart does not need equal counts to find its counterpart.
    const auto chart = [] {
        const auto unit = OnPaper(T_ZYR_CHART_GROUP{PaperChart(true), T_ZYR_CHART()});
        unit->m_real = {{.titlePos = {9, 9}, .plotArea = {{1, 2}, {3, 4}}, .legendArea = {{5, 6}, {7, 8}}}};
        return unit;
    };
    // The corner (0, 100) is the left and bottom of the plot and takes x from the first real point
    // and y from the second, giving (1, 4). The title snaps on paper only: its real point stays
    // zero although titlePos is set.
    ExpectSnaps({{"plot", chart(), {0, 100}, {1, 4}},
                 {"title", chart(), {50, -20}, {}},
                 {"legend", chart(), {160, 10}, {7, 6}}});

    // A hidden title or legend offers no snap point, even for a click exactly on its position.
    const auto bare = OnPaper(T_ZYR_CHART_GROUP{PaperChart(false)});
    CPoint snapPoint;
    T_ZYR_POINT snapPointR;
    EXPECT_FALSE(bare->IsSnapCheck({50, -20}, snapPoint, snapPointR));
    EXPECT_FALSE(bare->IsSnapCheck({160, 10}, snapPoint, snapPointR));
}

} // namespace
