// A basement wall: the entry point, the formats and the symbols that its views share.

#include "zyrdrawbase/members/wall/zyrdrawbase_basewalldraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/color_bands.h"
#include "zyrdrawbase/members/wall/basement_wall_parts.h"

#include <cmath>

using namespace zyr;
using namespace zyr::basement;
using namespace zyr::earth_wall;

namespace {

// Counted by position in the story's list, so hidden groups use up places too.
constexpr int kMostBarGroups = 10;
// Slightly above 1, so that a ratio of exactly 1, or one that exceeds it only by rounding, still
// passes.
constexpr double kFailingRatio = 1.0000001;
constexpr double kLeaderLength = 1.5; ///< in slab thicknesses

// Adds to the common map what `SoilMapWithoutWall` leaves out, the wall's own stories, with one
// thickness given for both wall thickness entries. A free top edge means that there is no top
// slab.
ZYRDRAW_SOILMAP SoilMapOf(const ZYRDRAW_BASEWALL& wall)
{
    ZYRDRAW_SOILMAP map = SoilMapWithoutWall(wall, wall.optn, wall.stat, wall.seisInc, wall.seisTotal);
    map.wall.bNoTopSlab = wall.nEdgeTop == WallEdgeSupport::Free;
    for (const ZYRDRAW_BASEWALL_STORY& story : wall.arrStory) {
        map.wall.arrStory.Add({story.strName, story.dHeight, wall.dSlabThick, story.dWallThick, story.dWallThick,
                               story.bSlabTop, story.bSlabBottom});
    }
    return map;
}

double Rightward(double distance, bool left)
{
    return left ? -distance : distance;
}

// The key for a label on the left anchors the text at its right edge, so that it grows away from
// the leader; the other one does the opposite.
TextKey LabelKey(bool left)
{
    return left ? LabelOnLeft : LabelOnRight;
}

} // namespace

// Chooses the picture by `nDrawKind` first and by the kind of analysis second: soil maps go to a
// drawer of their own, result diagrams to `DrawResults`, and the remaining kinds to the one-way or
// two-way section. Those views only collect units, and `FitAndDraw` at the end puts them on the
// canvas.
void CZyrDrawBase_BaseWallDraw::Draw_Section_BaseWall(CDC* dc, const ZYRDRAW_BASEWALL& wall, bool withDetail,
                                                      bool forOutput)
{
    const BasementPicture kind = wall.nDrawKind;
    // The range tests here and below rely on the order of the `BasementPicture` enumerators; a new
    // one inserted between the bounds would be taken for a map or a diagram.
    if (kind >= BasementPicture::StaticMap && kind <= BasementPicture::CombinedMap) {
        // The map's kind is its distance from `StaticMap`, so the map kinds must keep the order
        // that `DRAW_SOILMAP` expects. This branch leaves `m_wall` and the model untouched.
        DrawSoilMap(dc, m_rcCanvas, m_nTextHeight, forOutput && m_painter.Is_EMF(), SoilMapOf(wall),
                    static_cast<int>(kind) - static_cast<int>(BasementPicture::StaticMap));
        return;
    }

    // The helpers read the wall and the output flag from these members, and the band formats
    // depend on the wall's analysis, so both are stored before drawing begins.
    m_wall = wall;
    m_forOutput = forOutput;
    BeginDrawing(dc);
    if (kind >= BasementPicture::StaticMoment1 && kind <= BasementPicture::TotalShear2)
        DrawResults(kind);
    else if (wall.nAnalysis == BasementAnalysis::OneWay)
        DrawSection1Way(wall.seisTotal.arrDesign, withDetail);
    else if (wall.nAnalysis == BasementAnalysis::TwoWay)
        DrawSection2Way(wall.seisTotal.arrDesign, withDetail);

    // The two-way section gets side margins three times as wide as the other pictures.
    const double side = wall.nAnalysis == BasementAnalysis::TwoWay ? 0.15 : 0.05;
    FitAndDraw({.top = 0.05, .bottom = 0.05, .left = side, .right = side});
}

// The band formats depend on `m_wall.nAnalysis`, so the wall must be stored before this runs.
void CZyrDrawBase_BaseWallDraw::Set_EntityFormat()
{
    SetDrawFormat();
    SetTextFormat();
    SetDimsFormat();
    Set_EntityFormat_DiagrmColor();
}

void CZyrDrawBase_BaseWallDraw::SetDrawFormat()
{
    constexpr Hatch kDouble = Hatch::DoubleRising;
    constexpr Hatch kBlocks = Hatch::RisingWithBlocks;
    const COLORREF line = CanvasColor(CanvasRole::Line);
    // One row for each named key below `FirstBand`. A new key needs a row here, or its units have
    // no format of their own.
    const struct {
        DrawKey key;
        COLORREF lineColor, fillColor, hatchColor;
        bool isFill, isHatch;
        LineStyle lineStyle;
        int lineWidth, hatchSize;
        Hatch hatchType;
    } rows[] = {
        {Outline, kGrey, kWhite, kBlack, false, false, SolidLine, 1, 0, Hatch::None},
        {FloorLine, kRed, kWhite, kBlack, false, false, DashDotLine, 1, 0, Hatch::None},
        {Ground, kBlue, kWhite, kBlue, false, true, SolidLine, 1, 5, kDouble},
        {Water, kBlue, kWhite, kBlue, false, false, SolidLine, 1, 5, kDouble},
        {MeshFloor, kRed, kWhite, kBlue, false, false, DashDotLine, 2, 5, kDouble},
        {NearBar, kSlate, kSlate, kBlue, true, false, SolidLine, 1, 5, kDouble},
        {FarBar, kSlate, kSlate, kBlue, true, false, DashLine, 1, 5, kDouble},
        {FixedSupport, line, line, kGrey, true, false, SolidLine, 1, 10, kBlocks},
        {PinnedSupport, line, kWhite, kGrey, true, false, SolidLine, 1, 10, kBlocks},
        {PartlyFixedSupport, line, kGrey, kGrey, true, false, SolidLine, 1, 10, kBlocks},
        {PanelZone, kWhite, kGrey, kGrey, false, true, SolidLine, 1, 10, Hatch::Rising},
        {PanelMiddle, kGrey, kWhite, kGrey, true, false, SolidLine, 1, 10, Hatch::Rising},
        {SectionZone, kBlack, kSlate, kGrey, false, true, SolidLine, 1, 10, kBlocks},
    };
    for (const auto& row : rows) {
        // The arrow sizes are set for each row, so a leader can be drawn with any of these keys.
        // The open mark sits at the line's second point, which is why the leader methods pass the
        // tip last.
        m_drawFormats[row.key] = {.lineColor = row.lineColor,
                                  .fillColor = row.fillColor,
                                  .hatchColor = row.hatchColor,
                                  .isFill = row.isFill,
                                  .isHatch = row.isHatch,
                                  .lineStyle = row.lineStyle,
                                  .lineWidth = row.lineWidth,
                                  .hatchSize = row.hatchSize,
                                  .arrowLength = m_nTextHeight / 3.0,
                                  .arrowWidth = m_nTextHeight / 3.0,
                                  .arrowStart = EndMark::None,
                                  .arrowEnd = EndMark::Open,
                                  .hatchType = row.hatchType};
    }
}

void CZyrDrawBase_BaseWallDraw::SetTextFormat()
{
    using enum ZYR_POSITION_TYPE;
    const COLORREF color = CanvasColor(CanvasRole::Line);
    // Four fifths of the canvas text height, cut to a whole number: 16 for 20, and 16 for 21 as
    // well.
    const int height = Truncate(4.0 * m_nTextHeight / 5);
    // Gives consecutive keys to the anchors in the order listed, so the numbers in `TextKey` and
    // these lists must change together.
    const auto setInOrder = [&](int key, COLORREF textColor, std::initializer_list<TextAnchor> anchors) {
        for (const TextAnchor anchor : anchors)
            m_textFormats[key++] = TextFormat(textColor, height, anchor);
    };
    m_textFormats[MarkLabel] = TextFormat(color, height, LeftBottom);
    // Fills keys 2 to 10, among them `LabelOnRight` (5, anchored left middle), `LabelOnLeft` (7,
    // right middle) and `LevelName` (8, left bottom).
    setInOrder(
        TopLeftText, color,
        {LeftTop, CentreTop, RightTop, LeftMiddle, CentreMiddle, RightMiddle, LeftBottom, CentreBottom, RightBottom});
    m_textFormats[CellValue] = TextFormat(color, m_nTextHeight / 4, CentreMiddle, 450);
    m_textFormats[MeshLevelName] = TextFormat(color, height, RightBottom);
    // Passing checks take keys 13 to 15 and failing ones 16 to 18 with the same anchors.
    // `DrawCheck` relies on this equal spacing; 17 and 18 have no names in the enum.
    setInOrder(PassBelowLeft, kBlue, {RightTop, RightBottom, LeftBottom});
    setInOrder(FailBelowLeft, kRed, {RightTop, RightBottom, LeftBottom});
}

void CZyrDrawBase_BaseWallDraw::SetDimsFormat()
{
    const COLORREF color = CanvasColor(CanvasRole::Line);
    // The two formats differ only in their distance, 2.5 against 0.5 text heights, which keeps
    // story dimensions clear of zone dimensions.
    m_dimensionFormats[StoryDimension] = DottedDimensionFormat(color, m_nTextHeight, m_nTextHeight, 2.5);
    m_dimensionFormats[ZoneDimension] = DottedDimensionFormat(color, m_nTextHeight, m_nTextHeight, 0.5);
}

// Gives each colour band its own key from `FirstBand` upward. One-way results use coloured lines;
// otherwise the bands are filled areas without an outline. Other draw keys must stay clear of this
// range.
void CZyrDrawBase_BaseWallDraw::Set_EntityFormat_DiagrmColor()
{
    for (int band = 0; band < kColorBands; ++band) {
        const COLORREF color = BandColor(band);
        if (m_wall.nAnalysis == BasementAnalysis::OneWay)
            m_drawFormats[FirstBand + band] = {.lineColor = color};
        else
            m_drawFormats[FirstBand + band] = {
                .lineColor = kWhite, .fillColor = color, .isFill = true, .isLine = false};
    }
}

// Six slab thicknesses, for example 1200 for a slab of 200. Without a slab the length comes from
// the support instead: a width of 400 gives 1000.
double CZyrDrawBase_BaseWallDraw::SlabLength() const
{
    const double length = 6 * m_wall.dSlabThick;
    return IsZero(length) ? 2.5 * m_wall.dSupportWidth : length;
}

CString CZyrDrawBase_BaseWallDraw::TopLevelName() const
{
    return m_wall.optn.strTopStory.IsEmpty() ? CString(kGroundFloor) : m_wall.optn.strTopStory;
}

// Walks down from `topLevel`, each story's bottom becoming the next one's top. With a top at 0, a
// slab of 200 and heights 3000 and 4000, the first story has its soffit at -100 and its foot at
// -2900; the last runs from -3000 to -7000, and its foot is -7000 because it stands on the
// footing. The results refer to `m_wall` and `designs`, so neither may change while they are in
// use.
std::vector<CZyrDrawBase_BaseWallDraw::Floor> CZyrDrawBase_BaseWallDraw::Floors(double topLevel,
                                                                                const Designs* designs) const
{
    const double halfSlab = m_wall.dSlabThick / 2;
    std::vector<Floor> floors;
    double top = topLevel;
    for (int i = 0; i < m_wall.arrStory.GetSize(); ++i) {
        const bool last = i == m_wall.arrStory.GetUpperBound();
        const double bottom = top - m_wall.arrStory[i].dHeight;
        floors.push_back({.story = m_wall.arrStory[i],
                          .design = designs && designs->IsValidIndex(i) ? &designs->GetAt(i) : nullptr,
                          .first = i == 0,
                          .last = last,
                          .top = top,
                          .bottom = bottom,
                          .slabTop = top + halfSlab,
                          .soffit = top - halfSlab,
                          .foot = last ? bottom : bottom + halfSlab});
        top = bottom;
    }
    return floors;
}

// Lists the bars to draw in a story, with a separate entry for the second bar of a group. The
// entries refer to the groups inside `m_wall`, so they must not outlive it or a change to its
// stories.
std::vector<CZyrDrawBase_BaseWallDraw::Bar> CZyrDrawBase_BaseWallDraw::VisibleBars(const Floor& floor) const
{
    // Output pictures show no bars.
    if (m_forOutput)
        return {};
    std::vector<Bar> bars;
    for (int i = 0; i < std::min(floor.story.arrRebar.GetSize(), kMostBarGroups); ++i) {
        const ZYR_BASEWALL_REBAR& group = floor.story.arrRebar[i];
        // Relies on the enumerators from `OuterVertical` to `OuterRight` being contiguous; types
        // outside them are skipped.
        if (group.bHide || group.nType < BasementBar::OuterVertical || group.nType > BasementBar::OuterRight)
            continue;
        bars.push_back({group, false});
        // `back()` is the first bar of this group, just added. A continuous bar has no second one,
        // even when the group asks for it.
        if (group.bSecond && !bars.back().IsContinuous())
            bars.push_back({group, true});
    }
    return bars;
}

void CZyrDrawBase_BaseWallDraw::DrawRect(const T_ZYR_POINT& topLeft, double width, double height, int key)
{
    AddRect(key, topLeft, {topLeft.x + width, topLeft.y - height});
}

// The same rectangle as `DrawRect`, but added as a polygon of four corners, starting at the top
// left and going down first.
void CZyrDrawBase_BaseWallDraw::DrawRect2(const T_ZYR_POINT& topLeft, double width, double height, int key)
{
    const double right = topLeft.x + width;
    const double bottom = topLeft.y - height;
    AddPolygon(key, {topLeft, {topLeft.x, bottom}, {right, bottom}, {right, topLeft.y}});
}

void CZyrDrawBase_BaseWallDraw::DrawDimension(const T_ZYR_POINT& from, const T_ZYR_POINT& to, const CString& text,
                                              int key)
{
    AddDimension(key, text, from, to);
}

// A vertical line with a zigzag break: down to `upper`, out to the left, across to the right, back
// to `lower` and on down. It takes the break's size from the caller, and expects `top` and
// `bottom` on one vertical, since the break is built around their midpoint.
void CZyrDrawBase_BaseWallDraw::DrawEllipsis(const T_ZYR_POINT& top, const T_ZYR_POINT& bottom, double halfHeight,
                                             double halfWidth, int key)
{
    const T_ZYR_POINT middle = Midpoint(top, bottom);
    const T_ZYR_POINT upper{middle.x, middle.y + halfHeight};
    const T_ZYR_POINT lower{middle.x, middle.y - halfHeight};
    const T_ZYR_POINT left{middle.x - halfWidth, middle.y};
    const T_ZYR_POINT right{middle.x + halfWidth, middle.y};
    AddUnit(key, T_ZYR_LINE_R_GROUP{{top, upper}, {left, upper}, {left, right}, {lower, right}, {lower, bottom}});
}

void CZyrDrawBase_BaseWallDraw::DrawArrowLeaderLine(const T_ZYR_POINT& tip, const CString& text, bool left, int key)
{
    // For a slab of 200 the leader is 300 long and its text starts at 330; on the left both are
    // negative.
    const double reach = Rightward(kLeaderLength * m_wall.dSlabThick, left);
    DrawArrowLine({tip.x + reach, tip.y}, tip, key);
    DrawTextW({tip.x + 1.1 * reach, tip.y}, text, LabelKey(left));
}

// A leader with a bend: the arrow runs vertically by `along` from the elbow to the tip, and a
// plain line goes sideways by `across`. The text follows a small gap after its end.
void CZyrDrawBase_BaseWallDraw::DrawArrowLeaderLine2(const T_ZYR_POINT& tip, const CString& text, double across,
                                                     double along, bool up, bool left, int key)
{
    const T_ZYR_POINT elbow{tip.x, up ? tip.y + along : tip.y - along};
    const T_ZYR_POINT end{elbow.x + Rightward(across, left), elbow.y};
    DrawArrowLine(elbow, tip, key);
    DrawLine(elbow, end, key);
    DrawTextW({end.x + Rightward(0.15 * m_wall.dSlabThick, left), end.y}, text, LabelKey(left));
}

void CZyrDrawBase_BaseWallDraw::DrawCircleLeaderLine(const T_ZYR_POINT& centre, double radius, const CString& text,
                                                     bool left, int key)
{
    const double reach = Rightward(kLeaderLength * m_wall.dSlabThick, left);
    DrawCircle(centre, radius, key);
    // Stops at the circle's rim, on the side of the text, so the line does not cross the circle.
    DrawLine({centre.x + reach, centre.y}, {centre.x + Rightward(radius, left), centre.y}, key);
    DrawTextW({centre.x + 1.1 * reach, centre.y}, text, LabelKey(left));
}

void CZyrDrawBase_BaseWallDraw::DrawResultEach(const T_ZYR_POINT& position, double moment, double shear, double gap,
                                               int momentKey, int shearKey)
{
    DrawTextW(position, Format(L"M:%s", FormatNum(moment)), momentKey);
    // The shear stands two gaps below the moment, with its own key, so that the two can differ in
    // colour.
    DrawTextW({position.x, position.y - 2 * gap}, Format(L"V:%s", FormatNum(shear)), shearKey);
}

void CZyrDrawBase_BaseWallDraw::DrawCheck(const T_ZYR_POINT& position, const BasementCheck& check, double gap,
                                          int passKey)
{
    // Maps each passing key to the failing one with the same anchor: 13 to 16, 14 to 17, 15 to 18.
    // `passKey` must therefore be one of the three passing keys.
    const int failKey = passKey - PassBelowLeft + FailBelowLeft;
    // Ratios may be signed, so their size decides. Moment and shear are judged separately, and one
    // may be red while the other is blue.
    const auto keyOf = [=](double ratio) { return std::abs(ratio) < kFailingRatio ? passKey : failKey; };
    DrawResultEach(position, check.momentRatio, check.shearRatio, gap, keyOf(check.momentRatio),
                   keyOf(check.shearRatio));
}

void CZyrDrawBase_BaseWallDraw::DrawCenterLine(const Floor& floor, double left, double right)
{
    T_ZYR_LINE_R_GROUP lines;
    lines.Add({{left, floor.top}, {right, floor.top}});
    // A story draws only its upper level, because its lower one is the next story's upper; the
    // last story has no successor and draws both.
    if (floor.last)
        lines.Add({{left, floor.bottom}, {right, floor.bottom}});
    AddUnit(FloorLine, std::move(lines));
}

void CZyrDrawBase_BaseWallDraw::DrawStoryHeight(const Floor& floor, double x)
{
    const CString text = Format(L"%s ( t = %s )", FormatNum(floor.story.dHeight), FormatNum(floor.story.dWallThick));
    DrawDimension({x, floor.bottom}, {x, floor.top}, text, StoryDimension);
}

void CZyrDrawBase_BaseWallDraw::DrawLevels(double groundX, double waterX)
{
    if (m_wall.nHideLevel != 0)
        return;
    // Levels count from the wall's top at 0, and the water level is relative to the ground,
    // positive upward: a ground depth of 500 and a water level of -2000 give -500 and -2500.
    const double ground = -m_wall.soil.dGroundDepth;
    DrawGroundLevel({groundX, ground});
    DrawWaterLevel({waterX, ground + m_wall.soil.dWaterLevel}, m_wall.optn.strWaterLevel);
}

void CZyrDrawBase_BaseWallDraw::DrawGroundLevel(const T_ZYR_POINT& position)
{
    // The hatched strip hangs below the ground line, with `position` as its top left corner.
    DrawRect(position, 2 * m_wall.dSlabThick, m_wall.dSlabThick, Ground);
    DrawTextW(position, L"G.L", MarkLabel);
}

void CZyrDrawBase_BaseWallDraw::DrawWaterLevel(const T_ZYR_POINT& position, const CString& label)
{
    // The mark scales with the slab thickness, like the ground strip.
    const WaterMark mark{
        .drawKey = Water, .textKey = MarkLabel, .height = m_wall.dSlabThick, .slope = 1.732, .lineCount = 6};
    mark.Draw(*this, position, label);
}
