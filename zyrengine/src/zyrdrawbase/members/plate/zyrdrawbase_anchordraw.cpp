// A group of anchor bolts with its plate, grout and concrete.

#include "zyrdrawbase/members/plate/zyrdrawbase_anchordraw.h"

#include "framework/shell.h"
#include "zyrdrawbase/members/plate/anchor_bolt.h"
#include "zyrdrawbase/members/plate/result_picture.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::plates;

namespace {

// Draws a group of anchor bolts in plan, in section or as a tension result, as group.view tells.
// Draw_Anchor begins the drawing, lets DrawSection or DrawResult add the units, and fits them
// last. Units name their look by key, and Set_EntityFormat gives these keys their formats, so a
// new key needs an entry there. PlateBox, ConcreteBox and CutOf derive the outlines from one
// origin, the group's lower left corner in plan, so that shapes and dimensions agree. In a
// section, the origin's y is the top of the concrete.
enum DrawKey {
    AxisLine = 1,
    NeutralLine = 2,
    Plate = 5,
    Concrete = 6,
    Grout = 7,
    AnchorMark = 8,
    AnchorShaft = 11,
    Mesh = 21,
    ModelAnchor = 25,
};

enum FurtherDimensionKey { InnerLower = 6, InnerLowerTextFirst = 7 };

AnchorBolt BoltOf(CZyrDrawBase_Common& drawer, const ZYRDRAW_ANCHOR& group)
{
    // The values are matched by position, so their order must follow that of the members of
    // AnchorSizes.
    const AnchorSizes sizes{group.kind,     group.end,       group.diameter,    group.embedment,      group.hookSize,
                            group.nutWidth, group.nutHeight, group.washerWidth, group.washerThickness};
    return {drawer, sizes, AnchorMark, AnchorShaft};
}

PlateSides<double> Widened(const PlateSides<double>& box, const PlateSides<double>& by)
{
    return {box.left - by.left, box.right + by.right, box.top + by.top, box.bottom - by.bottom};
}

/// The coordinates of the plate's edges in plan.
PlateSides<double> PlateBox(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    // The origin is the corner of the bolt group, not of the plate: a group 300 wide with edge
    // distances of 50 has its plate from -50 to 350.
    return Widened({origin.x, origin.x + group.groupWidth, origin.y + group.groupHeight, origin.y}, group.edgeDistance);
}

PlateSides<double> ConcreteBox(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    // The extents count from the plate's edges, not from the bolts.
    return Widened(PlateBox(origin, group), group.extent);
}

/// Where things lie across a section. Along y, the plan's bottom side is the section's left.
struct Cut {
    // Picks the anchor coordinate whose distinct values are the rows seen in the section.
    Axis axis;
    double groupSize;
    double plateLeft;
    double plateRight;
    double concreteLeft;
    double concreteRight;
    // True where the concrete really ends; otherwise AppendEdge puts a break symbol on that side.
    bool endsLeft;
    bool endsRight;
};

Cut CutOf(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    // The origin's x stands in for y as well, because in a section along y the plan's bottom and
    // top become horizontal positions. With an origin of (1000, -400) and a bottom edge distance
    // of 40, the plate's left edge is at 960.
    const PlateSides<double> plate = PlateBox({origin.x, origin.x}, group);
    const PlateSides<double> concrete = Widened(plate, group.extent);
    const PlateSides<bool>& ends = group.hasEdge;
    if (group.view == AnchorView::SectionAlongY)
        return {AxisY,           group.groupHeight, plate.bottom, plate.top,
                concrete.bottom, concrete.top,      ends.bottom,  ends.top};
    return {AxisX, group.groupWidth, plate.left, plate.right, concrete.left, concrete.right, ends.left, ends.right};
}

double GroutThickness(const ZYRDRAW_ANCHOR& group)
{
    return group.hasGrout ? group.groutThickness : 0;
}

/// Continues a concrete outline of the given overall size to a corner, by way of a break symbol unless the concrete
/// really ends there.
void AppendEdge(T_ZYR_POLYLINE_R& outline, const T_ZYR_POINT& corner, bool isRealEdge, double size)
{
    // The outline must already have a point. It is copied, since DrawCuttingLine is given the same
    // outline to extend. A side without length gets no symbol.
    const T_ZYR_POINT from = outline.points.GetLast();
    if (!isRealEdge && !IsZero(CZyrMathFunc::mathLength(from, corner)))
        CZyrDrawBase_Common::DrawCuttingLine(0.03, 0.05, from, corner, outline, size);
    outline.points.Add(corner);
}

/// The result picture has its origin in the middle of the group.
T_ZYR_POINT ResultOrigin(const ZYRDRAW_ANCHOR& group)
{
    // A group of 300 by 200 starts at (-150, -100), which puts its far corner at (150, 100).
    return {-group.groupWidth / 2, -group.groupHeight / 2};
}

/// From the greatest tension up to 0.
ValueRange TensionRange(const CArray<ZYRDRAW_RESULT_MODEL_ANCHOR>& anchors)
{
    // Tension is negative here. The range starts at (0, 0) and its upper end is not touched: -12,
    // -30 and 4 give -30 to 0.
    ValueRange range;
    for (const ZYRDRAW_RESULT_MODEL_ANCHOR& anchor : anchors)
        range.lower = std::min(range.lower, anchor.dTension);
    return range;
}

void DrawTensionDiagram(const ResultPicture& picture, const ZYRDRAW_ANCHOR& group)
{
    for (const ZYRDRAW_RESULT_MODEL_ANCHOR& anchor : group.anchors)
        picture.DrawReactionSymbol(ResultOrigin(group) + PlanPoint(anchor), anchor.dTension, 2 * group.diameter, true);
}

} // namespace

void CZyrDrawBase_AnchorDraw::Draw_Anchor(CDC* dc, const ZYRDRAW_ANCHOR& group)
{
    const CWaitCursor waitCursor;
    BeginDrawing(dc);
    switch (group.view) {
    case AnchorView::PlanAndSection:
    case AnchorView::Plan:
        DrawSection(group);
        // The plan's dimensions stand along the bottom and the left, where the margins are wider.
        return FitAndDraw({.top = 0.05, .bottom = 0.1, .left = 0.1, .right = 0.05});
    case AnchorView::SectionAlongX:
    case AnchorView::SectionAlongY:
        DrawSection(group);
        return FitAndDraw(Margins::All(0.05));
    case AnchorView::Tension:
        DrawResult(group);
        return FitAndDraw(Margins::All(0.05));
    }
}

void CZyrDrawBase_AnchorDraw::Set_EntityFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    m_drawFormats = DrawFormats({{AxisLine, line, kWhite, Fill::No},
                                 {NeutralLine, line, kWhite, Fill::Yes},
                                 {Plate, line, steel, Fill::Yes},
                                 {Concrete, line, CanvasColor(CanvasRole::Concrete), Fill::Yes},
                                 {Grout, line, kPlateBlue, Fill::Yes},
                                 {AnchorMark, kBlue, kPlateBlue, Fill::No},
                                 {AnchorShaft, kBlue, kPlateBlue, Fill::No, DotLine},
                                 {Mesh, kMeshGrey, kPlateBlue, Fill::No},
                                 {ModelAnchor, kModelAnchorTint, steel, Fill::Yes}},
                                m_nTextHeight);
    // Must follow the assignment above, which replaces the whole table.
    m_drawFormats[AxisLine].arrowStart = EndMark::Open;
    m_nAxisKey = {.line = AxisLine, .principal = NeutralLine};
    // The colour bands start at key 101, beyond the keys of DrawKey, and GetFormatIDbyValue picks
    // among them.
    T_ZYR_DRAW_FORMAT band;
    SetEntityFormatForDiagram(band, kFirstBandKey);

    // ResultPicture writes its texts with these two keys, so both need a format here.
    m_textFormats = {{ValueText, TextFormat(kBlack, m_nTextHeight, TextAnchor::CentreBottom)},
                     {LegendText, TextFormat(kBlack, Truncate(m_nTextHeight * 0.9), TextAnchor::CentreBottom)}};
    m_dimensionFormats = DimensionFormats({{InnerLower, kInnerLower, TextPlacement::FarBeyondSecond},
                                           {InnerLowerTextFirst, kInnerLower, TextPlacement::FarBeyondFirst}},
                                          line, m_nTextHeight);
}

void CZyrDrawBase_AnchorDraw::DrawSection(const ZYRDRAW_ANCHOR& group)
{
    if (group.view == AnchorView::PlanAndSection || group.view == AnchorView::Plan)
        DrawDetail_Plan({}, group);
    if (group.view == AnchorView::Plan)
        return;
    const PlateSides<double> concrete = ConcreteBox({}, group);
    // A section beside the plan moves by 1.5 times the concrete's width: with 800 that is 1200,
    // which leaves 400 between the two outlines. Its concrete surface is level with the top of the
    // bolt group.
    const T_ZYR_POINT beside{1.5 * (concrete.right - concrete.left), group.groupHeight};
    DrawDetail_Section(group.sectionBeside ? beside : T_ZYR_POINT{0, -group.sectionOffset}, group);
}

void CZyrDrawBase_AnchorDraw::DrawResult(const ZYRDRAW_ANCHOR& group)
{
    ResultPicture picture(*this, false);
    // The nodes must be known before the mesh is drawn, as its corners are looked up by number.
    if (!picture.SetMapData(group.nodes) || group.plates.IsEmpty())
        return;
    picture.DrawMeshLine(group.plates, Mesh);
    if (group.anchors.IsEmpty())
        return;
    DrawAnchorBolt(group);
    // Comes before the symbols and the legend, which take their colours from this range.
    picture.SetRange(TensionRange(group.anchors));
    DrawTensionDiagram(picture, group);
    const PlateSides<double> plate = PlateBox(ResultOrigin(group), group);
    picture.DrawLegend({plate.left, plate.bottom}, plate.right - plate.left, plate.top - plate.bottom);
}

void CZyrDrawBase_AnchorDraw::DrawAnchorBolt(const ZYRDRAW_ANCHOR& group)
{
    for (const ZYRDRAW_RESULT_MODEL_ANCHOR& anchor : group.anchors)
        DrawCircle(group.diameter / 2, ResultOrigin(group) + PlanPoint(anchor), ModelAnchor);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Plan(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    DrawDetail_Plan_RC_Section(origin, group);
    DrawDetail_Plan_PL_Section(origin, group);
    DrawDetail_Plan_AnchorBolt(origin, group);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Plan_RC_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    // The binding follows the member order of PlateSides: left, right, top, bottom.
    const auto [left, right, top, bottom] = ConcreteBox(origin, group);
    const double size = std::max(right - left, top - bottom);
    // Runs anticlockwise from the lower left corner, so the flag passed is that of the side just
    // travelled. The last call returns to the start, because the left side may need a break symbol
    // too.
    T_ZYR_POLYLINE_R outline{{{left, bottom}}};
    AppendEdge(outline, {right, bottom}, group.hasEdge.bottom, size);
    AppendEdge(outline, {right, top}, group.hasEdge.right, size);
    AppendEdge(outline, {left, top}, group.hasEdge.top, size);
    AppendEdge(outline, {left, bottom}, group.hasEdge.left, size);
    AddPolygon(Concrete, std::move(outline.points));

    if (!group.showDimensions)
        return;
    // An extent is dimensioned just where the concrete ends; at a break, its drawn size is not a
    // real one.
    if (group.hasEdge.left)
        DrawDimension(left, bottom, left + group.extent.left, bottom, kHorizontal, MiddleLower);
    if (group.hasEdge.bottom)
        DrawDimension(left, bottom, left, bottom + group.extent.bottom, kVertical, MiddleUpper);
    if (group.hasEdge.right)
        DrawDimension(right - group.extent.right, bottom, right, bottom, kHorizontal, MiddleLower);
    if (group.hasEdge.top)
        DrawDimension(left, top - group.extent.top, left, top, kVertical, MiddleUpper);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Plan_PL_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    const PlateSides<double> plate = PlateBox(origin, group);
    DrawRect(plate.left, plate.bottom, plate.right, plate.top, Plate);

    if (group.showDimensions) {
        const PlateSides<double> concrete = ConcreteBox(origin, group);
        const T_ZYR_POINT last = origin + T_ZYR_POINT{group.groupWidth, group.groupHeight};
        DrawDimension(plate.left, concrete.bottom, origin.x, concrete.bottom, kHorizontal, MiddleLower);
        DrawDimension(concrete.left, plate.bottom, concrete.left, origin.y, kVertical, MiddleUpper);
        DrawDimension(last.x, concrete.bottom, plate.right, concrete.bottom, kHorizontal, MiddleLower);
        DrawDimension(concrete.left, last.y, concrete.left, plate.top, kVertical, MiddleUpper);
    }

    const auto& [left, right, top, bottom] = group.edgeDistance;
    const double groupSize = std::max(group.groupWidth, group.groupHeight);
    // A single bolt has a group size of 0, which would leave the axes without length. With edge
    // distances of 60, 60, 80 and 80, the length becomes 80 and the two reduced values 56.
    const double length = groupSize < kTolerance ? std::max({left, right, top, bottom}) : groupSize;
    Draw_AxisYZ_CenYZ({length, length, 0.7 * length, 0.7 * length, group.groupWidth / 2, group.groupHeight / 2}, true,
                      false);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Plan_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    const AnchorBolt bolt = BoltOf(*this, group);
    for (const ZYRDRAW_RESULT_MODEL_ANCHOR& anchor : group.anchors)
        bolt.DrawPlan_AnchorBolt(origin + PlanPoint(anchor));

    if (!group.showDimensions)
        return;
    const PlateSides<double> concrete = ConcreteBox(origin, group);
    // Bolts that share a column or row count once, and the ascending order lets the chain run from
    // gap to gap: four bolts at the corners of 300 by 200 give 0, 300 and 0, 200.
    const CArray<double> columns = DistinctCoordinates(group.anchors, AxisX, Order::Ascending);
    const CArray<double> rows = DistinctCoordinates(group.anchors, AxisY, Order::Ascending);
    DrawDimensionChain(*this, {origin.x, concrete.bottom}, columns, AxisX, MiddleLower);
    DrawDimensionChain(*this, {concrete.left, origin.y}, rows, AxisY, MiddleUpper);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    DrawDetail_Section_RC_Section(origin, group);
    DrawDetail_Section_PL_Section(origin, group);
    DrawDetail_Section_RC_Grout(origin, group);
    DrawDetail_Section_AnchorBolt(origin, group);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Section_RC_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    const Cut cut = CutOf(origin, group);
    const double left = cut.concreteLeft;
    const double right = cut.concreteRight;
    // Without a given depth, twice the embedment is drawn, so 250 gives 500, and the bottom side
    // gets a break symbol.
    const double depth = group.hasDepth ? group.depth : 2 * group.embedment;
    const double bottom = origin.y - depth;
    const double size = std::max(right - left, depth);
    // Starts at the top left and goes down, across and up. The surface is left to the polygon's
    // closing side, as it needs no break symbol.
    T_ZYR_POLYLINE_R outline{{{left, origin.y}}};
    AppendEdge(outline, {left, bottom}, cut.endsLeft, size);
    AppendEdge(outline, {right, bottom}, group.hasDepth, size);
    AppendEdge(outline, {right, origin.y}, cut.endsRight, size);
    AddPolygon(Concrete, std::move(outline.points));

    const double overrun = 0.2 * (right - left);
    DrawLine(left - overrun, origin.y, left, origin.y, Concrete);
    DrawLine(right + overrun, origin.y, right, origin.y, Concrete);
    // The assumed depth of twice the embedment is not dimensioned, since it is no real size.
    if (group.showDimensions && group.hasDepth)
        DrawDimension(left, bottom, left, origin.y, kVertical, MiddleUpper);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Section_PL_Section(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    const Cut cut = CutOf(origin, group);
    // The plate stacks on the grout: with 30 of grout and a plate of 20, it lies from 30 to 50
    // above the concrete.
    const double bottom = origin.y + GroutThickness(group);
    const double top = bottom + group.plateThickness;
    DrawRect(cut.plateLeft, bottom, cut.plateRight, top, Plate);
    if (group.showDimensions)
        DrawDimension(cut.plateRight, bottom, cut.plateRight, top, kVertical, InnerLower);
}

void CZyrDrawBase_AnchorDraw::DrawDetail_Section_RC_Grout(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    if (!group.hasGrout)
        return;
    const Cut cut = CutOf(origin, group);
    const double thickness = group.groutThickness;
    const double top = origin.y + thickness;
    // The foot is wider than the plate by the thickness at both sides, so the flanks slope at 45
    // degrees.
    AddPolygon(Grout, {{cut.plateLeft - thickness, origin.y},
                       {cut.plateRight + thickness, origin.y},
                       {cut.plateRight, top},
                       {cut.plateLeft, top}});
    if (group.showDimensions)
        DrawDimension(cut.plateLeft, origin.y, cut.plateLeft, top, kVertical, InnerUpper);
}

/// One anchor stands for its whole row, and hooks turn toward the middle of the group.
void CZyrDrawBase_AnchorDraw::DrawDetail_Section_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_ANCHOR& group)
{
    if (group.anchors.IsEmpty())
        return;
    const Cut cut = CutOf(origin, group);
    const AnchorBolt bolt = BoltOf(*this, group);
    const double top = origin.y + GroutThickness(group) + group.plateThickness;
    // Depends on the kind of end and the hook as well as on the embedment, so the shaft's end can
    // differ from the embedment dimensioned below.
    const double bottom = origin.y - AnchorBolt::Get_Length_AnchorBolt_Hook(group.kind, group.end, group.diameter,
                                                                            group.hookSize, group.embedment);
    T_ZYR_LINE_R_GROUP shafts;
    // Bolts one behind another share a row and are drawn once. The order does not matter, since
    // the rows are drawn independently.
    for (const double row : DistinctCoordinates(group.anchors, cut.axis, Order::AsGiven)) {
        const double x = origin.x + row;
        bolt.DrawSect_AnchorBolt({x, top});
        bolt.AddShaft(shafts, x, top, bottom);
        // Compares the row, not x, because x includes the origin. With a group size of 300, rows
        // 0, 150 and 300 pass false, true and true, so a middle row goes with the right half.
        bolt.DrawHook_AnchorBolt({x, bottom}, row >= cut.groupSize / 2);
    }
    AddUnit(AnchorShaft, std::move(shafts));

    // The embedment is measured from the concrete surface, so grout and plate are not part of it.
    const double lastRow = origin.x + cut.groupSize;
    if (group.showDimensions)
        DrawDimension(lastRow, origin.y - group.embedment, lastRow, origin.y, kVertical, InnerLower);
}
