// The base of a steel column in section, seen along y.

#include "base/zyrbase_secttool.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/plate/baseplate_parts.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::plates;
using namespace zyr::plates::baseplate;

namespace {

/// The sizes of a break line, in widths of the member that it cuts off.
struct BreakLine {
    double halfWidth;  ///< of the zigzag
    double halfHeight; ///< of the zigzag
    double reach;      ///< of the line from the member's axis
};

// For a column 300 wide the zigzag is 30 wide and 90 high, and the line reaches 225 from the axis,
// which is 75 beyond each face.
constexpr BreakLine kColumnBreak{0.05, 0.15, 0.75};
// Smaller shares suit the wider member: a pedestal of 1000 gets a zigzag 70 wide and 200 high, and
// a line that runs 200 beyond each face.
constexpr BreakLine kPedestalBreak{0.035, 0.1, 0.7};

/// The outline of an upright member from the level of its real end to the middle of its break line.
CArray<T_ZYR_POINT> BrokenOutline(double endLevel, const T_ZYR_POINT& cut, double width, const BreakLine& sizes)
{
    const double left = cut.x - width / 2;
    const double right = cut.x + width / 2;
    // The points run along the left side to the cut, through the zigzag and back along the right
    // side. DrawCuttingLine adds its points to the same list, so its call must stay between the
    // two sides. The end level may lie below the cut, as for the column, or above it, as for the
    // pedestal.
    T_ZYR_POLYLINE_R outline{{{left, endLevel}, {left, cut.y}}};
    CZyrDrawBase_Common::DrawCuttingLine(sizes.halfWidth * width, sizes.halfHeight * width, cut, outline);
    outline.points.Append({{right, cut.y}, {right, endLevel}});
    // The list is a member of a local object, which a plain return would copy; the explicit move
    // avoids that.
    return std::move(outline.points);
}

// The two straight strokes outside the member, each from the full reach to the face. Together with
// the zigzag in the outline they make up the whole break line.
T_ZYR_LINE_R_GROUP BreakLineEnds(const T_ZYR_POINT& cut, double width, const BreakLine& sizes)
{
    T_ZYR_LINE_R_GROUP ends;
    for (const double side : {-1, 1})
        AddLineUnit(ends, cut.x + side * sizes.reach * width, cut.y, cut.x + side * width / 2, cut.y);
    return ends;
}

} // namespace

// The origin is the middle of the plate's underside. Plate, stiffeners and column stand above that
// level, grout and pedestal lie below it, and each step works out its own levels from there.
// SetVariables must have run before.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Section(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    DrawDetail_Section_Column(origin, base);
    DrawDetail_Section_Pedestal(origin, base);
    DrawDetail_Section_NonShrinkage(origin, base);
    DrawDetail_Section_WingPlate(origin, base);
    DrawDetail_Section_RibPlate(origin, base);
    DrawDetail_Section_BasePlate(origin, base);
    DrawDetail_Section_AnchorBolt(origin, base);
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_Column(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    const double width = ColumnSize().width;
    const T_ZYR_POINT foot{origin.x, origin.y + base.plateThickness};
    // The cut lies a tenth above the column height, measured from the plate's underside. With a
    // height of 1000 and a plate of 30 it is at 1100, and the elevation starting on top of the
    // plate is 1070 long.
    const T_ZYR_POINT cut{origin.x, origin.y + 1.1 * base.columnHeight};
    AddPolygon(ColumnSteel, BrokenOutline(foot.y, cut, width, kColumnBreak));
    DrawColumnElevation(foot, cut.y - foot.y);
    AddUnit(ColumnSteel, BreakLineEnds(cut, width, kColumnBreak));
}

// Adds the lines of the particular shape to the outline that the caller has already added. A shape
// outside these five keeps just that outline.
void CZyrDrawBase_BasePlateDraw::DrawColumnElevation(const T_ZYR_POINT& foot, double length)
{
    switch (m_column.shape) {
    case ZYR_SECT_SHAPE::L:
        DrawElev_Stl_L(foot, length, false);
        break;
    case ZYR_SECT_SHAPE::C:
        DrawElev_Stl_C(foot, length, true);
        break;
    case ZYR_SECT_SHAPE::H:
        DrawElev_Stl_H(foot, length, true);
        break;
    case ZYR_SECT_SHAPE::B:
        DrawElev_Stl_B(foot, length);
        break;
    case ZYR_SECT_SHAPE::P:
        DrawElev_Stl_P(foot, length);
        break;
    }
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_Pedestal(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    const double width = GetPedestalWidth(base);
    // The concrete starts below the grout, not directly under the plate.
    const double top = origin.y - base.groutThickness;
    // Without a pedestal a single line marks the top of the concrete, 1.5 plate widths long.
    if (!base.hasPedestal)
        return DrawLine(origin.x - width / 2, top, origin.x + width / 2, top, Pedestal);

    // The pedestal is broken off at its full height, so the zigzag is centred on its lower end.
    const T_ZYR_POINT cut{origin.x, top - base.pedestalHeight};
    AddPolygon(Pedestal, BrokenOutline(top, cut, width, kPedestalBreak));
    AddUnit(Pedestal, BreakLineEnds(cut, width, kPedestalBreak));
}

/// The grout spreads at 45 degrees, as far as the pedestal lets it.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_NonShrinkage(const T_ZYR_POINT& origin,
                                                                 const ZYRDRAW_BASEPLATE& base)
{
    const double thickness = base.groutThickness;
    // The sideways spread equals the thickness, which gives the 45 degrees, unless the pedestal
    // ends sooner. A plate of 500 on a pedestal of 600 leaves 50 each side: grout of 30 spreads by
    // 30, grout of 80 only by 50.
    const double spread = base.hasPedestal ? std::min((m_pedestal.width - m_plate.width) / 2, thickness) : thickness;
    const double left = origin.x - m_plate.width / 2;
    const double right = origin.x + m_plate.width / 2;
    const T_ZYR_POINT leftToe{left - spread, origin.y - thickness};
    // The first point is repeated at the end to close the outline.
    AddUnit(Grout, LinesThrough({leftToe, {left, origin.y}, {right, origin.y}, {right + spread, leftToe.y}, leftToe}));
}

// Shows the same wings as the plan, but looking along y. They stand on top of the plate and use
// the dotted format for hidden parts.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_WingPlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    if (!base.hasWingPlates)
        return;
    const double thickness = base.wingThickness;
    const double bottom = origin.y + base.plateThickness;
    const double top = bottom + base.wingHeight;
    const double left = origin.x - m_column.width / 2;
    const double right = origin.x + m_column.width / 2;
    if (m_column.shape == ZYR_SECT_SHAPE::H) {
        // The wings of an H column run along the line of sight, so each is seen as a strip of its
        // own thickness, inward from the flange tip.
        DrawRect(left, top, left + thickness, bottom, HiddenWingPlate);
        DrawRect(right, top, right - thickness, bottom, HiddenWingPlate);
    } else if (IsHollow()) {
        const double reach = HollowSize().width / 2;
        // This wing faces the viewer and fills the clear width, so its top edge alone is drawn.
        // The wing along y is seen edge-on as a narrow strip in the middle.
        if (base.wingAlongX)
            DrawLine(origin.x - reach, top, origin.x + reach, top, HiddenWingPlate);
        if (base.wingAlongY)
            DrawRect(origin.x - thickness / 2, top, origin.x + thickness / 2, bottom, HiddenWingPlate);
    }
    // If the wing is as high as the ribs at the column, a dimension here would repeat the one in
    // DrawDetail_Section_RibPlate.
    if (!IsZero(base.wingHeight - base.ribHeightAtColumn))
        DrawDimension(left, bottom, left, top, kVertical, InnerUpper);
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_RibPlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    if (!base.hasRibs || base.ribs.IsEmpty())
        return;
    const double plateTop = origin.y + base.plateThickness;
    for (const ZYRDRAW_BASEPLATE_RIB& rib : base.ribs) {
        DrawSection_RibPL({origin.x, plateTop}, rib.columnEnd, rib.outerEnd, base.ribThickness, base.ribFlatLength,
                          base.ribHeightAtColumn, base.ribHeightAtEnd);
    }

    // The roots are found from the plate's edges, not from the ribs themselves: a plate of 500
    // with ribs of 100 puts them 150 either side of the centre. The height at the column is
    // dimensioned on the right and the height at the outer end on the left, which keeps the two
    // apart.
    const double rightRoot = origin.x + m_plate.width / 2 - base.ribLength;
    const double leftRoot = origin.x - m_plate.width / 2 + base.ribLength;
    DrawDimension(rightRoot, plateTop, rightRoot, plateTop + base.ribHeightAtColumn, kVertical, InnerLower);
    DrawDimension(leftRoot, plateTop, leftRoot, plateTop + base.ribHeightAtEnd, kVertical, InnerUpper);
    if (base.plateShape != BasePlateShape::Circle)
        DrawDimension(rightRoot, origin.y, origin.x + m_plate.width / 2, origin.y, kHorizontal, InnerLower);
}

// Projects a rib given by its two ends in plan onto the section. Only x counts for the position,
// since y runs along the line of sight.
void CZyrDrawBase_BasePlateDraw::DrawSection_RibPL(const T_ZYR_POINT& plateTop, const ZYRDRAW_POINT& columnEnd,
                                                   const ZYRDRAW_POINT& outerEnd, double thickness, double flatLength,
                                                   double heightAtColumn, double heightAtEnd)
{
    const double angle = CZyrMathFunc::GetAngle(PlanPoint(columnEnd), PlanPoint(outerEnd), true);
    // Ribs whose outer end lies toward positive y are on the far side and are left out. The
    // tolerance keeps those at 0 and 180 degrees, which lie square to the view: a rib at 90 is
    // skipped, one at 270 is drawn.
    const bool pointsAway = angle > kTolerance && angle < 180 - kTolerance;
    if (pointsAway)
        return;

    const double root = plateTop.x + columnEnd.x;
    const double bottom = plateTop.y;
    const double top = bottom + heightAtColumn;
    const double nose = bottom + heightAtEnd;
    // Within five degrees of 270 the projected length is less than a tenth of the real one, so the
    // rib is drawn as a strip of its thickness instead.
    const bool isSeenEndOn = angle > 265 && angle < 275;
    if (isSeenEndOn) {
        const double left = root - thickness / 2;
        const double right = root + thickness / 2;
        T_ZYR_LINE_R_GROUP lines = LinesThrough({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
        // The cross line marks where the sloping edge meets the upright outer end.
        AddLineUnit(lines, left, nose, right, nose);
        return AddUnit(Rib, std::move(lines));
    }
    // The cosine both shortens the rib and gives its side. At 300 degrees it is 0.5, so a rib 200
    // long with a flat part of 40 reaches 100 to the right with its knee at 20; at 180 degrees it
    // runs to the left at full length.
    const double cosine = std::cos(Radians(angle));
    const double knee = root + cosine * flatLength;
    const double tip = root + cosine * GetLength(PlanPoint(columnEnd), PlanPoint(outerEnd));
    AddUnit(Rib, LinesThrough({{root, bottom}, {root, top}, {knee, top}, {tip, nose}, {tip, bottom}, {root, bottom}}));
}

// Takes the root and an angle instead of two ends, and can split the rib at a distance from the
// root, with the part next to the root shown as hidden. Here a positive cosine points to the left,
// the opposite of the other overload: at 0 degrees a length of 200 puts the toe 200 left of the
// root.
void CZyrDrawBase_BasePlateDraw::DrawSection_RibPL(const T_ZYR_POINT& root, double length, double flatLength,
                                                   double heightAtColumn, double heightAtEnd, double angle, bool clip,
                                                   double clipDistance, bool hidden)
{
    const double cosine = std::cos(Radians(angle));
    const T_ZYR_POINT toe{root.x - cosine * length, root.y};
    const T_ZYR_POINT nose{toe.x, root.y + heightAtEnd};
    const T_ZYR_POINT knee{root.x - cosine * flatLength, root.y + heightAtColumn};
    const T_ZYR_POINT top{root.x, knee.y};
    const int key = hidden ? HiddenRib : Rib;
    // The rib is split only if the distance falls strictly inside its projected length. At zero,
    // at the full length or beyond, it is drawn in one piece and one format.
    if (!clip || !(clipDistance > 0 && clipDistance < std::abs(cosine * length)))
        return AddUnit(key, LinesThrough({toe, nose, knee, top, root}));

    // The distance is positive, so it takes its sign from the side on which the toe lies.
    const double x = root.x + std::copysign(clipDistance, toe.x - root.x);
    T_ZYR_POINT cut{x, top.y};
    // The cut falls in the flat part, so its level is that of the top, and the knee belongs to the
    // outer piece.
    if (clipDistance <= std::abs(cosine * flatLength)) {
        AddUnit(hidden ? HiddenRib : Plate, LinesThrough({toe, nose, knee, cut}));
        AddUnit(HiddenRib, LinesThrough({cut, top, root}));
    } else {
        // On the slope the level is found by crossing the sloping edge with an upright line
        // through x, given by two points one unit apart. With a flat part of 50, a length of 200
        // and heights of 150 and 50, a cut at 125 lies 100 above the root. The knee now belongs to
        // the hidden piece.
        CZyrMathFunc::mathIntersectLine2D(nose, knee, {x, root.y}, {x, root.y + 1}, cut);
        AddUnit(key, LinesThrough({toe, nose, cut}));
        AddUnit(HiddenRib, LinesThrough({cut, knee, top, root}));
    }
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_BasePlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    // For a round plate the width holds the diameter, so the same rectangle serves both shapes.
    const double reach = m_plate.width / 2;
    DrawRect(origin.x - reach, origin.y, origin.x + reach, origin.y + base.plateThickness, Plate);
}

/// One anchor stands for its whole row. Hooks turn toward the centre line, so the one on it is seen edge-on.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Section_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    if (base.anchors.IsEmpty())
        return;
    const AnchorBolt bolt = BoltOf(*this, base);
    const double diameter = base.anchorDiameter;
    // The depth is counted in anchor diameters from the plate's underside. A factor of 25 and a
    // diameter of 20 put the tip 500 down, and the straight shaft of a hooked anchor ends at 460,
    // two diameters short, to leave room for the hook.
    const double tip = origin.y - base.embedmentFactor * diameter;
    const double shaftEnd = tip + 2 * diameter;
    T_ZYR_LINE_R_GROUP shafts;
    // Anchors with the same x lie behind one another and are drawn once. The order is of no
    // importance here, as each row is handled by itself.
    for (const double row : DistinctCoordinates(base.anchors, AxisX, Order::AsGiven)) {
        const double x = origin.x + row;
        bolt.DrawSect_AnchorBolt({x, origin.y + base.plateThickness});
        // A cast-in anchor on the centre line runs straight to the tip and ends in a short stroke
        // one diameter wide, the hook seen edge-on.
        if (base.anchorKind == AnchorKind::CastIn && IsZero(row)) {
            bolt.AddShaft(shafts, x, origin.y, tip);
            AddLineUnit(shafts, x - diameter / 2, tip, x + diameter / 2, tip);
        } else {
            bolt.AddShaft(shafts, x, origin.y, shaftEnd);
            // The flag tells the hook on which side of the centre line the row lies; a row at zero
            // counts as right.
            bolt.DrawHook_AnchorBolt({x, shaftEnd}, row >= 0);
        }
    }
    // The shafts of all rows are gathered in one group and added once, in the dotted format.
    AddUnit(AnchorShaft, std::move(shafts));
}

// The depth is not passed on, because the section looks along y and shows only the width.
bool CZyrDrawBase_BasePlateDraw::DrawElev_Stl_B(const T_ZYR_POINT& foot, double length)
{
    return CZyrDrawBase_Common::DrawElev_Stl_B(foot, 0, m_column.width, m_column.web, m_column.flange, length,
                                               ColumnSteel, HiddenColumn);
}

// The inner flag comes from DrawColumnElevation, which sets it for C and H and clears it for L.
bool CZyrDrawBase_BasePlateDraw::DrawElev_Stl_C(const T_ZYR_POINT& foot, double length, bool inner)
{
    return CZyrDrawBase_Common::DrawElev_Stl_C(foot, 0, m_column.width, m_column.web, m_column.flange, m_column.radius,
                                               length, ColumnSteel, HiddenColumn, inner);
}

bool CZyrDrawBase_BasePlateDraw::DrawElev_Stl_H(const T_ZYR_POINT& foot, double length, bool inner)
{
    return CZyrDrawBase_Common::DrawElev_Stl_H(foot, 0, m_column.width, m_column.web, m_column.flange, m_column.radius,
                                               length, HiddenColumn, HiddenColumn, inner);
}

bool CZyrDrawBase_BasePlateDraw::DrawElev_Stl_L(const T_ZYR_POINT& foot, double length, bool inner)
{
    return CZyrDrawBase_Common::DrawElev_Stl_L(foot, 0, m_column.width, m_column.web, m_column.flange, m_column.radius,
                                               length, ColumnSteel, HiddenColumn, inner);
}

bool CZyrDrawBase_BasePlateDraw::DrawElev_Stl_P(const T_ZYR_POINT& foot, double length)
{
    return CZyrDrawBase_Common::DrawElev_Stl_P(foot, m_column.diameter, m_column.wall, length, ColumnSteel,
                                               HiddenWingPlate);
}
