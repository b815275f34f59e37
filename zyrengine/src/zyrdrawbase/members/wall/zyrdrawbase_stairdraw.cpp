// The stair drawer's entry, layout and formats, and the frame of centre lines and dimensions around both stairs.

#include "zyrdrawbase/members/wall/zyrdrawbase_stairdraw.h"

#include "zyrdrawbase/members/wall/stair_parts.h"
#include "zyrdrawbase/members/wall/wall_colors.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::stairs;
using namespace zyr::wall_colors;

namespace {

// Lays out a stair's elevation with its plan below on one set of coordinates, and adds the grid
// and dimensions that tie the two together. Draw_Stair sets the scale and flags, then Draw_Shape
// fills m_layout and hands over to the view asked for. The drawing methods take their positions
// from m_layout and m_bSteel, so those must be set first. The format methods fill tables by key,
// and the keys used when adding a shape choose its look.
constexpr COLORREF kDarkBlue = 0x960000;
constexpr COLORREF kCrossBeamBlue = 0xE6CDC8;
constexpr COLORREF kJoistOrange = 0x78A0E6;

// The text comes from the length handed in, not from the two points, so the caller must keep them
// in agreement.
T_ZYR_DIMENSION_R Measured(const T_ZYR_POINT& from, const T_ZYR_POINT& to, double length)
{
    return {CZyrDrawBase_StairDraw::FormatNum(length, false, false), from, to};
}

} // namespace

void CZyrDrawBase_StairDraw::Draw_Stair(CDC* dc, const ZYRDRAW_STAIR& stair, bool compact)
{
    m_bLabel = m_bLabelName = true;
    m_bDetail = !compact;
    const double length = stair.dRun + stair.dLanding1 + stair.dLanding2;
    // Canvas units per drawing unit: a canvas 800 wide and a stair 4000 long give 0.2. A stair
    // with no length falls back to 1 instead of dividing by zero. SetDrawFormats uses the scale
    // for the plate hatch.
    m_dCanvasScale = length == 0 ? 1 : (static_cast<double>(m_rcCanvas.right) - m_rcCanvas.left) / length;

    BeginDrawing(dc);
    Draw_Shape(stair);
    // The compact form drops the margins except the one at the bottom.
    const double margin = compact ? 0 : 0.05;
    FitAndDraw({.top = margin, .bottom = 0.1, .left = margin, .right = margin});
}

void CZyrDrawBase_StairDraw::Draw_Shape(const ZYRDRAW_STAIR& stair)
{
    // DrawOverallDimensions reads this flag later without seeing the stair, and the views read
    // m_layout, so both are set before a view is chosen.
    m_bSteel = stair.bSteel;
    SetLayout(stair);
    // The steel section is drawn only for the Stair view of a steel stair. A concrete stair, or a
    // view type not tested here, ends in Draw_Section.
    if (stair.nDrawType == StairView::Moment)
        Draw_Moment(stair);
    else if (stair.nDrawType == StairView::Shear)
        Draw_Shear(stair);
    else if (stair.nDrawType == StairView::Stair && stair.bSteel)
        Draw_Section_Stl(stair);
    else
        Draw_Section(stair);
}

void CZyrDrawBase_StairDraw::SetLayout(const ZYRDRAW_STAIR& stair)
{
    const double length = stair.dLanding1 + stair.dRun + stair.dLanding2;
    const double extension = length / 20;
    const double flightThick = stair.bSteel ? stair.ST1.dDepth : stair.dWaistThick;
    // Clear space between the lower floor and the plan. Landings of 1000 either side of a run of
    // 3000 give an extension of 250; with wall 200, landing thickness 150 and leader unit 50 the
    // gap is 550. A concrete stair 3000 high then has its plan top at -3800, and a width of 2400
    // puts the plan's bottom at -6200 and its middle at -5000.
    const double gap = stair.dWallThick + stair.dLandingThick + 4 * stair.dLeaderUnit;
    // A steel stair also leaves room for the stringer depth and one more extension: a depth of 200
    // moves that plan top from -3800 to -4250.
    const double steelGap = stair.bSteel ? stair.ST1.dDepth + extension : 0;
    const double planTop = -stair.dHeight - gap - steelGap - extension;

    // The whole layout is replaced, so nothing is carried over from an earlier stair. The fields
    // not named here, start and upperFloor among them, take their defaults.
    m_layout = {.flightStart = stair.dLanding1,
                .flightEnd = stair.dLanding1 + stair.dRun,
                .end = length,
                .lowerFloor = -stair.dHeight,
                .planTop = planTop,
                .planBottom = planTop - stair.dWidth,
                .planMiddle = planTop - stair.dWidth / 2,
                .barRadius = static_cast<double>(stair.nBarRadius),
                .landingThick = stair.dLandingThick,
                .cover = stair.dCover,
                .flightThick = flightThick,
                .leaderUnit = stair.dLeaderUnit,
                .labelOffset = stair.dLanding1 / 40,
                .barOffset = stair.dRun / 20,
                .halfWell = flightThick / 6,
                .axisExtension = extension,
                .slope = Calc_AngleXAxis(stair.dRun, stair.bSteel ? stair.dHeight / 2 : stair.dHeight)};
}

void CZyrDrawBase_StairDraw::Draw_Section(const ZYRDRAW_STAIR& stair)
{
    Draw_CenterLine(stair);
    Draw_Stair_Sect(stair);
    Draw_Stair_Floor(stair);
}

void CZyrDrawBase_StairDraw::Draw_Section_Stl(const ZYRDRAW_STAIR& stair)
{
    Draw_CenterLine(stair);
    Draw_StlStair_Sect(stair);
    Draw_StlStair_Plate_Sect(stair);
    Draw_StlStair_Floor(stair);
}

void CZyrDrawBase_StairDraw::Set_EntityFormat()
{
    SetDrawFormats();
    SetDimensionFormats();
    SetTextFormats();
}

void CZyrDrawBase_StairDraw::SetDrawFormats()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const COLORREF bar = CanvasColor(CanvasRole::Bar);
    const COLORREF secondBar = CanvasColor(CanvasRole::SecondBar);
    // One row per key, with a solid line unless the row names another style. The key rather than
    // the row's position decides where a format goes, so rows may be reordered freely.
    const struct {
        DrawKey key;
        COLORREF line;
        COLORREF fill;
        bool isFill;
        LineStyle style = SolidLine;
    } rows[] = {
        {PlainLine, kGrey, kWhite, false},
        {CentreLine, kRed, kWhite, false, DashDotLine},
        {TopBar, bar, bar, true},
        {BottomBar, bar, bar, true, DashLine},
        {JunctionBar, bar, bar, true},
        {PinnedSupport, line, kWhite, true},
        {FixedSupport, line, line, true},
        {RollerSupport, line, kGrey, true},
        {SpareBlueLine, kBlue, kGrey, false},
        {SpareBody, line, concrete, true},
        {Mark, line, concrete, false},
        {ExtentArrow, line, concrete, false},
        {Diagram, kRed, concrete, false},
        {UnseenDiagram, kWhite, concrete, false},
        {BarDot, bar, bar, true},
        {BarLine, secondBar, secondBar, false},
        {Body, line, concrete, true},
        {ColumnFace, CanvasColor(CanvasRole::Background), concrete, true},
        {TreadPlate, line, steel, true},
        {HiddenLine, line, steel, false, DotLine},
        {CrossBeam, line, kCrossBeamBlue, true},
        {FlightStringer, line, steel, true},
        {Joist, kJoistOrange, kJoistOrange, true},
        {LandingPlate, kWhite, kJoistOrange, false, DashLine},
        {SpareGreyPlate, kWhite, kJoistOrange, false, DashLine},
    };
    for (const auto& row : rows) {
        // The arrow heads depend on the numeric order of DrawKey: keys from ExtentArrow upwards
        // get a single open head at the end, lower ones a filled head at both ends. A new key must
        // be placed with this in mind.
        const bool oneOpenHead = row.key >= ExtentArrow;
        m_drawFormats[row.key] = {.lineColor = row.line,
                                  .fillColor = row.fill,
                                  .isFill = row.isFill,
                                  .lineStyle = row.style,
                                  .arrowLength = m_nTextHeight / 2.0,
                                  .arrowWidth = m_nTextHeight / 2.0,
                                  .arrowStart = oneOpenHead ? EndMark::None : EndMark::Filled,
                                  .arrowEnd = oneOpenHead ? EndMark::Open : EndMark::Filled};
    }
    // Hatching has to follow the loop above, which overwrites each format in full.
    for (const auto& [key, color] : {std::pair{LandingPlate, kDarkBlue}, {SpareGreyPlate, kGrey}}) {
        T_ZYR_DRAW_FORMAT& format = m_drawFormats[key];
        format.isHatch = true;
        format.hatchColor = color;
        format.hatchType = Hatch::Rising;
        // The spacing follows the scale in whole steps and never falls below one step: 0.5 gives 2
        // and a size of 20, while 0.1 truncates to 0, is raised to 1 and gives 10.
        format.hatchSize = SaturatingMultiply(10, std::max(1, Truncate(5 * m_dCanvasScale)));
    }
}

void CZyrDrawBase_StairDraw::SetDimensionFormats()
{
    const auto format = [this](EndMark ends, double textGap, const DimensionOffsets& offsets) {
        return NarrowDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, ends, textGap, TextPlacement::InLine,
                                     offsets);
    };
    constexpr DimensionOffsets kLeader{0.5, 1.5, 0.5};
    constexpr DimensionOffsets kOuter{1.0, 2.0, 0.5};
    constexpr DimensionOffsets kInner{1.0, 0.5, 0.5};
    constexpr DimensionOffsets kPlate{0.3, 0.3, 0.3};
    m_dimensionFormats[PlainLeader] = format(EndMark::None, 0.7, kLeader);
    m_dimensionFormats[ArrowLeader] = format(EndMark::Open, 0.7, kLeader);
    m_dimensionFormats[OuterLeft] = format(EndMark::Open, 0.7, kOuter);
    // The Below keys reuse the offsets of their Left counterparts with reversed sign, so a change
    // to kOuter or kInner moves both.
    m_dimensionFormats[OuterBelow] = format(EndMark::Open, 0.7, -kOuter);
    m_dimensionFormats[InnerLeft] = format(EndMark::Open, 0.7, kInner);
    m_dimensionFormats[InnerBelow] = format(EndMark::Open, 0.7, -kInner);

    T_ZYR_DIMENSION_FORMAT plate = WithFallback(format(EndMark::None, 0.3, kPlate), TextPlacement::FarBeyondSecond);
    // The extension lengths are set before the format is copied, so the left and right plate
    // dimensions share them and differ only in the sign of their offsets.
    plate.extLength1 = plate.extLength2 = 0.2;
    m_dimensionFormats[PlateLeftHand] = plate;
    m_dimensionFormats[PlateRightHand] = WithOffsets(plate, -kPlate);
}

void CZyrDrawBase_StairDraw::SetTextFormats()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    // Each value has a twin in the background colour with the same height and anchor, so an unseen
    // value takes up the same place but blends into the canvas.
    const auto setValue = [&](TextKey seen, TextKey unseen, TextAnchor anchor) {
        // The product comes first because this is integer arithmetic: a height of 10 gives 20 / 3
        // = 6, whereas 2 / 3 would be 0.
        const int height = SaturatingMultiply(2, m_nTextHeight) / 3;
        m_textFormats[seen] = TextFormat(line, height, anchor);
        m_textFormats[unseen] = TextFormat(CanvasColor(CanvasRole::Background), height, anchor);
    };
    setValue(MiddleValue, UnseenMiddleValue, TextAnchor::CentreMiddle);
    setValue(StartValue, UnseenStartValue, TextAnchor::LeftMiddle);
    setValue(EndValue, UnseenEndValue, TextAnchor::RightMiddle);

    const auto setLabel = [&](TextKey key, TextAnchor anchor, int escapement) {
        m_textFormats[key] = TextFormat(line, m_nTextHeight, anchor, escapement);
        m_textFormats[key].fontName = kDimensionFont;
    };
    setLabel(LabelAbove, TextAnchor::CentreBottom, 0);
    setLabel(LabelBelow, TextAnchor::CentreTop, 0);
    setLabel(LabelCentred, TextAnchor::CentreMiddle, 0);
    // The angle is in tenths of a degree, so 900 turns the side labels upright.
    setLabel(LabelLeft, TextAnchor::CentreBottom, 900);
    setLabel(LabelRight, TextAnchor::CentreTop, 900);
}

CString CZyrDrawBase_StairDraw::FormatNum(double value, bool zeroAsNumber, bool trimZeros)
{
    return CZyrDrawBase_Tool::FormatNum(value, zeroAsNumber, trimZeros);
}

CString CZyrDrawBase_StairDraw::RemoveZeroUnderDecimalPoint(double value)
{
    // Both flags are on here, while Measured passes both off for dimension texts.
    return FormatNum(value, true, true);
}

void CZyrDrawBase_StairDraw::RemoveZeroUnderDecimalPoint(CString& text)
{
    CZyrDrawBase_Tool::RemoveZeroUnderDecimalPoint(text);
}

void CZyrDrawBase_StairDraw::Draw_CenterLine(const ZYRDRAW_STAIR& stair)
{
    // Column elevations belong to steel stairs that ask for them, and are added ahead of the grid
    // and the dimensions.
    if (stair.bSteel && stair.bColumn)
        DrawColumnElevations(stair);
    DrawGrid();
    DrawOverallDimensions();
}

void CZyrDrawBase_StairDraw::DrawColumnElevations(const ZYRDRAW_STAIR& stair)
{
    const double top = m_layout.upperFloor + m_layout.axisExtension;
    // The column runs past the lower floor by the stringer depth as well as the extension: with
    // 3000, 250 and 200 it ends at -3450, short of the plan top at -4250.
    const double bottom = m_layout.lowerFloor - m_layout.axisExtension - stair.ST1.dDepth;
    const auto drawColumn = [&](double x) {
        const double left = x - HalfColumnWidth(stair);
        const double right = x + HalfColumnWidth(stair);
        // The face's outline has the background colour. The two side lines added next carry the
        // line colour, so the cut ends of the column stay without a visible edge.
        DrawRectByPolyGon({left, top}, right - left, top - bottom, ColumnFace);
        AddUnit(Body, T_ZYR_LINE_R_GROUP{{{left, top}, {left, bottom}}, {{right, top}, {right, bottom}}});
    };
    // A column stands at an outer end of the stair only where there is a landing for it to carry.
    if (HasLowerLanding(stair))
        drawColumn(m_layout.start);
    if (HasUpperLanding(stair))
        drawColumn(m_layout.end);
}

void CZyrDrawBase_StairDraw::DrawGrid()
{
    const Layout& at = m_layout;
    T_ZYR_LINE_R_GROUP grid;
    // The upright lines run from above the upper floor to below the plan, so the same axes mark
    // the flight's ends in both pictures. A landing of zero length makes two of them coincide.
    for (const double x : {at.start, at.flightStart, at.flightEnd, at.end})
        grid.Add({{x, at.upperFloor + at.axisExtension}, {x, at.planBottom - at.axisExtension}});
    for (const double y : {at.upperFloor, at.lowerFloor, at.planTop, at.planMiddle, at.planBottom})
        grid.Add({{at.start - at.axisExtension, y}, {at.end + at.axisExtension, y}});
    AddUnit(CentreLine, std::move(grid));
}

void CZyrDrawBase_StairDraw::DrawOverallDimensions()
{
    const Layout& at = m_layout;
    // No absolute value is taken here, unlike in level, so the lower coordinate must come first or
    // the text would show a negative length.
    const auto upright = [&](double from, double to) { return Measured({at.start, from}, {at.start, to}, to - from); };
    const auto level = [&](double from, double to) {
        return Measured({from, at.planBottom}, {to, at.planBottom}, std::abs(to - from));
    };
    using Chain = T_ZYR_DIMENSION_R_GROUP;
    // The outer chain shows the storey height and the full plan width, the inner one the two
    // halves of the plan: 2400 outside, 1200 and 1200 inside.
    AddUnit(OuterLeft, Chain{upright(at.lowerFloor, at.upperFloor), upright(at.planBottom, at.planTop)});
    AddUnit(InnerLeft, Chain{upright(at.planMiddle, at.planTop), upright(at.planBottom, at.planMiddle)});
    // A steel stair moves its landing and run spans to the inner position, which leaves the outer
    // one for the total length added below. A concrete stair has no total, so its spans take the
    // outer position.
    AddUnit(m_bSteel ? InnerBelow : OuterBelow,
            Chain{level(at.start, at.flightStart), level(at.flightStart, at.flightEnd), level(at.flightEnd, at.end)});
    if (m_bSteel)
        AddUnit(OuterBelow, Chain{level(at.start, at.end)});
}
