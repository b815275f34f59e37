// The foundation drawer: the schematic section below the plan.

#include "zyrdrawbase/members/foundation/zyrdrawbase_foundationdraw.h"

#include "zyrdrawbase/members/foundation/footing_keys.h"
#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::footing;

/// The levels follow from the footing's length, so that the section clears the plan.
struct CZyrDrawBase_FoundationDraw::Levels {
    // Each level is computed from the one before, so the members must stay declared in this order.
    // A length of 2000, a soilDepth of 500 and a thickness of 600 give stubTop -1400, ground
    // -1600, top -2100 and bottom -2700.
    explicit Levels(const Foundation& footing)
        : stubTop(-footing.length / 2 - footing.length / 5), ground(stubTop - footing.length / 10),
          top(ground - footing.soilDepth),
          bottom(top - footing.thickness), bars{-footing.width / 2, footing.width / 2, bottom, footing.cover}
    {
    }

    double stubTop;
    double ground;
    double top; ///< faces of the footing
    double bottom;
    BottomBars bars;
};

void CZyrDrawBase_FoundationDraw::DrawSoilSect(const Foundation& footing)
{
    DrawSchematicSection(footing, footing.length / 30);
}

// A strip differs from a footing on soil only in its plan.
void CZyrDrawBase_FoundationDraw::DrawLineSect(const Foundation& footing)
{
    DrawSoilSect(footing);
}

// The break size follows the thickness here, not the length. The piles come on top of the common
// section and find their level from the same footing data.
void CZyrDrawBase_FoundationDraw::DrawPileSect(const Foundation& footing)
{
    DrawSchematicSection(footing, footing.thickness / 10);
    DrawShapePileSect(footing);
}

void CZyrDrawBase_FoundationDraw::DrawSchematicSection(const Foundation& footing, double breakSize)
{
    const Levels levels(footing);
    DrawGround(footing, levels);
    DrawMatSectOut(footing, levels, breakSize);
    DrawMatSectIn(footing, levels);
}

void CZyrDrawBase_FoundationDraw::DrawGround(const Foundation& footing, const Levels& levels)
{
    const double edge = footing.width / 2;
    // With a soilDepth of 0 the ground would coincide with the footing's top, so its line and
    // ticks are left out.
    if (footing.soilDepth > 0) {
        AddLine(Opening, {-edge, levels.ground}, {edge, levels.ground});
        AddUnit(Body, GroundTicks(-edge, edge, levels.ground, footing.length / 20));
    }
    AddDimension(Ahead, GetNumStr(footing.soilDepth, true), {-edge, levels.top}, {-edge, levels.ground});
}

void CZyrDrawBase_FoundationDraw::DrawMatSectOut(const Foundation& footing, const Levels& levels, double breakSize)
{
    const double edge = footing.width / 2;
    const T_ZYR_POINT axis{footing.colOffsetX, levels.stubTop};
    const T_ZYR_POINT left{axis.x - footing.colWidth / 2, axis.y};
    const T_ZYR_POINT right{axis.x + footing.colWidth / 2, axis.y};
    // Runs from the upper left of the stub down and around the footing to the upper right,
    // following colOffsetX, so the stub may stand off centre.
    AddPolygon(Body, {left,
                      {left.x, levels.top},
                      {-edge, levels.top},
                      {-edge, levels.bottom},
                      {edge, levels.bottom},
                      {edge, levels.top},
                      {right.x, levels.top},
                      right});
    AddLine(Body, left, right);

    const T_ZYR_POINT along{breakSize, 0};
    const T_ZYR_POINT up{0, breakSize};
    // Five pieces that meet end to end and form the break across the stub: level, down, up through
    // the axis, down again, level. A breakSize of 60 lets the line stick out 60 on each side and
    // swing 60 below and above.
    AddUnit(Body, T_ZYR_LINE_R_GROUP{{left - along, axis - along / 2},
                                     {axis - up, axis - along / 2},
                                     {axis - up, axis + up},
                                     {axis + along / 2, axis + up},
                                     {axis + along / 2, right + along}});
    AddDimension(Ahead, GetNumStr(footing.thickness, true), {-edge, levels.bottom}, {-edge, levels.top});

    const double leanConcrete = footing.length / 20;
    // The rectangle is placed by its centre, so half its height below the footing makes its upper
    // side meet the footing's underside. It projects by breakSize on both sides.
    DrawShapeRect({0, levels.bottom - leanConcrete / 2}, footing.width + 2 * breakSize, leanConcrete, Body);
}

void CZyrDrawBase_FoundationDraw::DrawMatSectIn(const Foundation& footing, const Levels& levels)
{
    AddUnit(Body, levels.bars.Lines(footing.barLine1 > 0, footing.barLine2 > 0));
    int layer = 0;
    for (const double spacing : RowSpacings(footing.barSpacing1, footing.barSpacing2)) {
        // Starting at half a spacing leaves a full spacing across the middle and no bar on the
        // axis: 200 gives 100, 300, 500 and so on, then the same mirrored.
        const CArray<double> rightHalf = StepsBelow(spacing / 2, spacing, levels.bars.End());
        // The mirrored places go into a copy, because the loop must not add to the array that it
        // runs through.
        CArray<double> places = rightHalf;
        for (const double x : rightHalf)
            places.Add(-x);
        AddUnit(Bar, levels.bars.Row(++layer, places));
    }
    DrawDowels(footing, levels);
}

void CZyrDrawBase_FoundationDraw::DrawDowels(const Foundation& footing, const Levels& levels)
{
    // The hooks rest above the upper of the layers in use, and a second layer counts whether it is
    // given as points or as a line.
    const int layers = footing.barSpacing2 > 0 || footing.barLine2 > 0 ? 2 : 1;
    const double hookLevel = levels.bars.RowLevel(layers) + footing.cover;
    const double hook = (footing.width - footing.colWidth) / 10;
    // The uprights are 0.8 of the column's width apart, the same share that the plan uses for the
    // line of the column's bars.
    const double left = footing.colOffsetX - 0.4 * footing.colWidth;
    const double right = footing.colOffsetX + 0.4 * footing.colWidth;
    T_ZYR_LINE_R_GROUP lines{{{left, levels.stubTop}, {left, hookLevel}},
                             {{left - hook, hookLevel}, {left, hookLevel}},
                             {{right, levels.stubTop}, {right, hookLevel}},
                             {{right + hook, hookLevel}, {right, hookLevel}}};

    const double tieSpacing = 0.6 * footing.thickness;
    // The limit is the length of the uprights, so no tie falls below the hooks. A thickness of 600
    // gives a spacing of 360, and uprights of 1100 get ties at 360, 720 and 1080.
    for (const double depth : StepsBelow(tieSpacing, tieSpacing, levels.stubTop - hookLevel))
        lines.Add({{left, levels.stubTop - depth}, {right, levels.stubTop - depth}});
    AddUnit(Body, std::move(lines));
}

/// The front row, and behind it the first row that is laid out differently.
void CZyrDrawBase_FoundationDraw::DrawShapePileSect(const Foundation& footing)
{
    const CArray<int>& codes = footing.pileRowCodes;
    if (codes.IsEmpty() || footing.pileY.GetSize() < footing.pileX.GetSize())
        return;

    const CArray<double> rows = PileRows(footing);
    // Row 0 exists: DrawFoundation turns away footings without pileX, and the test above ensures
    // that pileY is at least as long.
    DrawPileRow(footing, rows[0], Body);
    // Codes and rows are paired by index, so the loop stops at the shorter of the two. Codes {3,
    // 3, 2} draw rows 0 and 2, and any later row is left out.
    for (int i = 1; i < std::min(codes.GetSize(), rows.GetSize()); ++i) {
        if (codes[i] != codes[0])
            return DrawPileRow(footing, rows[i], CentreLine);
    }
}

void CZyrDrawBase_FoundationDraw::DrawPileRow(const Foundation& footing, double rowY, int key)
{
    // Wider than the tolerance with which PileRows merges levels, so a pile that was merged into a
    // row is still found by that row's level.
    constexpr double kInRow = 0.01;
    const double radius = footing.pileDiameter / 2;
    const double bulge = footing.pileDiameter / 10;
    // A length of 2000 and a cover of 80 put the head 80 - 50 = 30 above the footing's underside.
    const double head = Levels(footing).bottom - footing.length / 40 + footing.cover;
    const double cut = head - 1.25 * footing.pileDiameter;

    T_ZYR_POLYGON_R_GROUP outlines, lenses;
    for (int i = 0; i < footing.pileX.GetSize(); ++i) {
        if (std::abs(footing.pileY[i] - rowY) > kInRow)
            continue;
        const double x = footing.pileX[i];
        outlines.Add(
            {{{x - radius, head}, {x - radius, cut, bulge}, {x, cut, -bulge}, {x + radius, cut}, {x + radius, head}}});
        // The outline leaves the axis with -bulge towards the right face, and the lens with
        // +bulge, so the two curves part and enclose the cut face of the pile.
        lenses.Add({{{x, cut, bulge}, {x + radius, cut, -bulge}}});
    }
    AddUnit(key, std::move(outlines));
    AddUnit(key, std::move(lenses));
}
