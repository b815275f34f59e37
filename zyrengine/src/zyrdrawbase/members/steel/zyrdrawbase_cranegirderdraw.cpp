// A crane runway girder: its elevation under the wheels, and the section through girder, bracket and column.

#include "zyrdrawbase/members/steel/zyrdrawbase_cranegirderdraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

using namespace zyr;
using namespace zyr::steel_member;

namespace {

// Draws a crane runway girder either as an elevation with its wheels or as a section through
// girder, bracket and column. The entries that take a device context begin a drawing, let the
// overloads without one add the shapes, and then fit the result with margins. Both views rest on
// members that are set first: m_girderLength for the elevation, and the values of SetVariables for
// the section. The shapes carry keys, and Set_EntityFormat gives these keys their formats.
enum DrawKey {
    GirderBox = 1,
    WheelAxis = 2,
    BreakMark = 3,
    Wheel = 4,
    GirderEdge = 5,
    InnerLine = 6,
    WheelArrow = 7,
    Column = 8,
    BackTruss = 9,
    Bracket = 10,
    Girder = 11,
    Rail = 12,
};

// Numbered from 1 like DrawKey, because these keys index m_dimensionFormats and the others
// m_drawFormats. OverallSize and GirderBox may therefore both be 1.
enum DimensionKey { OverallSize = 1, RailHeight = 2, Thickness = 3, PartName = 4 };

constexpr int kWheelValues = 1;

constexpr Margins kSingleViewMargins{.top = 0.1, .bottom = 0.15, .left = 0.05, .right = 0.05};

// The elevation's proportions, which suit spacings in metres.
constexpr double kGirderDepth = 1.2;
constexpr double kGirderFlange = 0.1;
// Added once at each end of the girder, beyond the run of the spacings.
constexpr double kGirderOverhang = 1.0;
constexpr double kWheelRadius = 0.3;
// The outermost circle has the full wheel radius, so it touches the girder's top when the hub
// stands that radius above it.
constexpr double kWheelCircles[] = {0.1, 0.15, 0.25, kWheelRadius};

/// The zigzag points to the left first for a `side` of -1, and to the right for +1.
void AddGirderBreak(T_ZYR_LINE_R_GROUP& lines, double x, double side)
{
    // With a depth of 1.2 the zigzag lies between -0.525 and -0.675 and swings 0.15 to either
    // side. The straight ends run from 0.3 down to -1.5, a quarter of the depth beyond the girder
    // at top and bottom.
    constexpr double kMiddle = -kGirderDepth / 2;
    const T_ZYR_POINT upper{x, kMiddle + kGirderDepth / 16}, lower{x, kMiddle - kGirderDepth / 16};
    const T_ZYR_POINT outer{x + side * kGirderDepth / 8, kMiddle}, inner{x - side * kGirderDepth / 8, kMiddle};
    lines.items.Append({{{x, kGirderDepth / 4}, upper},
                        {outer, upper},
                        {outer, inner},
                        {lower, inner},
                        {lower, {x, -5 * kGirderDepth / 4}}});
}

void AddColumnBreak(T_ZYR_LINE_R_GROUP& lines, double y, double girderDepth)
{
    // For a girder depth of 600 the tooth is 19.6, the peaks reach 39.2 above and below the line,
    // and the line runs from -200 to 200. It thus passes the column faces, which SetVariables puts
    // at about 113 on either side.
    const double tooth = 0.0327 * girderDepth;
    const T_ZYR_POINT left{-tooth, y}, right{tooth, y}, upper{0, y + 2 * tooth}, lower{0, y - 2 * tooth};
    lines.items.Append(
        {{{-girderDepth / 3, y}, left}, {upper, left}, {upper, lower}, {right, lower}, {right, {girderDepth / 3, y}}});
}

} // namespace

void CZyrDrawBase_CraneGirderDraw::Draw_CraneGirder(CDC* dc, const ZYRDRAW_CRANE_TYPE& wheels)
{
    BeginDrawing(dc);
    Draw_CraneGirder(wheels);
    FitAndDraw(kSingleViewMargins);
}

void CZyrDrawBase_CraneGirderDraw::Draw_CraneGirderSect(CDC* dc, const ZYRDRAW_CRANE_SECT& section)
{
    BeginDrawing(dc);
    Draw_CraneGirder_Sect(section);
    FitAndDraw(kSingleViewMargins);
}

void CZyrDrawBase_CraneGirderDraw::Draw_CraneGirder(CDC* dc, const ZYRDRAW_CRANE& crane)
{
    BeginDrawing(dc);
    // The two views need different margins, so each fits its own drawing. A view of another kind
    // adds no shapes and does not reach FitAndDraw.
    if (crane.nDrawType == CraneView::Elevation) {
        Draw_CraneGirder(crane.stType);
        FitAndDraw({.top = 0.15, .bottom = 0.2, .left = 0.05, .right = 0.05});
    } else if (crane.nDrawType == CraneView::Section) {
        Draw_CraneGirder_Sect(crane.stSect);
        FitAndDraw(Margins::All(0.05));
    }
}

void CZyrDrawBase_CraneGirderDraw::Set_EntityFormat()
{
    SetDrawFormats();
    SetDimensionFormats();
    m_textFormats[kWheelValues] =
        TextFormat(CanvasColor(CanvasRole::Line), Truncate(2.0 * m_nTextHeight / 3), TextAnchor::CentreBottom);
}

void CZyrDrawBase_CraneGirderDraw::SetDrawFormats()
{
    // A COLORREF keeps red in its lowest byte, so this is a half-bright red.
    constexpr COLORREF kRailBrown = 0x000080;
    m_drawFormats[GirderBox] = {.lineColor = kWhite};
    m_drawFormats[WheelAxis] = {.lineColor = kRed, .lineStyle = DashDotLine};
    m_drawFormats[BreakMark] = {.lineColor = kGrey};
    m_drawFormats[Wheel] = {.lineColor = kBlue};
    m_drawFormats[GirderEdge] = {.lineColor = kBlack, .lineWidth = 2};
    m_drawFormats[InnerLine] = {.lineColor = kGrey};

    const auto pointing = [](COLORREF color) {
        // The start of the line stays bare, so DrawArrowLine has to be given the tail first and
        // the point to be shown second.
        return T_ZYR_DRAW_FORMAT{.lineColor = color, .arrowLength = 8, .arrowWidth = 10, .arrowStart = EndMark::None};
    };
    m_drawFormats[WheelArrow] = pointing(kBlue);
    for (const DrawKey key : {Column, BackTruss, Bracket})
        m_drawFormats[key] = pointing(CanvasColor(CanvasRole::Line));
    m_drawFormats[Girder] = pointing(kBlue);
    m_drawFormats[Rail] = pointing(kRailBrown);
}

void CZyrDrawBase_CraneGirderDraw::SetDimensionFormats()
{
    // One format is changed step by step and stored after each step, so a later key inherits the
    // earlier settings. RailHeight keeps the offsets of OverallSize, while PartName has the option
    // and extension length set for RailHeight. Moving a block changes the keys after it.
    T_ZYR_DIMENSION_FORMAT format =
        OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, {-0.4, -1.0, -0.4});
    m_dimensionFormats[OverallSize] = format;

    format.dimOption = true;
    format.extLength1 = 2;
    m_dimensionFormats[RailHeight] = format;

    format = WithOffsets(format, {0.4, 0.4, 0.4});
    m_dimensionFormats[Thickness] = format;

    format.ratio1 = 0.3;
    format.dimType1 = TextPlacement::InLine;
    m_dimensionFormats[PartName] = format;
}

void CZyrDrawBase_CraneGirderDraw::Draw_CraneGirder(const ZYRDRAW_CRANE_TYPE& wheels)
{
    // Has to be known before the parts are drawn, since the break marks and the length of the
    // wheel arrows depend on it. Spacings of 0, 2.5 and 3 give 2 + 5.5 = 7.5; an empty list leaves
    // a bare girder of length 2.
    m_girderLength = 2 * kGirderOverhang;
    for (const ZYRDRAW_CRANE_WHEEL& wheel : wheels.arWheel)
        m_girderLength += wheel.dSpacing;
    Draw_Girder();
    Draw_Wheel(wheels);
    Draw_Dim(wheels);
}

void CZyrDrawBase_CraneGirderDraw::Draw_Girder()
{
    const auto along = [this](double y) { return T_ZYR_LINE_R{{0, y}, {m_girderLength, y}}; };
    DrawRect({}, m_girderLength, kGirderDepth, GirderBox);
    AddUnit(GirderEdge, T_ZYR_LINE_R_GROUP{along(0), along(-kGirderDepth)});
    AddUnit(InnerLine, T_ZYR_LINE_R_GROUP{along(-kGirderFlange), along(kGirderFlange - kGirderDepth)});

    T_ZYR_LINE_R_GROUP breaks;
    AddGirderBreak(breaks, 0, -1);
    AddGirderBreak(breaks, m_girderLength, +1);
    AddUnit(BreakMark, std::move(breaks));
}

void CZyrDrawBase_CraneGirderDraw::Draw_Wheel(const ZYRDRAW_CRANE_TYPE& wheels)
{
    double x = kGirderOverhang;
    for (const ZYRDRAW_CRANE_WHEEL& wheel : wheels.arWheel) {
        // The spacing is added before the wheel is drawn, so it is the distance from the wheel
        // before. Spacings of 0, 2.5 and 3 put the wheels at 1, 3.5 and 6.5, and a first spacing
        // above 0 moves the first wheel away from the overhang.
        x += wheel.dSpacing;
        Draw_Wheel_Unit({x, 0}, wheel.dValue1, wheel.dValue2);
    }
}

void CZyrDrawBase_CraneGirderDraw::Draw_Wheel_Unit(const T_ZYR_POINT& foot, double first, double second)
{
    const T_ZYR_POINT hub{foot.x, foot.y + kWheelRadius};
    T_ZYR_CIRCLE_R_GROUP circles;
    for (const double radius : kWheelCircles)
        circles.Add({hub, radius});
    AddUnit(Wheel, std::move(circles));

    // The arrow grows with the girder, so it keeps its proportion to the view however many wheels
    // there are. On a girder of length 7.5 it is 0.625 long.
    const T_ZYR_POINT tail{hub.x, hub.y + m_girderLength / 12};
    DrawArrowLine(tail, hub, WheelArrow);
    AddText(kWheelValues, Format(L"%.2f\n%.2f", first, second), tail);
}

void CZyrDrawBase_CraneGirderDraw::Draw_Dim(const ZYRDRAW_CRANE_TYPE& wheels)
{
    // At -1.5, where the break marks of the girder end too.
    constexpr double kLevel = -kGirderDepth - kGirderDepth / 4;
    T_ZYR_DIMENSION_R_GROUP spacings;
    T_ZYR_LINE_R_GROUP axes;
    double x = kGirderOverhang;
    for (const ZYRDRAW_CRANE_WHEEL& wheel : wheels.arWheel) {
        // This walk must match the one in Draw_Wheel, or the axes would miss the hubs. The first
        // dimension starts at the end of the overhang, where a wheel stands only if the first
        // spacing is 0.
        const double next = x + wheel.dSpacing;
        spacings.Add({Format(L"%.2f", wheel.dSpacing), {x, kLevel}, {next, kLevel}});
        // Neighbouring spacings share an axis, which is therefore added twice in the same place.
        // It rises to the height of the hubs.
        for (const double end : {x, next})
            axes.Add({{end, kLevel}, {end, kWheelRadius}});
        x = next;
    }
    AddUnit(OverallSize, std::move(spacings));
    AddUnit(WheelAxis, std::move(axes));
}

void CZyrDrawBase_CraneGirderDraw::Draw_CraneGirder_Sect(const ZYRDRAW_CRANE_SECT& section)
{
    // Comes first, because the drawing methods below take no arguments and read m_section and the
    // values derived from it.
    SetVariables(section);
    DrawColumn();
    if (section.bBackTruss)
        DrawBackTruss();
    DrawBraket();
    DrawCrane();
}

// The origin is the middle of the column at its upper break, and y falls from there. Most
// proportions follow the girder's depth: for 600 the column is 1470 high, its face lies at 113.1,
// and the back truss is 412.8 long.
void CZyrDrawBase_CraneGirderDraw::SetVariables(const ZYRDRAW_CRANE_SECT& section)
{
    const double depth = section.dHeight;
    m_section = section;
    m_columnHeight = 2.45 * depth;
    m_columnFace = 0.377 * depth / 2;
    m_trussLength = 0.688 * depth;
    // The bracket ends flush with the girder's flange, and the near face of the girder's web
    // stands dWebOffset beyond the end of the truss. With a width of 200, a web of 10 and an
    // offset of 50 the length is 412.8 + 50 + 5 + 100 = 567.8.
    m_bracketLength = m_trussLength + section.dWebOffset + section.dWebThk / 2 + section.dWidth / 2;
    // Chosen so that the underside of the girder's top flange is level with the top of the back
    // truss. For a depth of 600 and a flange of 15 the bracket's top is at -785, the girder's top
    // at -185, and the flange's underside at -200, where DrawBackTruss begins.
    m_bracketTop = section.dFlangeThk - depth / 3 - depth;
    // Half a depth above the bracket, so that the girder stands on it.
    m_girderCentre = {m_columnFace + m_bracketLength - section.dWidth / 2, m_bracketTop + depth / 2};
}

void CZyrDrawBase_CraneGirderDraw::DrawColumn()
{
    T_ZYR_LINE_R_GROUP breaks;
    AddColumnBreak(breaks, 0, m_section.dHeight);
    AddColumnBreak(breaks, -m_columnHeight, m_section.dHeight);
    AddUnit(BreakMark, std::move(breaks));

    // The column's flanges are drawn a tenth of the half width thick.
    const double innerFace = m_columnFace - m_columnFace / 10;
    T_ZYR_LINE_R_GROUP faces;
    for (const double x : {-m_columnFace, -innerFace, innerFace, m_columnFace})
        faces.Add({{x, 0}, {x, -m_columnHeight}});
    AddUnit(Column, std::move(faces));

    const double plate = m_section.dWebThk;
    // Two plates inside the column continue the bracket's top and bottom plates. The levels repeat
    // those in DrawBraket and have to change with them.
    for (const double top : {m_bracketTop, m_bracketTop - plate - m_section.dHeight / 2})
        DrawRectLine({-innerFace, top}, 2 * innerFace, plate, InnerLine);
    DrawPartName(L"COLUMN", {m_columnFace, -m_columnHeight * 7 / 8}, false);
}

void CZyrDrawBase_CraneGirderDraw::DrawBackTruss()
{
    // Must stay equal to the depth / 3 in the sum for m_bracketTop, or the truss and the girder's
    // top flange no longer line up.
    const double top = -m_section.dHeight / 3;
    const double chord = 0.0737 * m_section.dHeight, plate = chord / 5;
    DrawRectLine({m_columnFace, top}, m_trussLength, plate, BackTruss);
    DrawRectLine({m_columnFace, top - plate}, m_trussLength, chord, BackTruss);
    DrawPartName(L"BACK TRUSS", {m_columnFace + m_trussLength / 2, top}, true);
}

void CZyrDrawBase_CraneGirderDraw::DrawBraket()
{
    const double plate = m_section.dWebThk, webDepth = m_section.dHeight / 2;
    // The bracket is stacked downwards: with a top at -785, a web thickness of 10 and a depth of
    // 600, the top plate ends at -795, the web at -1095 and the bottom plate at -1105.
    const double webTop = m_bracketTop - plate, webBottom = webTop - webDepth;
    DrawRectLine({m_columnFace, m_bracketTop}, m_bracketLength, plate, Bracket);
    DrawRectLine({m_columnFace, webTop}, m_bracketLength, webDepth, Bracket);
    // The stiffener continues the girder's web down through the bracket, with the same thickness
    // and centre.
    for (const double stiffenerFace : {m_girderCentre.x - plate / 2, m_girderCentre.x + plate / 2})
        DrawLine({stiffenerFace, webTop}, 0, webDepth, InnerLine);
    DrawRectLine({m_columnFace, webBottom}, m_bracketLength, plate, Bracket);
    DrawPartName(L"BRACKET", {m_columnFace + m_bracketLength / 2, webBottom}, false);
}

void CZyrDrawBase_CraneGirderDraw::DrawCrane()
{
    const ZYRDRAW_CRANE_SECT& girder = m_section;
    const double sizes[] = {girder.dHeight, girder.dWidth, girder.dWebThk, girder.dFlangeThk, 0, 0, girder.dWebOffset};
    SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;
    // The position handed over is the lower left corner of the girder's rectangle about
    // m_girderCentre; its height is that of the bracket's top.
    CZyrDrawBase_Tool::Get_SectionPolygonData(L"H", sizes, outer, inner, box, m_girderCentre.x - girder.dWidth / 2,
                                              m_girderCentre.y - girder.dHeight / 2);
    // Without an outline there is nothing for the rail and the dimensions to refer to, so they are
    // left out as well.
    if (outer.IsEmpty())
        return;

    AddPolygon(Girder, PointsOf(outer[0].arVertex));
    if (HasRail()) {
        const double railTop = box.maxY + girder.dRailHeight;
        AddPolygon(Rail, {{box.minX, box.maxY}, {box.maxX, box.maxY}, {box.maxX, railTop}, {box.minX, railTop}});
    }
    DrawGirderDimensions(box.minX, box.minY, box.maxX, box.maxY);
}

void CZyrDrawBase_CraneGirderDraw::DrawGirderDimensions(double left, double bottom, double right, double top)
{
    // %g drops trailing zeros and keeps six significant digits: 600 stays "600" and 12.5 stays
    // "12.5".
    const auto figure = [](double size) { return Format(L"%g", size); };
    const double rail = m_section.dRailHeight, flange = m_section.dFlangeThk;
    // The web's thickness is measured across the middle of the girder.
    const T_ZYR_POINT halfWeb{m_section.dWebThk / 2, 0};
    AddUnit(OverallSize, T_ZYR_DIMENSION_R_GROUP{{figure(m_section.dWidth), {left, bottom}, {right, bottom}},
                                                 {figure(m_section.dHeight), {right, bottom}, {right, top}}});
    if (HasRail())
        AddDimension(RailHeight, figure(rail), {right, top}, {right, top + rail});
    AddDimension(Thickness, figure(flange), {left, bottom}, {left, bottom + flange});
    AddDimension(Thickness, figure(m_section.dWebThk), m_girderCentre - halfWeb, m_girderCentre + halfWeb);
}

// Asked for both the rail and its dimension, so that neither appears without the other.
bool CZyrDrawBase_CraneGirderDraw::HasRail() const
{
    return m_section.dRailHeight > kTolerance;
}

void CZyrDrawBase_CraneGirderDraw::DrawPartName(const CString& name, const T_ZYR_POINT& tip, bool upward)
{
    // Leaders scale with the truss length, which SetVariables sets even when no truss is drawn.
    // Draw_LeaderLine counts a drop downwards, so a leader that goes up needs a negative one.
    const double run = m_trussLength / 5, drop = m_trussLength / 4;
    Draw_LeaderLine(tip, run, upward ? -drop : drop, run, 0, name, PartName);
}

void CZyrDrawBase_CraneGirderDraw::DrawRect(const T_ZYR_POINT& topLeft, double width, double height, int key)
{
    AddRect(key, topLeft, {topLeft.x + width, topLeft.y - height});
}

void CZyrDrawBase_CraneGirderDraw::DrawRectLine(const T_ZYR_POINT& topLeft, double width, double height, int key)
{
    const T_ZYR_POINT bottomLeft{topLeft.x, topLeft.y - height};
    const T_ZYR_POINT bottomRight{topLeft.x + width, bottomLeft.y};
    const T_ZYR_POINT topRight{bottomRight.x, topLeft.y};
    AddUnit(key, T_ZYR_LINE_R_GROUP{
                     {topLeft, bottomLeft}, {bottomLeft, bottomRight}, {bottomRight, topRight}, {topRight, topLeft}});
}

void CZyrDrawBase_CraneGirderDraw::DrawLine(const T_ZYR_POINT& from, double run, double drop, int key)
{
    DrawLine(from, {from.x + run, from.y - drop}, key);
}

void CZyrDrawBase_CraneGirderDraw::Draw_LeaderLine(const T_ZYR_POINT& tip, double run1, double drop1, double run2,
                                                   double drop2, const CString& text, int key)
{
    const T_ZYR_POINT knee{tip.x + run1, tip.y - drop1};
    AddLeader(key, text, {tip, knee, {knee.x + run2, knee.y - drop2}});
}

CString CZyrDrawBase_CraneGirderDraw::FormatNum(double value, bool zeroAsNumber, bool trimZeros)
{
    return CZyrDrawBase_Tool::FormatNum(value, zeroAsNumber, trimZeros);
}
