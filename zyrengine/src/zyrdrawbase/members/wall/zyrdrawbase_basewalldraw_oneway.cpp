// The vertical cut through a one-way basement wall. The origin is the top of its soil-side face; slabs lie on the left.

#include "zyrdrawbase/members/wall/basement_wall_parts.h"

using namespace zyr;
using namespace zyr::basement;
using namespace zyr::earth_wall;

namespace {

/// How a vertical bar is set out. Sizes are in halves of the slab thickness.
struct BarPlace {
    double cover; ///< from its face of the wall
    double rise;  ///< of its top into the top slab
    double drop;  ///< of its bottom into the footing; a bar that reaches it ends in a hook
    EndWeights label;
};

// Indexes the table by the type's distance from OuterVertical, so the rows must keep the order of
// BasementBar. Draw1WayRebarEach sends only vertical bars this way. A row with one entry leaves
// its second place all zeros, so second may be true only for types with two.
const BarPlace& PlaceOf(BasementBar type, bool second)
{
    static constexpr BarPlace kPlaces[][2] = {
        {{1, 0.25, 4, {2, 1}}},                                  // OuterVertical
        {{2.0 / 3, 0.5, 0, {1, 1}}, {1.0 / 3, 0.75, 0, {1, 2}}}, // OuterTop
        {{1, -0.5, 4, {2, 1}}},                                  // InnerVertical
        {{2.0 / 3, 0, 0, {1, 3}}, {1.0 / 3, 0, 0, {1, 5}}},      // InnerMiddle
        {{2.0 / 3, 0, 3.75, {2, 1}}, {1.0 / 3, 0, 3.5, {1, 1}}}, // OuterBottom
    };
    return kPlaces[static_cast<int>(type) - static_cast<int>(BasementBar::OuterVertical)][second];
}

/// The top and bottom of a vertical bar within its story.
std::pair<double, double> ExtentOf(BasementBar type, const ZYRDRAW_BASEWALL_STORY& story, double top, double bottom)
{
    // The zone bars end where the middle bars begin. With top 0, bottom -3000 and zones of 600 and
    // 500, OuterTop runs from 0 to -600, InnerMiddle from -600 to -2500 and OuterBottom from -2500
    // to -3000; the others take the full height.
    switch (type) {
    case BasementBar::OuterTop:
        return {top, top - story.dZoneTop};
    case BasementBar::InnerMiddle:
        return {top - story.dZoneTop, bottom + story.dZoneBottom};
    case BasementBar::OuterBottom:
        return {bottom + story.dZoneBottom, bottom};
    default:
        return {top, bottom};
    }
}

} // namespace

// Works down from level 0, floor by floor. Designs reach Floors only when detail is wanted, and
// checks are drawn only for a floor that carries a design, because Draw1WayResult dereferences it
// without a test.
void CZyrDrawBase_BaseWallDraw::DrawSection1Way(const Designs& designs, bool withDetail)
{
    const double slab = m_wall.dSlabThick;
    DrawTextW({-SlabLength() - slab / 2, 0.6 * slab}, TopLevelName(), LevelName);
    for (const Floor& floor : Floors(0, withDetail ? &designs : nullptr)) {
        DrawCenterLine(floor, -1.2 * SlabLength(), 0.8 * SlabLength());
        Draw1WayOutLine(floor);
        if (!m_wall.optn.bNoRebar) {
            for (const Bar& bar : VisibleBars(floor))
                Draw1WayRebarEach(floor, bar);
            if (withDetail)
                Draw1WayShear(floor);
        }
        if (floor.design)
            Draw1WayResult(floor);
        if (floor.last)
            Draw1WayFoot(floor);
    }
    DrawLevels(2 * slab, 5 * slab);
}

void CZyrDrawBase_BaseWallDraw::Draw1WayOutLine(const Floor& floor)
{
    const ZYRDRAW_BASEWALL_STORY& story = floor.story;
    const double innerFace = -story.dWallThick;
    const double slabEnd = -SlabLength();
    // A free top edge overrides the story's own flag, so the topmost story then has no slab even
    // if bSlabTop is set.
    const bool hasSlab = story.bSlabTop && !(floor.first && m_wall.nEdgeTop == WallEdgeSupport::Free);

    T_ZYR_LINE_R_GROUP lines{{{innerFace, floor.soffit}, {innerFace, floor.foot}},
                             {{0, floor.slabTop}, {0, floor.foot}}};
    // The slab under a story gets its upper face here and its soffit when the next story down is
    // drawn. The last story is left out because Draw1WayFoot draws the top of the footing.
    if (!floor.last && story.bSlabBottom)
        lines.Add({{slabEnd, floor.foot}, {innerFace, floor.foot}});
    // Without a slab the inner face would stop at the soffit, so this piece carries it up to the
    // slab level.
    if (!hasSlab)
        lines.Add({{innerFace, floor.slabTop}, {innerFace, floor.soffit}});
    if (floor.first)
        lines.Add({{hasSlab ? slabEnd : innerFace, floor.slabTop}, {0, floor.slabTop}});
    if (hasSlab)
        lines.Add({{slabEnd, floor.soffit}, {innerFace, floor.soffit}});
    AddUnit(Outline, std::move(lines));
    if (hasSlab)
        DrawSlabEnd(floor.slabTop, floor.soffit);

    const double halfSlab = m_wall.dSlabThick / 2;
    DrawStoryHeight(floor, slabEnd);
    DrawTextW({slabEnd - halfSlab, floor.foot + halfSlab}, story.strName, LevelName);
}

void CZyrDrawBase_BaseWallDraw::DrawSlabEnd(double top, double bottom)
{
    const double size = m_wall.dSlabThick / 3;
    DrawEllipsis({-SlabLength(), top + size}, {-SlabLength(), bottom - size}, size / 2, size, Outline);
}

void CZyrDrawBase_BaseWallDraw::Draw1WayRebarEach(const Floor& floor, const Bar& bar)
{
    if (bar.IsVertical())
        DrawVerticalBar(floor, bar);
    else if (bar.IsContinuous())
        DrawCutBar(floor, bar);
}

void CZyrDrawBase_BaseWallDraw::DrawCutBar(const Floor& floor, const Bar& bar)
{
    const double radius = bar.group.dRadius;
    // The clear cover is half a slab thickness, and the radius is added to reach the bar's centre.
    // With a slab of 200, a radius of 10 and a wall of 400, an outer bar lies at -110 and an inner
    // one at 110 - 400 = -290.
    const double cover = m_wall.dSlabThick / 2 + radius;
    const T_ZYR_POINT centre{bar.IsInner() ? cover - floor.story.dWallThick : -cover, (floor.top + floor.bottom) / 2};
    DrawCircle(centre, radius, NearBar);
    DrawCircleLeaderLine(centre, 3 * radius, bar.Label(), bar.IsInner(), Outline);
}

void CZyrDrawBase_BaseWallDraw::DrawVerticalBar(const Floor& floor, const Bar& bar)
{
    const double halfSlab = m_wall.dSlabThick / 2;
    const double hook = 1.5 * m_wall.dSlabThick;
    const BarPlace& place = PlaceOf(bar.group.nType, bar.second);
    const double x = bar.IsInner() ? place.cover * halfSlab - floor.story.dWallThick : -place.cover * halfSlab;
    const auto [top, bottom] = ExtentOf(bar.group.nType, floor.story, floor.top, floor.bottom);
    // Rise counts only in the topmost story and drop only in the last. Elsewhere both are 0, so
    // the full-height bars of neighbouring stories meet end to end without hooks.
    const double rise = floor.first ? place.rise : 0;
    const double drop = floor.last ? place.drop : 0;
    const T_ZYR_POINT head{x, top + rise * halfSlab};
    const T_ZYR_POINT foot{x, bottom - drop * halfSlab};

    DrawLine(head, foot, NearBar);
    // Tested against zero, not for being positive: InnerVertical has a rise of -0.5, so its top
    // ends a quarter of a slab below the story's top and still gets a hook.
    if (rise != 0) {
        const bool turnsBack = bar.IsInner() && m_wall.nEdgeTop == WallEdgeSupport::Free; // no slab to hook into
        DrawLine({turnsBack ? x + hook / 2 : x - hook, head.y}, head, NearBar);
    }
    if (drop != 0 && bar.IsInner())
        DrawLine({x - hook, foot.y}, foot, NearBar);
    else if (drop != 0)
        DrawLine(foot, {x + hook, foot.y}, NearBar);
    DrawArrowLeaderLine(place.label.On({{x, top}, foot}), bar.Label(), bar.IsInner(), Outline);
}

void CZyrDrawBase_BaseWallDraw::Draw1WayShear(const Floor& floor)
{
    const ZYRDRAW_BASEWALL_STORY& story = floor.story;
    // An empty design stands in when the floor has none. A check whose zone length is zero falls
    // back to the story's own length.
    const ZYRDRAW_BASEWALL_RESULT_DESIGN design = floor.design ? *floor.design : ZYRDRAW_BASEWALL_RESULT_DESIGN{};
    const auto lengthOf = [](const BasementCheck& check, double own) {
        return IsZero(check.zoneLength) ? own : check.zoneLength;
    };
    const auto drawZone = [&](double top, double length) {
        DrawRect({-story.dWallThick, top}, {0, top - length}, SectionZone);
        DrawDimension({-SlabLength(), top - length}, {-SlabLength(), top}, FormatNum(length), ZoneDimension);
    };
    if (story.bShearTop)
        drawZone(floor.top, lengthOf(design.top, story.dZoneTop));
    if (story.bShearBottom) {
        const double length = lengthOf(design.bottom, story.dZoneBottom);
        // drawZone measures down from the level it gets, so the bottom zone starts one length up:
        // with the floor's bottom at -3000 and a length of 500 it runs from -2500 to -3000.
        drawZone(floor.bottom + length, length);
    }
}

void CZyrDrawBase_BaseWallDraw::Draw1WayResult(const Floor& floor)
{
    const double offset = m_wall.dTextGap;
    const double gap = m_wall.dResultScale / 100;
    const double inside = -floor.story.dWallThick - offset;
    const double slabBelow = floor.last ? 0 : m_wall.dSlabThick;
    DrawCheck({inside, floor.top - m_wall.dSlabThick}, floor.design->top, gap, PassBelowLeft);
    DrawCheck({offset, (floor.top + floor.bottom) / 2 - 4 * offset}, CentreCheck(*floor.design), gap, PassAboveRight);
    DrawCheck({inside, floor.bottom + offset + slabBelow}, floor.design->bottom, gap, PassAboveLeft);
}

void CZyrDrawBase_BaseWallDraw::Draw1WayFoot(const Floor& floor)
{
    const double top = floor.bottom;
    const double bottom = top - kFootingDepth * m_wall.dSlabThick;
    const double left = -SlabLength();
    const double right = SlabLength() / 3;
    // The top line is broken where the wall stands on the footing, and the left side has no line
    // of its own because DrawSlabEnd marks it.
    AddUnit(Outline, T_ZYR_LINE_R_GROUP{{{left, top}, {-floor.story.dWallThick, top}},
                                        {{0, top}, {right, top}},
                                        {{right, top}, {right, bottom}},
                                        {{left, bottom}, {right, bottom}}});
    DrawSlabEnd(top, bottom);
}
