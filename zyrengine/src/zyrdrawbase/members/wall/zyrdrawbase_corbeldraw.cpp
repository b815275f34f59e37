// Elevation of a reinforced-concrete corbel on its column.

#include "zyrdrawbase/members/wall/zyrdrawbase_corbeldraw.h"

#include "zyrdrawbase/members/wall/detailing.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

using namespace zyr;
using namespace zyr::detailing;

namespace {

enum DrawKey { MainBar = 1, UndersideBar = 2, BearingPlate = 3, Load = 4, Stirrup = 5, Concrete = 6, GroupMark = 7 };
// The first three keys serve plain dimensions; the two leader keys are handed to Draw_LeaderLine,
// which needs a format with a matching tip.
enum DimensionKey { Outer = 1, Inner = 2, OtherSide = 3, StirrupLeader = 4, MainBarLeader = 5 };

/// The arc height of the main bar's quarter bend, in bar sizes.
constexpr double kBendBulge = -0.586;
/// The underside bar lies this many degrees above the level from the underside, whatever the slope.
constexpr double kUndersideShiftAngle = 20;

// The text comes from the given length and not from the distance between the points, so the two
// agree only if the caller passes matching values.
T_ZYR_DIMENSION_R Measured(double length, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    return {CZyrDrawBase_Tool::FormatNum(length), from, to};
}

// Two thirds of the effective depth, so 450 gives 300. Draw_Shape also places the bottom of the
// nose with it, which keeps the outline, the stirrups and the written dimension in step.
double StirrupZone(const ZYRDRAW_CORBEL& corbel)
{
    return 2 * corbel.dEffDepth / 3;
}

} // namespace

CZyrDrawBase_CorbelDraw::CZyrDrawBase_CorbelDraw()
{
    SetCanvasColor(CanvasRole::Steel, CanvasColor(CanvasRole::Bar));
}

// The reinforcement switch is kept by this class and read in Draw_Shape, so it has to be set
// before Draw_Corbel to take effect on that picture.
void CZyrDrawBase_CorbelDraw::Set_Canvas(const CanvasSettings& settings, bool drawRebar)
{
    CanvasDrawer::Set_Canvas(settings);
    m_drawRebar = drawRebar;
}

void CZyrDrawBase_CorbelDraw::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel,
                                         int drawKind, int textHeight, int rebarPosiMode, int barMarkSize, int penWidth,
                                         int markSize, int lenUnit, int dimLenUnit, int lenUnit2, double areaRatio,
                                         const CString& axisLabel, int textAnchor, bool drawRebar)
{
    CanvasDrawer::Set_Canvas(canvas, emfFlag, axisMode, axisStyle, dimLevel, drawKind, textHeight, rebarPosiMode,
                             barMarkSize, penWidth, markSize, lenUnit, dimLenUnit, lenUnit2, areaRatio, axisLabel,
                             textAnchor);
    m_drawRebar = drawRebar;
}

void CZyrDrawBase_CorbelDraw::Draw_Corbel(CDC* dc, const ZYRDRAW_CORBEL& corbel, bool noMargin)
{
    BeginDrawing(dc);
    Draw_Shape(corbel);
    FitAndDraw(noMargin ? Margins{} : Margins{.top = 0.05, .bottom = 0.05, .left = 0.17, .right = 0.1});
}

void CZyrDrawBase_CorbelDraw::Set_EntityFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF bar = CanvasColor(CanvasRole::Bar);
    const double arrow = m_nTextHeight / 2.0;
    m_drawFormats[MainBar] = {.lineColor = bar, .fillColor = bar, .isFill = true, .lineWidth = 4};
    m_drawFormats[UndersideBar] = {
        .lineColor = bar, .fillColor = bar, .isFill = true, .arrowLength = arrow, .arrowWidth = arrow};

    const T_ZYR_DRAW_FORMAT outline{.lineColor = line,
                                    .fillColor = bar,
                                    .hatchColor = line,
                                    .hatchSize = 10,
                                    .arrowLength = arrow,
                                    .arrowWidth = arrow,
                                    .arrowStart = EndMark::None,
                                    .arrowEnd = EndMark::Open,
                                    .hatchType = Hatch::DoubleRising};
    // The five keys begin as copies of one format. The lines after the loop change single fields
    // of these copies and so have to follow it.
    for (const DrawKey key : {BearingPlate, Load, Stirrup, Concrete, GroupMark})
        m_drawFormats[key] = outline;
    m_drawFormats[BearingPlate].isHatch = true;
    m_drawFormats[BearingPlate].arrowStart = m_drawFormats[BearingPlate].arrowEnd = EndMark::Filled;
    m_drawFormats[Stirrup].lineColor = m_drawFormats[Stirrup].fillColor = CanvasColor(CanvasRole::SecondBar);
    m_drawFormats[Stirrup].lineWidth = 2;
    m_drawFormats[Concrete].fillColor = m_drawFormats[GroupMark].fillColor = CanvasColor(CanvasRole::Concrete);
    m_drawFormats[Concrete].isFill = true;

    // Negating these offsets puts a dimension on the opposite side of its measured points, which
    // is how OtherSide and the leaders are made from the same values.
    constexpr DimensionOffsets kOuter{0.5, 2.5, 0.5};
    const auto dimension = [&](const DimensionOffsets& offsets) {
        return NarrowDimensionFormat(line, m_nTextHeight, EndMark::Dot, 0.1, TextPlacement::Far, offsets);
    };
    const auto leader = [&](EndMark tip) {
        return NarrowDimensionFormat(line, m_nTextHeight, tip, 0.3, TextPlacement::InLine, -kOuter);
    };
    m_dimensionFormats[Outer] = dimension(kOuter);
    m_dimensionFormats[Inner] = dimension({0.5, 0.5, 0.5});
    m_dimensionFormats[OtherSide] = dimension(-kOuter);
    m_dimensionFormats[StirrupLeader] = leader(EndMark::None);
    m_dimensionFormats[MainBarLeader] = leader(EndMark::Filled);
}

// Fills m_levels first, because the methods called afterwards take their positions from it. The
// column's size in the picture follows from the corbel's length alone. With dLength 300, dHeight
// 500 and dEffDepth 450, top is -200, mainBars -250, noseBottom -550, underside -700, mainBarEnd
// -775 and columnBottom -850, while the column reaches from x = 300 to 600.
void CZyrDrawBase_CorbelDraw::Draw_Shape(const ZYRDRAW_CORBEL& corbel)
{
    const double length = corbel.dLength;
    const double top = -2 * length / 3;
    const double mainBars = top - (corbel.dHeight - corbel.dEffDepth);
    const double underside = top - corbel.dHeight;
    m_levels = {.top = top,
                .mainBars = mainBars,
                .noseBottom = mainBars - StirrupZone(corbel),
                .underside = underside,
                .columnBottom = underside - length / 2,
                .mainBarEnd = underside - length / 4,
                .face = length,
                .farFace = 2 * length,
                .breakSize = length / 6,
                .cover = corbel.dCover};

    Draw_OutLine(corbel);
    Draw_OutLineDim(corbel);
    Draw_BearingPlate(corbel);
    if (m_drawRebar)
        Draw_InnerRebar(corbel);
}

// The corbel and its column form one closed outline, so the points must stay in running order:
// leftwards along the column top, down the face and round the corbel, then rightwards along the
// column bottom. The cut lines that stick out past both faces are added separately.
void CZyrDrawBase_CorbelDraw::Draw_OutLine(const ZYRDRAW_CORBEL&)
{
    const Levels& at = m_levels;
    const double middle = (at.face + at.farFace) / 2;
    const double jag = at.breakSize / 5;
    // The direction must follow the way the outline runs: -1 at the top, where it goes left, and
    // +1 at the bottom, where it goes right. With a middle of 450 and a jag of 10, the top mark
    // goes from x = 460 to 440 with spikes of 20 up and down at 450.
    const auto breakMark = [&](double y, double direction) {
        return CArray<T_ZYR_POINT>{
            {middle - direction * jag, y}, {middle, y + 2 * jag}, {middle, y - 2 * jag}, {middle + direction * jag, y}};
    };
    CArray<T_ZYR_POINT> outline{{at.farFace, at.columnTop}};
    outline.Append(breakMark(at.columnTop, -1));
    outline.Append({{at.face, at.columnTop},
                    {at.face, at.top},
                    {at.nose, at.top},
                    {at.nose, at.noseBottom},
                    {at.face, at.underside},
                    {at.face, at.columnBottom}});
    outline.Append(breakMark(at.columnBottom, +1));
    outline.Add({at.farFace, at.columnBottom});
    AddPolygon(Concrete, std::move(outline));

    T_ZYR_LINE_R_GROUP overshoots;
    for (const double y : {at.columnTop, at.columnBottom}) {
        overshoots.Add({{at.face, y}, {at.face - at.breakSize, y}});
        overshoots.Add({{at.farFace, y}, {at.farFace + at.breakSize, y}});
    }
    AddUnit(Concrete, std::move(overshoots));
}

void CZyrDrawBase_CorbelDraw::Draw_OutLineDim(const ZYRDRAW_CORBEL& corbel)
{
    const Levels& at = m_levels;
    // The nose itself ends higher, at noseBottom, so this point level with the underside gives the
    // height and the effective depth a common start.
    const T_ZYR_POINT belowNose{at.nose, at.underside};
    using Chain = T_ZYR_DIMENSION_R_GROUP;
    AddUnit(Outer, Chain{Measured(corbel.dHeight, belowNose, {at.nose, at.top})});
    AddUnit(Inner, Chain{Measured(corbel.dEffDepth, belowNose, {at.nose, at.mainBars})});
    // This chain holds two separate measures: the stirrup zone, upright along the column's far
    // face, and the corbel's length, level below the underside.
    AddUnit(OtherSide, Chain{Measured(StirrupZone(corbel), {at.farFace, at.noseBottom}, {at.farFace, at.mainBars}),
                             Measured(corbel.dLength, belowNose, {at.face, at.underside})});
}

void CZyrDrawBase_CorbelDraw::Draw_BearingPlate(const ZYRDRAW_CORBEL& corbel)
{
    const Levels& at = m_levels;
    // The load distance counts from the column face towards the nose. The arrow starts a third of
    // the way from the corbel's top to the column's top.
    const T_ZYR_POINT tail{at.face - corbel.dLoadDist, at.top + (at.columnTop - at.top) / 3};
    // The rectangle reaches from the top of the corbel down to the main bars, so its height is
    // dHeight - dEffDepth and does not come from a plate thickness.
    DrawRect({tail.x - corbel.dPlateWidth / 2, at.top}, {tail.x + corbel.dPlateWidth / 2, at.mainBars}, BearingPlate);
    DrawArrowLine(tail, {tail.x, at.top}, Load);
    AddDimension(Outer, Format(L"%g", corbel.dLoadDist), tail, {at.face, tail.y});
}

void CZyrDrawBase_CorbelDraw::Draw_InnerRebar(const ZYRDRAW_CORBEL& corbel)
{
    Draw_TensionRebar(corbel);
    Draw_Rebar(corbel);
    Draw_StirrupRebar(corbel);
}

void CZyrDrawBase_CorbelDraw::Draw_TensionRebar(const ZYRDRAW_CORBEL& corbel)
{
    const Levels& at = m_levels;
    // The bend's radius is two bar sizes, and a quarter arc rises by 1 - cos 45° = 0.293 of its
    // radius, which gives the 0.586 bar sizes of kBendBulge. The two values must change together.
    // A bar of 25 bends over 50 each way with an arc height of 14.65.
    const double bend = 2 * corbel.dTensionDia;
    const double leg = at.farFace - at.cover;
    AddPolyline(MainBar, {{at.nose + at.cover / 2, at.mainBars},
                          {leg - bend, at.mainBars, kBendBulge * corbel.dTensionDia},
                          {leg, at.mainBars - bend},
                          {leg, at.mainBarEnd}});
    // The negative drop sends this leader upwards. With a cover of 40 the tip lies 120 inside the
    // far face, and the line rises 120 and runs 160 to the right, ending 40 outside the column.
    Draw_LeaderLine({at.farFace - 3 * at.cover, at.mainBars}, -3 * at.cover, 4 * at.cover,
                    BarLabel(corbel.nTensionNum, corbel.strTension), MainBarLeader);
}

void CZyrDrawBase_CorbelDraw::Draw_Rebar(const ZYRDRAW_CORBEL&)
{
    const Levels& at = m_levels;
    // The rise is the cover times the tangent of the angle, so a cover of 40 moves the points 40
    // to the right and about 14.6 up. Both ends of the slope get the same shift, which keeps the
    // bar parallel to the underside.
    const T_ZYR_POINT shift{at.cover, at.cover * mathSin(kUndersideShiftAngle) / mathCos(kUndersideShiftAngle)};
    const T_ZYR_POINT root{at.face, at.underside};
    const T_ZYR_POINT upperBend = T_ZYR_POINT{at.nose, at.noseBottom} + shift;
    T_ZYR_POINT lowerBend;
    // The shifted slope is brought down to the level of the underside, and the bar turns level
    // where the two lines meet. If no crossing is found, the whole bar is left out.
    if (GetCrossPoint(upperBend, root + shift, root, {at.farFace, at.underside}, lowerBend)) {
        AddPolyline(UndersideBar,
                    {{at.nose + at.cover, at.mainBars}, upperBend, lowerBend, {at.farFace - at.cover, at.underside}});
    }
}

void CZyrDrawBase_CorbelDraw::Draw_StirrupRebar(const ZYRDRAW_CORBEL& corbel)
{
    const Levels& at = m_levels;
    // The number drawn comes from RowLength and depends on the canvas, while the label states
    // nStirrupNum itself, so the two can differ.
    const int count = RowLength(corbel.nStirrupNum, LongestRow(m_rcCanvas));
    const double lowest = at.noseBottom + at.cover;
    // Dividing by the count, not by one less, leaves a free space below the main bars. From -510
    // to -250 four stirrups get a spacing of 65 and lie at -510, -445, -380 and -315. The lower
    // bound of 1 avoids a division by zero when there are none.
    const double spacing = (at.mainBars - lowest) / std::max(count, 1);
    T_ZYR_LINE_R_GROUP stirrups;
    for (int i = 0; i < count; ++i) {
        const double y = lowest + i * spacing;
        stirrups.Add({{at.nose + at.cover / 2, y}, {at.farFace - at.cover / 2, y}});
    }
    AddUnit(Stirrup, std::move(stirrups));
    if (count > 0) {
        const double span = (count - 1) * spacing;
        // The mark starts at the topmost stirrup, halfway between the column's faces, and span
        // reaches down to the lowest one: 195 for four stirrups at 65.
        Draw_GroupLeaderLine(corbel, {1.5 * at.face, lowest + span}, span, count);
    }
}

void CZyrDrawBase_CorbelDraw::Draw_GroupLeaderLine(const ZYRDRAW_CORBEL& corbel, const T_ZYR_POINT& point, double span,
                                                   std::int64_t)
{
    const double cover = m_levels.cover;
    const double radius = cover / 2;
    const double x = point.x - radius;
    CArray<T_ZYR_POINT> slot = Slot({x, point.y}, {x, point.y - span}, radius, {0, 1}, {-1, 0});
    std::rotate(slot.begin(), slot.end() - 1, slot.end()); // this outline starts at the given point
    AddPolygon(GroupMark, std::move(slot));
    // The leader leaves from the slot's lowest point. Taking x off the run makes it end one cover
    // outside the far face wherever the slot stands.
    Draw_LeaderLine({x, point.y - span - radius}, 2 * cover, m_levels.farFace + cover - x,
                    BarLabel(corbel.nStirrupNum, corbel.strStirrup), StirrupLeader);
}

// A positive drop leads downwards and a negative one upwards; the run across then goes right for a
// positive value.
void CZyrDrawBase_CorbelDraw::Draw_LeaderLine(const T_ZYR_POINT& tip, double down, double across, const CString& text,
                                              int key)
{
    AddLeader(key, text, {Flat(tip), {tip.x, tip.y - down}, {tip.x + across, tip.y - down}});
}

bool CZyrDrawBase_CorbelDraw::GetCrossPoint(const T_ZYR_POINT& a1, const T_ZYR_POINT& a2, const T_ZYR_POINT& b1,
                                            const T_ZYR_POINT& b2, T_ZYR_POINT& out)
{
    // Working on a copy means that the caller's point changes only when a crossing is found.
    T_ZYR_POINT crossing = out;
    if (!CZyrMathFunc::mathLineLineCross2D(a1, a2, b1, b2, crossing))
        return false;
    out = crossing;
    return true;
}

double CZyrDrawBase_CorbelDraw::mathCos(double degrees)
{
    return std::cos(Radians(degrees));
}

double CZyrDrawBase_CorbelDraw::mathSin(double degrees)
{
    return std::sin(Radians(degrees));
}
