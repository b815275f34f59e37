// The elevation of a two-way basement wall between its supports. The origin is the middle of the panel's top.

#include "zyrdrawbase/members/wall/basement_wall_parts.h"

#include <cmath>

using namespace zyr;
using namespace zyr::basement;
using namespace zyr::earth_wall;

namespace {

struct ZoneLengths {
    double top, bottom, left, right;
};

// A design replaces the story's lengths completely: a zero stays zero and a negative length
// becomes zero, whereas Draw1WayShear falls back to the story's length when a check gives zero.
ZoneLengths ZonesOf(const ZYRDRAW_BASEWALL_STORY& story, const ZYRDRAW_BASEWALL_RESULT_DESIGN* design)
{
    if (!design)
        return {story.dZoneTop, story.dZoneBottom, story.dZoneLeft, story.dZoneRight};
    const auto lengthOf = [](const BasementCheck& check) { return std::max(0.0, check.zoneLength); };
    return {lengthOf(design->top), lengthOf(design->bottom), lengthOf(design->left), lengthOf(design->right)};
}

/// How a group of bars is set out. It runs between two of the four stations that divide the panel's height or width.
struct BarPlace {
    // Stations are numbered 0 to 3 from the top down, or from left to right. A bar from 0 to 3
    // runs right through.
    int from;
    int to;
    double offset[2];     ///< of the first and second bar from the panel's middle, in slab thicknesses
    EndWeights label[2];  ///< where their leaders point
    // DrawPanelBarHorizontal hands on its sign and its size separately; vertical bars do not use
    // it.
    double leaderRise[2]; ///< of a horizontal bar, in slab thicknesses
};

// Holds vertical and horizontal types in one table, in the order of BasementBar from OuterVertical
// on. Rows with a single offset leave the second at zero, so bar.second must be false for those
// types.
const BarPlace& PlaceOf(BasementBar type)
{
    static constexpr BarPlace kPlaces[] = {
        {0, 3, {0.25}, {{3.5, 1}}},                             // OuterVertical
        {0, 1, {0.75, 1.25}, {{3.5, 1}, {2, 1.5}}},             // OuterTop
        {0, 3, {-0.25}, {{3.5, 1}}},                            // InnerVertical
        {1, 2, {-0.75, -1.25}, {{11, 1}, {2.5, 1}}},            // InnerMiddle
        {2, 3, {0.75, 1.25}, {{1, 1}, {1, 2}}},                 // OuterBottom
        {0, 3, {-0.25}, {{1, 11}}, {-2.5}},                     // OuterHorizontal
        {0, 1, {-0.75, -1.25}, {{1, 2}, {1, 4}}, {-2.5, -4}},   // OuterLeft
        {0, 3, {0.25}, {{1, 11}}, {2.5}},                       // InnerHorizontal
        {1, 2, {0.75, 1.25}, {{1, 2}, {1, 1.5}}, {-4, -6.5}},   // InnerCentre
        {2, 3, {-0.75, -1.25}, {{1, 1.5}, {1, 1}}, {-4, -5.5}}, // OuterRight
    };
    return kPlaces[static_cast<int>(type) - static_cast<int>(BasementBar::OuterVertical)];
}

} // namespace

void CZyrDrawBase_BaseWallDraw::DrawSection2Way(const Designs& designs, bool withDetail)
{
    const double slab = m_wall.dSlabThick;
    const double namesX = -SlabLength() - 1.5 * m_wall.dSupportWidth;
    // Designs are used only if there is one for each story; otherwise the zones take the stories'
    // own lengths and no checks are drawn.
    const bool hasChecks = withDetail && designs.GetSize() == m_wall.arrStory.GetSize();
    // Carries the height of stories that have no slab under them from one floor to the next.
    // Draw2WayOutLine adds to it and clears it, so the floors must come from the top down.
    double openHeight = 0;

    DrawTextW({namesX, 0.6 * slab}, TopLevelName(), LevelName);
    for (const Floor& floor : Floors(0, hasChecks ? &designs : nullptr)) {
        DrawCenterLine(floor, -HalfOverallWidth(), HalfOverallWidth());
        Draw2WayOutLine(floor, openHeight);
        DrawTextW({namesX, floor.foot + slab / 2}, floor.story.strName, LevelName);
        if (!m_wall.optn.bNoRebar)
            Draw2WayRebar(floor);
        if (floor.design)
            Draw2WayResult(floor);
    }
    DrawLevels(12 * slab, 16 * slab);
}

void CZyrDrawBase_BaseWallDraw::Draw2WayOutLine(const Floor& floor, double& openHeight)
{
    const ZYRDRAW_BASEWALL_STORY& story = floor.story;
    const bool showsZones =
        !m_wall.optn.bNoRebar && (story.bShearTop || story.bShearBottom || story.bShearLeft || story.bShearRight);
    if (showsZones)
        DrawPanelZones(floor);

    // Stories without a slab between them make one panel, which the lowest of them outlines.
    if (floor.last || story.bSlabBottom) {
        const double top = floor.soffit + openHeight;
        DrawRect2({-m_wall.dPanelWidth / 2, top}, m_wall.dPanelWidth, top - floor.foot, Outline);
        openHeight = 0;
    } else {
        // A topmost story without a slab also adds the thickness that the slab would have taken.
        // With a slab of 200, such a story of 3000 gives 3200, and if the story below closes the
        // panel, its outline starts 3200 above its own soffit.
        openHeight += story.dHeight + (floor.first && !story.bSlabTop ? m_wall.dSlabThick : 0);
    }

    DrawPanelSupports(floor);
    DrawStoryHeight(floor, -HalfOverallWidth());
    if (showsZones)
        DrawZoneDimensions(floor);
}

void CZyrDrawBase_BaseWallDraw::DrawPanelZones(const Floor& floor)
{
    const ZYRDRAW_BASEWALL_STORY& story = floor.story;
    const ZoneLengths zones = ZonesOf(story, floor.design);
    const double edge = m_wall.dPanelWidth / 2;
    // A side without a shear zone lets the middle reach the panel's edge. With a panel of 6000 and
    // a left zone of 800 only, the middle runs from 800 - 3000 = -2200 to 3000.
    const double top = story.bShearTop ? floor.top - zones.top : floor.soffit;
    const double bottom = story.bShearBottom ? floor.bottom + zones.bottom : floor.foot;
    const double left = story.bShearLeft ? zones.left - edge : -edge;
    const double right = story.bShearRight ? edge - zones.right : edge;
    // The whole panel goes in as zone first and the middle over it, so the order of these two
    // calls matters.
    DrawRect({-edge, floor.soffit}, {edge, floor.foot}, PanelZone);
    DrawRect2({left, top}, right - left, top - bottom, PanelMiddle);
}

void CZyrDrawBase_BaseWallDraw::DrawPanelSupports(const Floor& floor)
{
    const double end = HalfOverallWidth();
    const double face = end - m_wall.dSupportWidth;
    // The outer ends of the supports stay open, since no upright is drawn at either end. The panel
    // between the faces is outlined by Draw2WayOutLine.
    AddUnit(Outline, T_ZYR_LINE_R_GROUP{{{-end, floor.soffit}, {-face, floor.soffit}},
                                        {{end, floor.soffit}, {face, floor.soffit}},
                                        {{-face, floor.soffit}, {-face, floor.foot}},
                                        {{face, floor.soffit}, {face, floor.foot}},
                                        {{-end, floor.foot}, {-face, floor.foot}},
                                        {{end, floor.foot}, {face, floor.foot}}});
    if (floor.first)
        DrawLine({-end, floor.slabTop}, {end, floor.slabTop}, Outline);
    if (floor.last) {
        const double underside = floor.foot - kFootingDepth * m_wall.dSlabThick;
        DrawLine({-end, underside}, {end, underside}, Outline);
    }
}

void CZyrDrawBase_BaseWallDraw::DrawZoneDimensions(const Floor& floor)
{
    const ZYRDRAW_BASEWALL_STORY& story = floor.story;
    // Taken from ZonesOf with the same arguments as in DrawPanelZones, so that the figures match
    // the zones drawn.
    const ZoneLengths zones = ZonesOf(story, floor.design);
    const double x = -HalfOverallWidth();
    const double y = floor.top - story.dHeight / 3;
    const double edge = m_wall.dPanelWidth / 2;
    if (story.bShearTop)
        DrawDimension({x, floor.top - zones.top}, {x, floor.top}, FormatNum(zones.top), ZoneDimension);
    if (story.bShearBottom)
        DrawDimension({x, floor.bottom}, {x, floor.bottom + zones.bottom}, FormatNum(zones.bottom), ZoneDimension);
    if (story.bShearLeft)
        DrawDimension({-edge, y}, {zones.left - edge, y}, FormatNum(zones.left), ZoneDimension);
    if (story.bShearRight)
        DrawDimension({edge - zones.right, y}, {edge, y}, FormatNum(zones.right), ZoneDimension);
}

void CZyrDrawBase_BaseWallDraw::Draw2WayRebar(const Floor& floor)
{
    // Every visible bar that is not vertical is drawn as horizontal, while the one-way section
    // leaves out those that are not continuous.
    for (const Bar& bar : VisibleBars(floor)) {
        if (bar.IsVertical())
            DrawPanelBarVertical(floor, bar);
        else
            DrawPanelBarHorizontal(floor, bar);
    }
}

void CZyrDrawBase_BaseWallDraw::DrawPanelBarVertical(const Floor& floor, const Bar& bar)
{
    const BarPlace& place = PlaceOf(bar.group.nType);
    const double third = floor.story.dHeight / 3;
    // The inner stations are thirds of the story height, whatever the lengths of the zones. In the
    // last story the lowest station goes two slabs further down: with a top at 0, a bottom at
    // -3000 and a slab of 200 the stations are 0, -1000, -2000 and -3400.
    const double stations[] = {floor.top, floor.top - third, floor.top - 2 * third,
                               floor.last ? floor.bottom - 2 * m_wall.dSlabThick : floor.bottom};
    const double x = place.offset[bar.second] * m_wall.dSlabThick;
    const T_ZYR_LINE_R line{{x, stations[place.from]}, {x, stations[place.to]}};
    DrawLine(line.p1, line.p2, bar.IsInner() ? FarBar : NearBar);
    DrawArrowLeaderLine(place.label[bar.second].On(line), bar.Label(), bar.IsInner(), Outline);
}

void CZyrDrawBase_BaseWallDraw::DrawPanelBarHorizontal(const Floor& floor, const Bar& bar)
{
    const BarPlace& place = PlaceOf(bar.group.nType);
    const double slab = m_wall.dSlabThick;
    // The inner stations are the quarter points of the panel, -1500 and 1500 for a width of 6000,
    // while the outer ones lie at the far ends of the supports.
    const double stations[] = {-HalfOverallWidth(), -m_wall.dPanelWidth / 4, m_wall.dPanelWidth / 4,
                               HalfOverallWidth()};
    const double y = (floor.top + floor.bottom) / 2 + place.offset[bar.second] * slab;
    const double rise = place.leaderRise[bar.second];
    const T_ZYR_LINE_R line{{stations[place.from], y}, {stations[place.to], y}};
    DrawLine(line.p1, line.p2, bar.IsInner() ? FarBar : NearBar);
    // The rise is split into a length and a flag: -2.5 with a slab of 200 gives 500 and false.
    DrawArrowLeaderLine2(place.label[bar.second].On(line), bar.Label(), 2 * slab, std::abs(rise) * slab, rise > 0,
                         bar.group.nType == BasementBar::OuterLeft, Outline);
}

void CZyrDrawBase_BaseWallDraw::Draw2WayResult(const Floor& floor)
{
    // The caller must have tested floor.design, as DrawSection2Way does, because it is
    // dereferenced here without a check.
    const ZYRDRAW_BASEWALL_RESULT_DESIGN& design = *floor.design;
    const double slab = m_wall.dSlabThick;
    const double gap = m_wall.dTextGap;
    const double middle = (floor.top + floor.bottom) / 2;
    const double edge = m_wall.dPanelWidth / 2;
    DrawCheck({-0.75 * slab, floor.top - slab}, design.top, gap, PassBelowLeft);
    DrawCheck({1.25 * slab, middle + 3 * gap}, CentreCheck(design), gap, PassAboveRight);
    DrawCheck({-0.75 * slab, floor.bottom + 2 * gap}, design.bottom, gap, PassAboveLeft);
    DrawCheck({gap - edge, middle + 2 * gap}, design.left, gap, PassAboveRight);
    DrawCheck({edge - gap, middle + 2 * gap}, design.right, gap, PassAboveLeft);
}
