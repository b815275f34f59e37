// The bar zones of a column: a labelled band over each run of bars, from the outermost layer to the innermost.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <tuple>

using namespace zyr;

namespace {

using Column = ZYRDRAW_SECT_COLUMN;
using Layer = ZYRDRAW_MBAR_COLUMN;

/// How far a band reaches beyond the centres of its bars, in bar radii.
constexpr double kMarginInBarRadii = 3;
/// From a round band to its label, in text heights.
constexpr double kLabelGap = 0.2;

/// The least value over the column's layers; `fallback` without a layer.
template <class Value>
double Least(const Column& column, double fallback, Value valueOf)
{
    // The empty case is settled first because min_element would then return the end, which must
    // not be dereferenced. valueOf serves as the projection too, so a caller gets a maximum by
    // negating its value and the result.
    const auto layers = UsedLayers(column.arMainBar);
    return layers.empty() ? fallback : valueOf(*std::ranges::min_element(layers, {}, valueOf));
}

/// The depths of the outermost and the innermost layer.
struct ZoneDepths {
    double outer;
    double inner;

    // The inner depth is a maximum, found as the negated least of the negated depths: layers at 50
    // and 80 give outer 50 and inner -(-80) = 80. The fallback is negated twice as well, so
    // without layers both depths equal it.
    ZoneDepths(const Column& column, double fallback)
        : outer(Least(column, fallback, [](const Layer& layer) { return layer.dDepth; })),
          inner(-Least(column, -fallback, [](const Layer& layer) { return -layer.dDepth; }))
    {
    }

    /// Gives the band of a single layer some width.
    void KeepApart(double hair)
    {
        // Exact comparison is enough, since both values come from the same dDepth when there is
        // one layer. The band then becomes two hairs wide; otherwise its outer and inner corners
        // would coincide.
        if (outer == inner) {
            outer -= hair;
            inner += hair;
        }
    }
};

/// From the end of a run to the first of its interior bars.
double EndGap(double length, int interiorBars)
{
    // The bars divide the length into one more space than there are bars: 600 with 3 interior bars
    // gives 150. A count of 0 is treated as 1 and gives half the length, 300, so the gaps from
    // both ends meet but never cross.
    return length / (std::max(interiorBars, 1) + 1.0);
}

/// The least EndGap of an upright side, shortened by a hair where it would leave the band no length.
double SideGap(const Column& column, const ZoneDepths& depths, int Layer::*count, double hair)
{
    // Call this before KeepApart, because a single layer is recognised by its equal depths. The
    // fallback is half the length of the outer edge.
    const double height = column.dDim[0];
    const double gap = Least(column, (height - 2 * depths.outer) / 2,
                             [&](const Layer& layer) { return EndGap(height - 2 * layer.dDepth, layer.*count); });
    // A gap of half the inner edge would shrink that edge to a point. With height 600 and one
    // layer at 50, the gap and the half edge are both 250. KeepApart later shortens the half edge
    // to 250 less a hair, so two hairs must come off the gap to leave one.
    if ((height - 2 * depths.inner) / 2 != gap)
        return gap;
    return gap - (depths.outer == depths.inner ? 2 * hair : hair);
}

/// The least EndGap of a half circle, in degrees and always below 90.
double AngularGap(const Column& column, double tolerance)
{
    const double gap = Least(column, 90, [](const Layer& layer) { return EndGap(180, layer.nBarCount2); });
    // Five bars give 180 / 6 = 30 degrees, so the band spans 120. One bar or none gives 90, where
    // both ends of the band would meet at the same angle; the tolerance keeps a sliver open.
    return gap < 90 ? gap : (1 - tolerance) * 90;
}

/// A straight band, widened by the margin. Its corners are: outer start, outer end, inner end, inner start.
class Band {
public:
    // The winding must agree with the order of the corners, as it tells the offset which side is
    // outside. The offset works in place, so Outline and Label both start from the widened
    // corners.
    Band(CArray<T_ZYR_POINT> corners, double margin, Winding winding = Winding::Clockwise)
        : m_corners(std::move(corners)), m_margin(margin)
    {
        CZyrMathFunc::mathOffsetOfPolyline(margin, m_corners, winding);
    }

    /// With rounded corners; a factor of -1 gives a mirror image.
    T_ZYR_POLYLINE_R Outline(double xFactor = 1, double yFactor = 1) const
    {
        T_ZYR_POLYLINE_R outline;
        // The factors mirror about the origin, not about the band, so a mirrored outline fits only
        // where the section is symmetric about that axis.
        for (const T_ZYR_POINT& corner : m_corners)
            outline.points.Add({corner.x * xFactor, corner.y * yFactor});
        T_ZYR_POLYLINE_R rounded;
        // The radius equals the margin, so at a right-angled corner the arc is centred on the
        // corner bar and keeps the same distance from it as the straight edges.
        CZyrDrawBase_Tool::TransferRoundPolyLine(outline, {m_margin, m_margin, m_margin, m_margin}, rounded);
        return rounded;
    }

    /// Along the inner edge.
    T_ZYR_DIMENSION_R Label(const wchar_t* text) const { return {text, m_corners[3], m_corners[2]}; }

private:
    // Stays in the constructor's order after widening; Label relies on indices 3 and 2 being the
    // start and end of the inner edge.
    CArray<T_ZYR_POINT> m_corners;
    double m_margin;
};

/// The band over the bars of a half circle that faces `direction` degrees, less `gap` degrees at both ends.
T_ZYR_POLYLINE_R ArcBand(const T_ZYR_POINT& centre, double radius, const ZoneDepths& depths, double direction,
                         double gap, double margin)
{
    // Angles are in degrees: direction 180 with a gap of 30 runs from 120 to 240.
    const double first = direction - 90 + gap;
    const double last = direction + 90 - gap;
    // Radii of the circles through the bar centres. Depth counts inwards from the face, so the
    // deeper layer has the smaller radius. Each end of the band is closed by a quarter circle of
    // radius `margin` about either bar centre, joined by a straight edge.
    const double outer = radius - depths.outer;
    const double inner = radius - depths.inner;

    // Counter-clockwise; each vertex with the radius of the arc that starts at it.
    const struct {
        // The inner edge is run backwards, from last to first, so its radius is entered as margin
        // - inner, which is negative while inner exceeds the margin. An arcRadius of 0 stands for
        // a straight edge.
        T_ZYR_POINT point;
        double arcRadius;
    } vertices[] = {
        {Polar(outer + margin, first), outer + margin},
        {Polar(outer + margin, last), margin},
        {Rotated({outer, margin}, last), 0},
        {Rotated({inner, margin}, last), margin},
        {Polar(inner - margin, last), margin - inner},
        {Polar(inner - margin, first), margin},
        {Rotated({inner, -margin}, first), 0},
        {Rotated({outer, -margin}, first), margin},
    };
    T_ZYR_POLYLINE_R band;
    for (std::size_t i = 0; i < std::size(vertices); ++i) {
        const auto& [point, arcRadius] = vertices[i];
        // The modulo pairs the last vertex with the first and so closes the outline. The bulge is
        // worked out around the origin; the centre is added only to the stored points.
        const T_ZYR_POINT& next = vertices[(i + 1) % std::size(vertices)].point;
        band.points.Add({centre.x + point.x, centre.y + point.y, CZyrMathFunc::GetBulge(point, next, arcRadius, true)});
    }
    return band;
}

/// Along one axis: where the outer and the inner chamfer of bars start (near the middle) and end.
struct ChamferSpan {
    // One instance holds the x values and another the y values of the same chamfer, all for the
    // quadrant where both are positive.
    double outerNear, outerFar, innerNear, innerFar;

    /// Makes the four values positive.
    void KeepPositive(double hair)
    {
        // The octagon's bands get their other ends by negating these values. A negative one would
        // swap left and right, and a zero would make both ends coincide.
        for (double* value : {&outerNear, &outerFar, &innerNear, &innerFar})
            *value = *value > 0 ? *value : hair;
    }

    /// Keeps the bands from collapsing or crossing themselves.
    void KeepApart(double hair)
    {
        // The order matters, since the last lift uses the results of the earlier ones. With a hair
        // of 1, outer 100 to 90 and inner 100 to 95 become outer 101 to 102 and inner 100 to 101.
        // Afterwards innerNear is the smallest value and outerFar the largest.
        const auto lift = [hair](double& value, double floor) { value = floor >= value ? floor + hair : value; };
        lift(outerNear, innerNear);
        lift(innerFar, innerNear);
        lift(outerFar, innerNear);
        lift(outerFar, std::max(outerNear, innerFar));
    }

    // Ends that pass each other are put back in order: 100 to 300 shortened by 120 gives 220 and
    // 180, stored as 180 and 220. They may also become equal, so KeepApart has to follow. minmax
    // over a braced list returns copies, which allows assigning to the variables it was computed
    // from.
    void Shorten(double atEachEnd)
    {
        std::tie(outerNear, outerFar) = std::minmax({outerNear + atEachEnd, outerFar - atEachEnd});
        std::tie(innerNear, innerFar) = std::minmax({innerNear + atEachEnd, innerFar - atEachEnd});
    }
};

// Lies across the y axis, with the corners in the clockwise order that Band takes by default. The
// bottom band is its mirror image.
Band OctagonTopBand(const ChamferSpan& x, const ChamferSpan& y, double margin)
{
    return Band(
        {{-x.outerNear, y.outerFar}, {x.outerNear, y.outerFar}, {x.innerNear, y.innerFar}, {-x.innerNear, y.innerFar}},
        margin);
}

// Lies across the x axis and runs upwards along the negative x side, which keeps the corners
// clockwise; the right band is its mirror image.
Band OctagonLeftBand(const ChamferSpan& x, const ChamferSpan& y, double margin)
{
    return Band({{-x.outerFar, -y.outerNear},
                 {-x.outerFar, y.outerNear},
                 {-x.innerFar, y.innerNear},
                 {-x.innerFar, -y.innerNear}},
                margin);
}

// Covers the chamfer at the upper left, from the left side up to the top. The other three chamfers
// come from mirroring it.
Band OctagonChamferBand(const ChamferSpan& x, const ChamferSpan& y, double margin)
{
    return Band({{-x.outerFar, y.outerNear},
                 {-x.outerNear, y.outerFar},
                 {-x.innerNear, y.innerFar},
                 {-x.innerFar, y.innerNear}},
                margin);
}

} // namespace

// Units are added in painting order: fill, edges, the column again, then the labels, so that the
// labels end up on top. `Zones` is a group of polygons or of rings.
template <class Zones>
void CZyrDrawBase_SectDraw::DrawZones(const ZYRDRAW_SECT_COLUMN& col, const Zones& zones,
                                      const T_ZYR_DIMENSION_R_GROUP& labels, bool bRedraw, bool bOutlineFlag)
{
    const bool isFilled = m_nRebarPosiMode == FilledBarZones;
    if (isFilled)
        AddUnit(m_nKeyZone, zones);
    AddUnit(m_nKeyZoneEdge, zones);
    // Only a fill can hide the column, so bRedraw has no effect in the other modes.
    if (isFilled && bRedraw)
        Draw_Colm(col, bOutlineFlag, false, true, true, false, false);
    AddUnit(m_nDimKeyZoneNote, labels);
}

// The top and bottom bands run the full width and take the corner bars; the left and right bands
// start one gap further in. Only top and left are labelled, as the opposite sides repeat them.
void CZyrDrawBase_SectDraw::Draw_RebarPosi_Colm_Rect(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag)
{
    const double height = col.dDim[0], width = col.dDim[1];
    const double hair = (height + width) * m_dTolerance;
    ZoneDepths depths(col, (height + width) / 20);
    // Held as a point without an x part, so it can be added to or subtracted from corners
    // directly. It must be computed before KeepApart changes the depths.
    const T_ZYR_POINT gap{0, SideGap(col, depths, &Layer::nBarCount2, hair)};
    depths.KeepApart(hair);

    struct Corners {
        T_ZYR_POINT topLeft, topRight, bottomLeft, bottomRight;
    };
    // Corners are relative to the centroid: width 400, centroid at 200 and depth 50 give left -150
    // and right 150. No symmetry is assumed, which is why all four bands are built here instead of
    // mirrored.
    const auto cornersAt = [&](double depth) -> Corners {
        const double left = depth - col.dCentroidX, right = width - col.dCentroidX - depth;
        const double bottom = depth - col.dCentroidY, top = height - col.dCentroidY - depth;
        return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    };
    const Corners outer = cornersAt(depths.outer), inner = cornersAt(depths.inner);
    const double margin = kMarginInBarRadii * BarRadius();
    const Band top({outer.topLeft, outer.topRight, inner.topRight, inner.topLeft}, margin);
    const Band left({outer.bottomLeft + gap, outer.topLeft - gap, inner.topLeft - gap, inner.bottomLeft + gap}, margin);
    // The outer edge runs left to right with the inside above it, so these corners go
    // counter-clockwise; the same holds for the right band.
    const Band bottom({outer.bottomLeft, outer.bottomRight, inner.bottomRight, inner.bottomLeft}, margin,
                      Winding::CounterClockwise);
    const Band right({outer.bottomRight + gap, outer.topRight - gap, inner.topRight - gap, inner.bottomRight + gap},
                     margin, Winding::CounterClockwise);

    DrawZones(col, T_ZYR_POLYGON_R_GROUP{top.Outline(), left.Outline(), bottom.Outline(), right.Outline()},
              {top.Label(L"Posi1"), left.Label(L"Posi2")}, bRedraw, bOutlineFlag);
}

void CZyrDrawBase_SectDraw::Draw_RebarPosi_Colm_Circ(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag)
{
    const double diameter = col.dDim[0];
    const ZoneDepths depths(col, diameter / 10);
    const double margin = kMarginInBarRadii * BarRadius();
    // KeepApart isn't needed, since the margin alone gives a single layer its width. Diameter
    // 1000, depth 60 and margin 30 give radii 470 and 410.
    const T_ZYR_DONUT_R ring{{}, diameter / 2 - depths.outer + margin, diameter / 2 - depths.inner - margin};
    // Just inside the ring's inner edge at the top. The paper scale turns the text height into
    // section units.
    const double y = ring.radius2 - kLabelGap * m_nTextHeight * m_paperFormat.scaleY;
    const T_ZYR_DIMENSION_R label{L"Posi1", {-diameter / 10, y}, {diameter / 10, y}};
    DrawZones(col, T_ZYR_DONUT_R_GROUP{ring}, {label}, bRedraw, bOutlineFlag);
}

void CZyrDrawBase_SectDraw::Draw_RebarPosi_Colm_Trck(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag)
{
    const double height = col.dDim[0], width = col.dDim[1], radius = height / 2;
    const double hair = (height + width) * m_dTolerance;
    ZoneDepths depths(col, height / 10);
    depths.KeepApart(hair);

    // Half the length of the straight part: width 2000 and height 800 give 600. The hair keeps the
    // top band from losing its length when the width doesn't exceed the height.
    const double end = std::max(hair, (width - height) / 2);
    const double outer = radius - depths.outer, inner = radius - depths.inner;
    const double margin = kMarginInBarRadii * BarRadius();
    const double angularGap = AngularGap(col, m_dTolerance);
    const Band top({{-end, outer}, {end, outer}, {end, inner}, {-end, inner}}, margin);
    // The inner edge of the left arc band lies at -(end + inner - margin); the label stands a
    // small gap to the right of it, inside the section.
    const double labelX = kLabelGap * m_nTextHeight * m_paperFormat.scaleX - (end + inner - margin);

    DrawZones(col,
              T_ZYR_POLYGON_R_GROUP{top.Outline(), top.Outline(1, -1),
                                    ArcBand({-end, 0}, radius, depths, 180, angularGap, margin),
                                    ArcBand({end, 0}, radius, depths, 0, angularGap, margin)},
              {top.Label(L"Posi1"), {L"Posi2", {labelX, -height / 10}, {labelX, height / 10}}}, bRedraw, bOutlineFlag);
}

void CZyrDrawBase_SectDraw::Draw_RebarPosi_Colm_Htrk(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag)
{
    const double height = col.dDim[0], width = col.dDim[1], radius = height / 2;
    const double hair = (height + width) * m_dTolerance;
    ZoneDepths depths(col, height / 10);
    // Taken before KeepApart, for the same reason as in the rectangular column.
    const double gap = SideGap(col, depths, &Layer::nBarCount3, hair);
    depths.KeepApart(hair);

    // The centre of the round right end, relative to the centroid: width 1500, height 800 and
    // centroid at 700 give 400. The left end is flat, so only the top band is mirrored.
    const double end = width - radius - col.dCentroidX;
    const T_ZYR_POINT outer{depths.outer - col.dCentroidX, radius - depths.outer};
    const T_ZYR_POINT inner{depths.inner - col.dCentroidX, radius - depths.inner};
    const double margin = kMarginInBarRadii * BarRadius();
    const Band top({outer, {end, outer.y}, {end, inner.y}, inner}, margin);
    const Band left(
        {{outer.x, gap - outer.y}, {outer.x, outer.y - gap}, {inner.x, inner.y - gap}, {inner.x, gap - inner.y}},
        margin);
    const double labelX = end + inner.y - margin - kLabelGap * m_nTextHeight * m_paperFormat.scaleX;

    DrawZones(col,
              T_ZYR_POLYGON_R_GROUP{top.Outline(), left.Outline(), top.Outline(1, -1),
                                    ArcBand({end, 0}, radius, depths, 0, AngularGap(col, m_dTolerance), margin)},
              {top.Label(L"Posi1"), {L"Posi2", {labelX, height / 10}, {labelX, -height / 10}}, left.Label(L"Posi3")},
              bRedraw, bOutlineFlag);
}

void CZyrDrawBase_SectDraw::Draw_RebarPosi_Colm_Octa(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag)
{
    const double height = col.dDim[0], width = col.dDim[1];
    const T_ZYR_POINT legs{col.dDim[2], col.dDim[3]};
    const double hair = (height + width) * m_dTolerance;
    const auto cornersAt = [&](double depth) {
        return OctagonBarCorners(height, width, legs.x, legs.y, depth, m_dWidthFactor);
    };
    // Each layer is measured on its own chamfer, which gets shorter or longer with depth, and the
    // smallest gap wins. Without layers half the chamfer of the concrete is used.
    const double gap = Least(col, CZyrMathFunc::mathLength(legs) / 2, [&](const Layer& layer) {
        const OctagonCorners corners = cornersAt(layer.dDepth);
        return EndGap(CZyrMathFunc::mathLength(corners.top, corners.side), layer.nBarCount2);
    });
    ZoneDepths depths(col, (height + width) / 20);
    depths.KeepApart(hair);

    const OctagonCorners outer = cornersAt(depths.outer), inner = cornersAt(depths.inner);
    // Near and far swap roles between the axes: the top corner is nearer the middle in x, the side
    // corner in y.
    ChamferSpan x{outer.top.x, outer.side.x, inner.top.x, inner.side.x};
    ChamferSpan y{outer.side.y, outer.top.y, inner.side.y, inner.top.y};
    for (ChamferSpan* span : {&x, &y}) {
        span->KeepPositive(hair);
        span->KeepApart(hair);
    }
    const double margin = kMarginInBarRadii * BarRadius();
    // Top and left must be built before Shorten, which changes x and y in place and is meant for
    // the chamfer alone.
    const Band top = OctagonTopBand(x, y, margin);
    const Band left = OctagonLeftBand(x, y, margin);

    // The chamfer's band covers its interior bars only.
    const T_ZYR_POINT shortening = CZyrMathFunc::mathNormalize(legs) * gap;
    // The gap is measured along the chamfer and split by its direction: legs 300 and 400 with a
    // gap of 100 take 60 off each end in x and 80 in y.
    x.Shorten(shortening.x);
    y.Shorten(shortening.y);
    x.KeepApart(hair);
    y.KeepApart(hair);
    const Band chamfer = OctagonChamferBand(x, y, margin);

    // Three bands make all eight by mirroring about the centre. Only the originals are labelled.
    DrawZones(col,
              T_ZYR_POLYGON_R_GROUP{top.Outline(), chamfer.Outline(), left.Outline(), chamfer.Outline(1, -1),
                                    top.Outline(1, -1), chamfer.Outline(-1, -1), left.Outline(-1, 1),
                                    chamfer.Outline(-1, 1)},
              {top.Label(L"Posi1"), chamfer.Label(L"Posi2"), left.Label(L"Posi3")}, bRedraw, bOutlineFlag);
}
