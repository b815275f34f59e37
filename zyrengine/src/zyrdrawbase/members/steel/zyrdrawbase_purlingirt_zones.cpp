// The purlin and girt drawer: the wind-load zones of roofs and walls.
// A later rectangle covers the earlier ones, so the first zone of a figure is what the others leave of it.

#include "zyrdrawbase/members/steel/zyrdrawbase_purlingirt.h"

#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

// Draws the wind-load zones of a roof or wall as a plan or wall view, with an elevation of the
// building above the roof plans other than those for bOver. DrawINFO picks the figure from the
// member's kind, its roof and its slope. Each figure takes its sizes and the edge width a from
// EnclosedPlan, FreeStandingPlan or the wall's own values, and then adds its rectangles,
// dimensions and texts. The order within a zone list matters, and AddZones highlights the zone the
// member asks for.
constexpr double kLowSlope = 10; // degrees
constexpr int kGroundLines = 10;

/// The rise of a schematic roof per unit of run. Unlike the tangent, it stays finite at any slope.
double Pitch(double slope)
{
    // Flatter than the true slope, and more so as it grows: 10 degrees give 0.173 where the
    // tangent is 0.176, and 45 degrees give 0.666 instead of 1.
    return std::atan(Radians(slope));
}

} // namespace

void CZyrDrawBase_PurlinGirt::DrawINFO()
{
    // The free-standing roofs come first, because such a member could also pass the IsPurlin test
    // and would then get the zones of an enclosed building.
    if (m_member.bStandAlone && m_member.nRoofType == PurlinRoof::Gable)
        DrawInfoStandAloneGablet();
    else if (m_member.bStandAlone && m_member.nRoofType == PurlinRoof::MonoSlope)
        DrawInfoStandAloneMSlope();
    else if (IsPurlin())
        m_member.bOver ? DrawInfoOverRoof() : DrawInfoRoof();
    else if (m_member.nMemberType == PurlinMember::Girt)
        m_member.bOver ? DrawInfoOverWall() : DrawInfoWall();
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoof()
{
    switch (m_member.nRoofType) {
    case PurlinRoof::Gable:
        return DrawInfoRoofGablet();
    case PurlinRoof::MonoSlope:
        return DrawInfoRoof1Slope();
    case PurlinRoof::MultiGable:
        return DrawInfoRoofMGable();
    case PurlinRoof::SawTooth:
        return DrawInfoRoofSTooth();
    }
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoofGablet()
{
    DrawElevationGablet(false);
    // A slope of exactly 10 degrees still counts as low here.
    m_angle > kLowSlope ? DrawInfoRoofGabletOver10() : DrawInfoRoofGabletUnder10();
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoof1Slope()
{
    DrawElevationSlope(false);
    m_angle > kLowSlope ? DrawInfoRoof1SlopeOver10() : DrawInfoRoof1SlopeUnder10();
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoofSTooth()
{
    DrawElevationSlope(false);
    m_angle > kLowSlope ? DrawInfoRoofSToothOver10() : DrawInfoRoofSToothUnder10();
}

void CZyrDrawBase_PurlinGirt::DrawInfoStandAloneGablet()
{
    DrawElevationGablet(true);
    // Unlike the enclosed roofs, a slope of exactly 10 degrees takes the steeper figure.
    m_member.dSlope < kLowSlope ? DrawInfoStandAloneGablet10() : DrawInfoStandAloneGablet30();
}

/// From the centre of the plan up to the ground line of the elevation.
double CZyrDrawBase_PurlinGirt::GetElevationPlanGap(bool standAlone) const
{
    // The plan itself reaches up to 0.5 of the depth, so the space between the figures is what
    // exceeds that. Free-standing roofs get more of it, since their ground is a band of lines that
    // hangs below this level.
    if (standAlone && m_member.nRoofType == PurlinRoof::Gable)
        return 0.85 * m_buildingDepth;
    if (standAlone && m_member.nRoofType == PurlinRoof::MonoSlope)
        return 0.75 * m_buildingDepth;
    return 0.65 * m_buildingDepth;
}

void CZyrDrawBase_PurlinGirt::DrawElevationSlope(bool standAlone)
{
    const double right = m_buildingWidth / 2;
    // Half the rise over the full width, because the roof is given about its mean height. At 10
    // degrees and a width of 8000 the right eave lies 691 below the mean and the left one 691
    // above.
    const double rise = Pitch(m_angle) * right;
    DrawElevation({{right, -rise}, {-right, rise}}, standAlone);
}

void CZyrDrawBase_PurlinGirt::DrawElevationGablet(bool standAlone)
{
    const double right = m_buildingWidth / 2;
    // Each slope spans only half the width, so half its rise is half of that in
    // DrawElevationSlope: 346 for the same 10 degrees and 8000.
    const double rise = Pitch(m_angle) * right / 2;
    DrawElevation({{right, -rise}, {0, rise}, {-right, -rise}}, standAlone);
}

/// The roof runs from right to left, and is given about its mean height.
void CZyrDrawBase_PurlinGirt::DrawElevation(const CArray<T_ZYR_POINT>& roof, bool standAlone)
{
    const double right = m_buildingWidth / 2;
    const double ground = GetElevationPlanGap(standAlone);
    const T_ZYR_POINT middle{0, ground + m_buildingHeight};

    // A free-standing roof gets eleven ground lines and an enclosed building one. At a height of
    // 3500 they are 35 apart and form a band of 350.
    for (int i = 0; i <= (standAlone ? kGroundLines : 0); ++i) {
        const double level = ground - i * m_buildingHeight / 100;
        DrawLine(-right, level, right, level, Blank);
    }
    // Only an enclosed building has walls. They join the ground to the first and last roof points,
    // so the roof must hold at least one point.
    if (!standAlone)
        DrawLine({right, ground}, middle + roof[0], Blank);
    for (int i = 1; i < roof.GetSize(); ++i)
        DrawLine(middle + roof[i - 1], middle + roof[i], Blank);
    if (!standAlone)
        DrawLine(middle + roof[roof.GetSize() - 1], {-right, ground}, Blank);

    // H ends at the mean height of the roof, not at its eave or ridge.
    AddDimension(FarAbove, L"H", {-right, ground}, {-right, middle.y});
    AddText(ElevationText, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_ELEVATION"), {0, ground});
}

CZyrDrawBase_PurlinGirt::Figure CZyrDrawBase_PurlinGirt::EnclosedPlan() const
{
    // The edge width is a tenth of the shorter side: a plan of 8000 by 10000 gives 800.
    return {m_buildingWidth, m_buildingDepth, 0.1 * std::min(m_buildingWidth, m_buildingDepth)};
}

CZyrDrawBase_PurlinGirt::Figure CZyrDrawBase_PurlinGirt::FreeStandingPlan() const
{
    // The height limits the edge only where four times its value is below both sides. At 3500 that
    // is 14000, so the side of 7000 decides and the edge is 700.
    return {m_buildingWidth, m_buildingDepth, 0.1 * std::min({m_buildingWidth, m_buildingDepth, 4 * m_buildingHeight})};
}

void CZyrDrawBase_PurlinGirt::AddZones(std::initializer_list<Zone> zones)
{
    // Several rectangles may carry one number, and all of them are highlighted together. The unary
    // pluses give both branches the type int.
    for (const Zone& zone : zones)
        DrawHatch(zone.centre, zone.width, zone.height, zone.number == m_member.nZone ? +HighlightedZone : +Blank);
}

void CZyrDrawBase_PurlinGirt::AddZoneDimensions(std::initializer_list<ZoneDimension> dimensions)
{
    for (const ZoneDimension& dimension : dimensions)
        AddDimension(dimension.key, dimension.symbol, dimension.from, dimension.to);
}

void CZyrDrawBase_PurlinGirt::AddPlanTexts(T_ZYR_TEXT_R_GROUP numbers, double titleLevel)
{
    numbers.Add({CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_PLAN_ROOF"), {0, titleLevel}});
    AddUnit(PlanText, std::move(numbers));
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoofGabletUnder10()
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // The strips of zone 2 stop short of the corners, which leaves zone 3 as four squares of side
    // a. With a plan of 8000 by 10000 the field is 6400 by 8400 and the squares measure 800.
    AddZones({
        {3, {0, 0}, width, depth},
        {1, {0, 0}, width - 2 * a, depth - 2 * a},
        {2, {0, top - a / 2}, width - 2 * a, a},
        {2, {0, -top + a / 2}, width - 2 * a, a},
        {2, {-right + a / 2, 0}, a, depth - 2 * a},
        {2, {right - a / 2, 0}, a, depth - 2 * a},
    });
    DrawLine(0, -top, 0, top, Blank);
    AddZoneDimensions({
        {L"a", {-right, top}, {-right + a, top}, NearAbove},
        {L"a", {-right, -top}, {-right + a, -top}, NearBelow},
        {L"a", {-right, -top + a}, {-right, -top}, NearBelow},
    });
    // The number of zone 1 stands beside the ridge, which runs through the middle of the plan.
    AddPlanTexts({{L"(1)", {(right - a) / 2, 0}}, {L"(2)", {right - a / 2, 0}}, {L"(3)", {right - a / 2, top - a / 2}}},
                 -top - a / 2);
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoofGabletOver10()
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // Each half of the roof has its own field, with an edge strip at the eave and another at the
    // ridge. For a half width of 4000 and an edge of 800 the field is 2400 wide, from 800 to 3200.
    // Zone 3 remains at the corners and also at both ends of the ridge, where two squares meet.
    const double fieldWidth = right - 2 * a, fieldDepth = depth - 2 * a;
    AddZones({
        {3, {0, 0}, width, depth},
        {1, {-right / 2, 0}, fieldWidth, fieldDepth},
        {1, {right / 2, 0}, fieldWidth, fieldDepth},
        {2, {-right / 2, top - a / 2}, fieldWidth, a},
        {2, {right / 2, top - a / 2}, fieldWidth, a},
        {2, {-right / 2, -top + a / 2}, fieldWidth, a},
        {2, {right / 2, -top + a / 2}, fieldWidth, a},
        {2, {-right + a / 2, 0}, a, fieldDepth},
        {2, {-a / 2, 0}, a, fieldDepth},
        {2, {a / 2, 0}, a, fieldDepth},
        {2, {right - a / 2, 0}, a, fieldDepth},
    });
    DrawLine(0, -top, 0, top, Blank);
    AddZoneDimensions({
        {L"a", {-right, top}, {-right + a, top}, NearAbove},
        {L"a", {-a, top}, {0, top}, NearAbove},
        {L"a", {0, top}, {a, top}, NearAbove},
        {L"a", {right - a, top}, {right, top}, NearAbove},
        {L"a", {-right, -top}, {-right + a, -top}, NearBelow},
        {L"a", {-right, -top + a}, {-right, -top}, NearBelow},
    });
    AddPlanTexts({{L"(1)", {right / 2, 0}}, {L"(2)", {right - a / 2, 0}}, {L"(3)", {right - a / 2, top - a / 2}}},
                 -top - a / 2);
}

/// The high eave is on the left.
void CZyrDrawBase_PurlinGirt::DrawInfoRoof1SlopeUnder10()
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // The field is shifted by a / 2, because the high side keeps an edge of 2a and the low side
    // one of a. The squares of zone 3 overlap the strips of zone 4 by a and must come after them.
    // What is left for zone 5 are the corners at the high eave, 2a wide and 4a long.
    AddZones({
        {5, {0, 0}, width, depth},
        {1, {a / 2, 0}, width - 3 * a, depth - 4 * a},
        {2, {right - a / 2, 0}, a, depth - 4 * a},
        {4, {a / 2, top - a}, width - 3 * a, 2 * a},
        {4, {a / 2, -top + a}, width - 3 * a, 2 * a},
        {4, {-right + a, 0}, 2 * a, depth - 8 * a},
        {3, {right - a, top - a}, 2 * a, 2 * a},
        {3, {right - a, -top + a}, 2 * a, 2 * a},
    });
    AddMonoSlopeDimensions(L"2a", 2 * a);
    AddPlanTexts({{L"(1)", {a / 2, 0}},
                  {L"(2)", {right - a / 2, 0}},
                  {L"(3)", {right - a, top - a}},
                  {L"(4)", {0, top - a}},
                  {L"(5)", {-right + a, top - 2 * a}}},
                 -top - a / 2);
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoof1SlopeOver10()
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // The strip at the low eave runs over the full depth, so zone 3 remains only at the high eave,
    // again 2a by 4a. For an edge of 800 these corners are 1600 by 3200.
    AddZones({
        {3, {0, 0}, width, depth},
        {1, {a / 2, 0}, width - 3 * a, depth - 2 * a},
        {2, {-right + a, 0}, 2 * a, depth - 8 * a},
        {2, {a / 2, top - a / 2}, width - 3 * a, a},
        {2, {a / 2, -top + a / 2}, width - 3 * a, a},
        {2, {right - a / 2, 0}, a, depth},
    });
    AddMonoSlopeDimensions(L"a", a);
    AddPlanTexts({{L"(1)", {a / 2, 0}},
                  {L"(2)", {right - a / 2, 0}},
                  {L"(2)", {a / 2, top - a / 2}},
                  {L"(2)", {a / 2, -top + a / 2}},
                  {L"(3)", {-right + a, top - 2 * a}}},
                 -top - a / 2);
}

/// The corners at the high eave, and the squares of the given size at the low one.
void CZyrDrawBase_PurlinGirt::AddMonoSlopeDimensions(const wchar_t* lowSymbol, double lowCorner)
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // The symbol is printed as given and not worked out from the length, so the caller has to keep
    // the two in step. Under NearBelow the points run anticlockwise round the plan: down the left
    // edge and up the right one.
    AddZoneDimensions({
        {L"2a", {-right, top}, {-right + 2 * a, top}, NearAbove},
        {lowSymbol, {right - lowCorner, top}, {right, top}, NearAbove},
        {L"4a", {-right, top}, {-right, top - 4 * a}, NearBelow},
        {L"4a", {-right, -top + 4 * a}, {-right, -top}, NearBelow},
        {lowSymbol, {right, top - lowCorner}, {right, top}, NearBelow},
        {lowSymbol, {right, -top}, {right, -top + lowCorner}, NearBelow},
    });
}

void CZyrDrawBase_PurlinGirt::DrawInfoRoofSToothOver10()
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // The left strip is shorter than the right one by 2a. The corners of zone 3 are therefore a by
    // 2a on the left and squares of side a on the right.
    AddZones({
        {3, {0, 0}, width, depth},
        {1, {0, 0}, width - 2 * a, depth - 2 * a},
        {2, {0, top - a / 2}, width - 2 * a, a},
        {2, {0, -top + a / 2}, width - 2 * a, a},
        {2, {-right + a / 2, 0}, a, depth - 4 * a},
        {2, {right - a / 2, 0}, a, depth - 2 * a},
    });
    AddZoneDimensions({
        {L"a", {-right, top}, {-right + a, top}, NearAbove},
        {L"a", {right - a, top}, {right, top}, NearAbove},
        {L"2a", {-right, -top + 2 * a}, {-right, -top}, NearBelow},
        {L"2a", {-right, top}, {-right, top - 2 * a}, NearBelow},
        {L"a", {right, top - a}, {right, top}, NearBelow},
    });
    AddPlanTexts({{L"(1)", {0, 0}}, {L"(2)", {right - a / 2, 0}}, {L"(3)", {right - a / 2, top - a / 2}}},
                 -top - a / 2);
}

void CZyrDrawBase_PurlinGirt::DrawInfoOverRoof()
{
    const auto [width, depth, a, right, top] = EnclosedPlan();
    // All four strips end 2a from the corners while the field begins at a, so zone 3 remains as an
    // L in each corner. For an edge of 800 its legs are 1600 long and 800 wide.
    AddZones({
        {3, {0, 0}, width, depth},
        {1, {0, 0}, width - 2 * a, depth - 2 * a},
        {2, {0, top - a / 2}, width - 4 * a, a},
        {2, {0, -top + a / 2}, width - 4 * a, a},
        {2, {-right + a / 2, 0}, a, depth - 4 * a},
        {2, {right - a / 2, 0}, a, depth - 4 * a},
    });
    AddZoneDimensions({
        {L"2a", {-right, top}, {-right + 2 * a, top}, FarAbove},
        {L"a", {-right, -top}, {-right + a, -top}, FarBelow},
        {L"a", {-right, -top + a}, {-right, -top}, FarBelow},
    });
    AddPlanTexts({{L"(1)", {0, 0}}, {L"(2)", {right - a / 2, 0}}, {L"(3)", {right - a / 2, top - a / 2}}}, -top - a);
}

void CZyrDrawBase_PurlinGirt::DrawInfoWall()
{
    // The edge still comes from the plan, not from the wall: 8000 by 4000 gives 400, whatever the
    // height.
    DrawWall({m_buildingWidth, m_buildingHeight, EnclosedPlan().edge}, false);
}

void CZyrDrawBase_PurlinGirt::DrawInfoOverWall()
{
    // Here the width alone sets the edge, so the depth has no influence.
    DrawWall({m_buildingWidth, m_buildingHeight, 0.1 * m_buildingWidth}, true);
}

void CZyrDrawBase_PurlinGirt::DrawWall(const Figure& wall, bool hasTopStrip)
{
    const auto [width, height, a, right, top] = wall;
    const double strip = hasTopStrip ? a : 0;
    // Zone 4 moves down by half the strip and loses the strip's height, so it still reaches the
    // ground. With a height of 10000 and a strip of 800 it runs from -5000 to 4200. Zone 5 keeps
    // both sides and, if there is a strip, the top.
    AddZones({{5, {0, 0}, width, height}, {4, {0, -strip / 2}, width - 2 * a, height - strip}});
    AddDimension(FarAbove, L"a", {-right, top}, {-right + a, top});
    AddDimension(FarAbove, L"a", {right - a, top}, {right, top});
    if (hasTopStrip)
        AddDimension(FarAbove, L"a", {-right, top - a}, {-right, top});

    const CString title = CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_ELEVATION_WALL");
    AddUnit(ElevationText, T_ZYR_TEXT_R_GROUP{{L"(4)", {0, 0}}, {L"(5)", {right - a / 2, 0}}, {title, {0, -top - a}}});
}

void CZyrDrawBase_PurlinGirt::DrawInfoStandAloneGablet10()
{
    const auto [width, depth, a, right, top] = FreeStandingPlan();
    AddZones({{2, {0, 0}, width, depth}, {1, {0, 0}, width - 2 * a, depth - 2 * a}});
    AddRidgeAndSizes(L"a", NearBelow);
    AddPlanTexts({{L"(1)", {0, a / 2}}, {L"(2)", {0, top - a / 2}}}, -top - a / 2);
}

void CZyrDrawBase_PurlinGirt::DrawInfoStandAloneGablet30()
{
    const auto [width, depth, a, right, top] = FreeStandingPlan();
    // Each half has its own rim of width a, so along the ridge the two rims make a band of 2a.
    // With a depth of 7000 and an edge of 700 each field is 2100 deep, from 700 to 2800 off the
    // ridge.
    AddZones({
        {2, {0, top / 2}, width, depth / 2},
        {2, {0, -top / 2}, width, depth / 2},
        {1, {0, top / 2}, width - 2 * a, depth / 2 - 2 * a},
        {1, {0, -top / 2}, width - 2 * a, depth / 2 - 2 * a},
    });
    // The symbol changes but the length stays the edge width, as in the figure for low slopes.
    AddRidgeAndSizes(L"0.1L", DetailBelowBeyondFirst);
    AddPlanTexts(
        {{L"(1)", {0, top / 2}}, {L"(1)", {0, -top / 2}}, {L"(2)", {0, top - a / 2}}, {L"(2)", {0, -top + a / 2}}},
        -top - a / 2);
}

/// Of a free-standing gable roof.
void CZyrDrawBase_PurlinGirt::AddRidgeAndSizes(const wchar_t* edgeSymbol, DimensionKey edgeKey)
{
    const auto [width, depth, a, right, top] = FreeStandingPlan();
    // The ridge line passes the plan by the edge width at both ends, which sets it apart from the
    // zone borders.
    DrawLine(-right - a, 0, right + a, 0, CentreLine);
    AddZoneDimensions({
        {L"B2", {-right, top}, {right, top}, NearAbove},
        {L"B1", {-right, -top}, {-right, top}, FarAbove},
        {edgeSymbol, {-right, -top}, {-right + a, -top}, edgeKey},
    });
}

void CZyrDrawBase_PurlinGirt::DrawInfoStandAloneMSlope()
{
    DrawElevationSlope(true);
    const auto [width, depth, a, right, top] = FreeStandingPlan();
    // The rectangles are nested and must go from large to small. Each one leaves a ring of width
    // a: with 7000 by 10000 and an edge of 700, zone 2 measures 5600 by 8600 and zone 1 4200 by
    // 7200.
    AddZones({
        {3, {0, 0}, width, depth},
        {2, {0, 0}, width - 2 * a, depth - 2 * a},
        {1, {0, 0}, width - 4 * a, depth - 4 * a},
    });
    AddDimension(NearAbove, L"d", {-right, top}, {right, top});
    AddDimension(NearBelow, L"a", {-right, -top}, {-right + a, -top});
    // The numbers 2 and 3 stand in the middle of their rings, 1.5a and 0.5a below the upper edge.
    AddPlanTexts({{L"(1)", {0, 0}}, {L"(2)", {0, top - 1.5 * a}}, {L"(3)", {0, top - a / 2}}}, -top - a / 2);
}
