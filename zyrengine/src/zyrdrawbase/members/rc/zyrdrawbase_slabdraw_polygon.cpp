// The plan of a slab of polygonal outline: its edge beams, supports and turned bars.

#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

#include "zyrdrawbase/members/rc/slab_panel.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <array>
#include <cmath>
#include <optional>

using namespace zyr;
using namespace zyr::rc::panel;

namespace {

using Beam = ZYRDRAW_SECT_SLAB_GEN_BEAM;
using Outline = CArray<T_ZYR_POINT>;

constexpr int kFewestVertices = 3;

/// All 0 for no values.
struct Spread {
    double min = 0;
    double max = 0;
    double mean = 0;
};

// The early return is needed: the minimum of an empty range is undefined, and the mean would
// divide by zero.
Spread SpreadOf(const std::vector<double>& values)
{
    if (values.empty())
        return {};
    Spread spread{std::ranges::min(values), std::ranges::max(values)};
    for (const double value : values)
        spread.mean += value;
    spread.mean /= static_cast<double>(values.size());
    return spread;
}

Outline OutlineOf(const ZYRDRAW_SECT_SLAB_GEN& slab)
{
    Outline outline;
    for (const auto& [x, y] : slab.vertices)
        outline.Add({x, y});
    return outline;
}

// The remainder leads the last edge back to the first vertex: in an outline of four, edge 3 runs
// from vertex 3 to vertex 0. The outline must not be empty.
T_ZYR_LINE_R EdgeOf(const Outline& outline, int index)
{
    return {outline[index], outline[(index + 1) % outline.GetSize()]};
}

T_ZYR_POINT Middle(const T_ZYR_LINE_R& line)
{
    return Midpoint(line.p1, line.p2);
}

// Gives the slab one beam per vertex so that later code can index both alike. The beams are not
// drawn, yet their width still counts in CreateOffsetPoint, which moves the outer faces out by
// 200.
void AddDummyBeamInfoForGenSectSlab(ZYRDRAW_SECT_SLAB_GEN& slab)
{
    while (slab.beams.GetSize() < slab.vertices.GetSize())
        slab.beams.Add({.isDrawn = false, .support = 1, .width = 400, .depth = 400});
}

bool IsExistBeamToDraw(const CArray<Beam>& beams)
{
    return std::ranges::any_of(beams, [](const Beam& beam) { return beam.isDrawn && beam.width > kTolerance; });
}

/// The widths of the beams that are drawn.
Spread GetMinMax_BeamSize(const CArray<Beam>& beams)
{
    // Beams that are not drawn are left out, so a slab with placeholder beams alone has a spread
    // of 0.
    std::vector<double> widths;
    for (const Beam& beam : beams) {
        if (beam.isDrawn)
            widths.push_back(beam.width);
    }
    return SpreadOf(widths);
}

Spread GetMinMax_Length(const Outline& outline)
{
    std::vector<double> lengths;
    lengths.reserve(outline.GetSize());
    for (int index = 0; index < outline.GetSize(); ++index)
        lengths.push_back(CZyrMathFunc::mathLength(outline[index], EdgeOf(outline, index).p2));
    return SpreadOf(lengths);
}

T_ZYR_RECT_R GetMinMax_Boundary(const Outline& outline)
{
    T_ZYR_RECT_R box;
    // The high values go to p2 and the low ones to p1, an order the code that subtracts the two
    // corners relies on.
    CZyrDrawBase_Tool::GetBoundary(T_ZYR_POLYLINE_R{outline}, box.p2.x, box.p1.x, box.p2.y, box.p1.y);
    return box;
}

/// The outline's box, centred on its centroid.
T_ZYR_RECT_R GetRebarCentroid(const Outline& outline)
{
    // The box keeps its size and only its centre moves. If a box from 0 to 6 has its centroid at
    // 2.5, it becomes -0.5 to 5.5. The area is a required output that is not used.
    T_ZYR_POINT centroid;
    double area = 0;
    CZyrMathFunc::mathPolyCentroid(outline, centroid, area);
    const auto [low, high] = GetMinMax_Boundary(outline);
    return {centroid - (high - low) / 2, centroid + (high - low) / 2};
}

// Moves both ends outward along the line, so its length grows by twice the extension.
void LengthenLine(T_ZYR_LINE_R& line, double extension)
{
    const T_ZYR_POINT step = Polar(extension, CZyrMathFunc::GetAngle(line.p1, line.p2));
    line = {line.p1 - step, line.p2 + step};
}

/// Makes the line end on the box, widened by a margin. A line through a corner stays as it is.
void ExtendLineToBoundary(T_ZYR_LINE_R& line, const T_ZYR_RECT_R& box, double margin)
{
    constexpr double kSlack = 1e-5;
    const T_ZYR_POINT low = box.p1 - T_ZYR_POINT{margin, margin};
    const T_ZYR_POINT high = box.p2 + T_ZYR_POINT{margin, margin};
    const T_ZYR_LINE_R sides[] = {
        {low, {low.x, high.y}}, {{high.x, low.y}, high}, {low, {high.x, low.y}}, {{low.x, high.y}, high}};
    std::vector<T_ZYR_POINT> ends;
    for (const T_ZYR_LINE_R& side : sides) {
        T_ZYR_POINT end;
        // Hits outside the widened box are dropped; the slack keeps those that miss a side by
        // rounding alone.
        if (CZyrMathFunc::mathIntersectLine2D(line.p1, line.p2, side.p1, side.p2, end) && end.x > low.x - kSlack &&
            end.x < high.x + kSlack && end.y > low.y - kSlack && end.y < high.y + kSlack)
            ends.push_back(end);
    }
    // A line through a corner hits two sides there and so gives more than two ends. The new ends
    // come in the order of the sides (left, right, bottom, top), so the direction of the line may
    // change.
    if (ends.size() == 2)
        line = {ends[0], ends[1]};
}

/// Whether the main bars span the box's height: in the second and the fourth quadrant.
bool SpansHeight(double angle)
{
    // The angle is in degrees and is expected between 0 and 360: -90 would give false although 270
    // gives true. The slack lets 89.9995 count as 90.
    constexpr double kSlack = 0.001;
    return (angle >= 90 - kSlack && angle < 180) || (angle >= 270 - kSlack && angle < 360);
}

/// Turns a line that is given about the origin, and moves it to the centre.
T_ZYR_LINE_R Placed(const T_ZYR_LINE_R& line, const T_ZYR_POINT& centre, double angle)
{
    // Turning comes first, because the rotation is about the origin; moving first would swing the
    // line away from the centre.
    return {centre + Rotated(line.p1, angle), centre + Rotated(line.p2, angle)};
}

/// The three lines that run along one side of the slab: of its support, and of the two faces of its beam.
enum EdgeLine { SupportLine, InnerFace, OuterFace };
using Edge = std::array<T_ZYR_LINE_R, 3>;

/// Beams in line but of different widths meet in a step, which becomes an edge without a beam.
std::optional<Edge> StepBetween(const Edge& before, const Edge& after)
{
    // Connects the end of one edge with the start of the next on all three lines. If even one of
    // these pieces has no length, there is no step to insert.
    Edge step;
    for (const EdgeLine line : {SupportLine, InnerFace, OuterFace}) {
        step[line] = {before[line].p2, after[line].p1};
        if (IsZero(CZyrMathFunc::mathLength(step[line].p1, step[line].p2)))
            return std::nullopt;
    }
    return step;
}

} // namespace

// Checks the input, derives the three outlines with CreateOffsetPoint, and draws from them.
// Nothing is drawn if the checks or the outlines fail. The caller's slab may gain placeholder
// beams.
void CZyrDrawBase_SlabDraw::DrawGeneralSectionSlab(ZYRDRAW_SECT_SLAB& slab)
{
    const int edges = slab.general.vertices.GetSize();
    if (edges >= kFewestVertices && slab.general.beams.IsEmpty())
        AddDummyBeamInfoForGenSectSlab(slab.general);
    // Placeholders are made for an empty list alone. A list with too few or too many beams ends
    // the drawing here, since beams and edges share an index.
    if (edges < kFewestVertices || slab.general.beams.GetSize() != edges)
        return;

    // A copy is kept because CreateOffsetPoint inserts entries into it. The local outline is taken
    // before that and so holds the vertices as given, for the bar box and the mean edge length.
    m_general = slab.general;
    const Outline outline = OutlineOf(m_general);
    const bool hasBeams = IsExistBeamToDraw(m_general.beams);
    const Spread widths = GetMinMax_BeamSize(m_general.beams);
    // The mean is 0 if no beam is drawn, and the support line then falls on the inner face.
    if (!CreateOffsetPoint(widths.mean / 3, hasBeams))
        return;

    DrawPolygon(m_outerFaces, Beams);
    if (m_detail && hasBeams) {
        DrawPolygon(m_innerFaces, ClearArea);
        DrawCenterLine(widths.max + GetMinMax_Length(outline).mean / 10);
    }
    if (m_detail)
        DrawSupportCondition(m_supportLine);

    // Any other scheme ends here, without bars and without beam texts.
    if (slab.rebarType == SlabBarScheme::ContinuousTopBars)
        DrawRebarTypeB(GetRebarCentroid(outline), m_general.rebarAngle);
    else if (slab.rebarType == SlabBarScheme::StraightBars)
        DrawRebarTypeC(GetRebarCentroid(outline), m_general.rebarAngle);
    else
        return;
    if (m_detail)
        DrawBeamInfo();
}

// Builds the outlines of the support line and of both beam faces, by moving each edge sideways and
// joining neighbours at their corners. With insertCorners it also adds steps to m_general and
// m_edgeTextKeys. It must run before the methods that read these members.
bool CZyrDrawBase_SlabDraw::CreateOffsetPoint(double offset, bool insertCorners)
{
    constexpr int kMostInsertions = 1000;

    const Outline outline = OutlineOf(m_general);
    CArray<Edge> edges;
    for (int index = 0; index < outline.GetSize(); ++index) {
        const double halfWidth = m_general.beams[index].width / 2;
        Edge edge;
        edge.fill(EdgeOf(outline, index));
        // The sign chooses the side, so the result depends on the direction in which the vertices
        // run. With a width of 300 and an offset of 100 the support line lies 250 inward, the
        // inner face 150 inward and the outer face 150 outward.
        OffsetLine(edge[SupportLine], halfWidth + offset);
        OffsetLine(edge[InnerFace], halfWidth);
        OffsetLine(edge[OuterFace], -halfWidth);
        edges.Add(edge);
    }

    // All three lines are joined, but the result of the outer faces alone decides whether a step
    // is tried.
    const auto join = [](Edge& before, Edge& after) {
        FilletLine(before[SupportLine], after[SupportLine]);
        FilletLine(before[InnerFace], after[InnerFace]);
        return FilletLine(before[OuterFace], after[OuterFace]);
    };
    // The limit is read anew on each pass, as the list may grow. After an insertion the next pass
    // joins the new step to the edge behind it.
    for (int index = 1; index < edges.GetSize(); ++index) {
        if (join(edges[index - 1], edges[index]) || !insertCorners)
            continue;
        const std::optional<Edge> step = StepBetween(edges[index - 1], edges[index]);
        if (!step)
            continue;
        // The four lists must grow together at the same index. A step at 2 moves the old edge 2 to
        // 3, and doubling vertex 2 gives the step an edge of no length while edge 3 keeps its own
        // vertices.
        edges.InsertAt(index, *step);
        m_general.beams.InsertAt(index, {});
        m_general.vertices.InsertAt(index, m_general.vertices[index]);
        m_edgeTextKeys.InsertAt(index, 0);
        // Stops the loop if insertions keep leading to more insertions. By then m_general has
        // changed, but the three outlines have not.
        if (edges.GetSize() - outline.GetSize() > kMostInsertions)
            return false;
    }
    // The closing corner comes last, when the first and the last edge have been joined to their
    // other neighbours.
    join(edges.GetLast(), edges[0]);

    m_supportLine = m_innerFaces = m_outerFaces = {};
    for (const Edge& edge : edges) {
        // After joining, the start of an edge is the corner it shares with the one before, so one
        // point per edge is enough and the points keep the index of the beams.
        m_supportLine.Add(edge[SupportLine].p1);
        m_innerFaces.Add(edge[InnerFace].p1);
        m_outerFaces.Add(edge[OuterFace].p1);
    }
    return true;
}

// Draws the beam axes on the edges of the vertices, lengthened at both ends. It reads m_general
// after any steps were inserted, when vertices and beams still match by index.
void CZyrDrawBase_SlabDraw::DrawCenterLine(double extension)
{
    const Outline outline = OutlineOf(m_general);
    T_ZYR_LINE_R_GROUP axes;
    for (int index = 0; index < outline.GetSize(); ++index) {
        if (m_general.beams[index].isDrawn && m_general.beams[index].width > 0) {
            T_ZYR_LINE_R axis = EdgeOf(outline, index);
            LengthenLine(axis, extension);
            axes.Add(axis);
        }
    }
    AddUnit(EdgeBeamAxis, std::move(axes));
}

void CZyrDrawBase_SlabDraw::DrawSupportCondition(const Outline& outline)
{
    // The outline needs one point per beam in m_general, as m_supportLine has.
    for (int index = 0; index < outline.GetSize(); ++index) {
        const Beam& beam = m_general.beams[index];
        if (beam.isDrawn)
            AddUnit(beam.support ? ContinuousEdge : DiscontinuousEdge, T_ZYR_LINE_R_GROUP{EdgeOf(outline, index)});
    }
}

void CZyrDrawBase_SlabDraw::DrawBeamInfo()
{
    for (int index = 0; index < m_general.beams.GetSize(); ++index) {
        const Beam& beam = m_general.beams[index];
        if (beam.isDrawn) {
            // The text sits on the support line of its edge, under the edge's own key, so
            // m_edgeTextKeys must have an entry for every beam. Index 1 with 300 by 500 reads
            // B2(300x500).
            AddText(m_edgeTextKeys[index], Format(L"B%i(%ix%i)", index + 1, Truncate(beam.width), Truncate(beam.depth)),
                    Middle(EdgeOf(m_supportLine, index)));
        }
    }
}

// Draws continuous top bars, cranked bars and bottom bars in two directions at right angles. They
// are laid out level about the origin, then turned and moved to the middle of the box.
void CZyrDrawBase_SlabDraw::DrawRebarTypeB(const T_ZYR_RECT_R& box, double angle)
{
    const T_ZYR_POINT size = box.p2 - box.p1;
    const double shorter = std::min(size.x, size.y);
    const double offset = shorter / 15;
    // The box is not turned with the bars, so the side that the main bars run along has to be
    // picked by their angle; the cross bars take the other one.
    const double mainSpan = SpansHeight(angle) ? size.y : size.x;
    const double crossSpan = SpansHeight(angle) ? size.x : size.y;

    BarLines bars;
    const auto addBars = [&](double span, double turn) {
        const auto add = [&](T_ZYR_LINE_R_GROUP& layer, const T_ZYR_POINT& from, const T_ZYR_POINT& to) {
            layer.Add(Placed({from, to}, Middle(box), turn));
        };
        // For a box of 6000 by 4500 at angle 0, the offset is 300 and the main bars reach 3000 +
        // 562.5 = 3562.5 from the centre.
        const double reach = span / 2 + shorter / 8;
        add(bars.top, {-reach, offset}, {reach, offset});
        for (const double side : {-1, 1}) {
            // The side factor mirrors the bends. In the same example the upper bend lies at 2437.5
            // and the lower one at 1987.5, so the leg falls 300 over a length of 450.
            const T_ZYR_POINT upperBend{side * (reach - shorter / 4), offset / 2};
            const T_ZYR_POINT lowerBend{upperBend.x - side * 1.5 * offset, -offset / 2};
            add(bars.top, {side * reach, upperBend.y}, upperBend);
            add(bars.top, upperBend, lowerBend);
            // The low run stops at the centre, where the half from the other side meets it.
            add(bars.bottom, lowerBend, {0, lowerBend.y});
        }
        add(bars.bottom, {-reach, -offset}, {reach, -offset});
    };
    addBars(mainSpan, angle);
    addBars(crossSpan, angle + 90);
    bars.AddTo(*this);
    DrawRebarAngle(Middle(box), mainSpan / 5, angle);
}

// Draws one straight top and one straight bottom bar per direction. With a shorter side of 4000
// they lie 100 to either side of the centre line and run 500 past the box.
void CZyrDrawBase_SlabDraw::DrawRebarTypeC(const T_ZYR_RECT_R& box, double angle)
{
    const T_ZYR_POINT size = box.p2 - box.p1;
    const double anchorage = std::min(size.x, size.y) / 8;
    const double offset = std::min(size.x, size.y) / 40;
    const auto bar = [&](double span, double turn, double across) {
        const double reach = span / 2 + anchorage;
        T_ZYR_LINE_R line = Placed({{-reach, across}, {reach, across}}, Middle(box), turn);
        // This sets the final length, so the reach above matters only for a line that is left
        // unchanged.
        ExtendLineToBoundary(line, box, anchorage);
        return line;
    };
    const BarLines bars{.top = {bar(size.x, angle, offset), bar(size.y, angle + 90, offset)},
                        .bottom = {bar(size.x, angle, -offset), bar(size.y, angle + 90, -offset)}};
    bars.AddTo(*this);
    DrawRebarAngle(Middle(box), size.x / 5, angle);
}

// Draws a level reference arrow and the turned x and y axes from one centre, with the angle
// written there. At angle 0 the x axis covers the reference arrow.
void CZyrDrawBase_SlabDraw::DrawRebarAngle(const T_ZYR_POINT& centre, double length, double angle)
{
    const T_ZYR_POINT tip{length, 0};
    const auto drawArrow = [&](DrawKey key, double turn) {
        // An arrow is a shaft from the centre and two barbs, which go back from the tip by a fifth
        // of the length and sideways by a tenth.
        AddUnit(key, T_ZYR_LINE_R_GROUP{Placed({{}, tip}, centre, turn),
                                        Placed({tip, {0.8 * length, length / 10}}, centre, turn),
                                        Placed({tip, {0.8 * length, -length / 10}}, centre, turn)});
    };
    drawArrow(ReferenceArrow, 0);
    drawArrow(AxisArrow, angle);
    drawArrow(AxisArrow, angle + 90);
    AddText(TurnedX, L"x", centre + Rotated(tip, angle));
    AddText(TurnedY, L"y", centre + Rotated(tip, angle + 90));
    AddText(AngleText, Format(L"Angle=%.2f", angle), centre);
}
