// A beam with a web opening: the section through the middle of the opening.

#include "zyrdrawbase/members/steel/zyrdrawbase_webopen.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"
#include "zyrdrawbase/members/steel/web_opening_keys.h"
#include "zyrdrawbase/records/section.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::steel_member;
using namespace zyr::web_opening;

namespace {

constexpr int kPitchesBesideBeam = 2;
constexpr int kSleeveLinePairs = 7;

/// 1 for the right face of the web and -1 for the left.
CArray<double> PlatedSides(const ZYRDRAW_KUSWO& beam)
{
    return beam.bPlateBoth ? CArray{1.0, -1.0} : CArray{1.0};
}

/// Pairs of levels that crowd towards y1 and y2, as equally spaced lines on a cylinder do.
CArray<double> GetPositionY(double y1, double y2, int pairs)
{
    pairs = std::max(pairs, 3);
    const double middle = (y1 + y2) / 2;
    CArray<double> levels;
    for (int i = 1; i <= pairs; ++i) {
        const double offset = std::sin(Radians(90.0 * i / (pairs + 1))) * std::abs(y2 - y1) / 2;
        levels.Append({middle + offset, middle - offset});
    }
    return levels;
}

/// Only the four leading sizes: a flipped tee could take an I section's second flange width for an offset of its stem.
ZYRDRAW_SECT Tee(const ISection& steel, double depth)
{
    return {.nType = ZYRDRAW_SECT::Steel, .strShape = L"T", .dDim = {depth, steel.width, steel.web, steel.flange}};
}

} // namespace

void CZyrDrawBase_WebOpen::DrawSection()
{
    if (m_beam.bSlab) {
        m_beam.bDeck ? DrawSectionDeck() : DrawSectionSlab();
        DrawSectionStud();
    }
    DrawSectionBeam();
    if (m_beam.bPlate)
        DrawSectionPlat();
    DrawSectionDim();
}

void CZyrDrawBase_WebOpen::DrawSectionSlab()
{
    m_beam.bSlabFull ? DrawSectionSlab_Full() : DrawSectionSlab_Half();
}

void CZyrDrawBase_WebOpen::DrawSectionSlab_Full()
{
    const double reach = GetSlabLength();
    const double flangeTop = ISection(m_beam.dSect).Top();
    DrawSlabOver({{-reach, flangeTop}, {reach, flangeTop}}, -reach, reach, true);
    DrawSlabEnd(-reach);
    DrawSlabEnd(reach);
}

void CZyrDrawBase_WebOpen::DrawSectionSlab_Half()
{
    const ISection steel(m_beam.dSect);
    const double reach = GetSlabLength();
    DrawSlabOver({{-steel.Edge(), steel.Top()}, {reach, steel.Top()}}, -steel.Edge(), reach, false);
    DrawSlabEnd(reach);
}

/// The slab above an underside that runs from left to right. Its right end is always broken off.
void CZyrDrawBase_WebOpen::DrawSlabOver(Points underside, double left, double right, bool isCutOnLeft)
{
    const double bottom = ISection(m_beam.dSect).Top();
    const double middle = bottom + m_beam.dSlabThk / 2;
    const double top = bottom + m_beam.dSlabThk;
    Points outline = std::move(underside);
    outline.Append(BreakMark({right, middle}, true));
    outline.Append({{right, top}, {left, top}});
    if (isCutOnLeft)
        outline.Append(BreakMark({left, middle}, false));
    AddPolygon(Slab, std::move(outline));
}

void CZyrDrawBase_WebOpen::DrawSlabEnd(double x)
{
    DrawCutLineExtension({x, ISection(m_beam.dSect).Top() + m_beam.dSlabThk / 2}, true);
}

void CZyrDrawBase_WebOpen::DrawSectionDeck()
{
    if (m_beam.nDeckDir == DeckRibs::AcrossBeam)
        DrawSectionDeck_Perp();
    else if (m_beam.nDeckDir == DeckRibs::AlongBeam)
        DrawSectionDeck_Para();
}

void CZyrDrawBase_WebOpen::DrawSectionDeck_Perp()
{
    const ISection steel(m_beam.dSect);
    const double ribEnd = steel.Edge() - GetDeckOverlapLength();
    DrawSectionSlab();
    for (const double side : m_beam.bSlabFull ? CArray{-1.0, 1.0} : CArray{1.0}) {
        for (const double inset : {0.0, m_beam.dDeckThk}) {
            DrawSectionDeck_PerpUnit(side * (ribEnd + inset), steel.Top(), side * GetSlabLength(),
                                     steel.Top() + m_beam.dDeckHeight - inset);
        }
    }
}

void CZyrDrawBase_WebOpen::DrawSectionDeck_PerpUnit(double x, double y, double xEnd, double yTop)
{
    DrawLine(x, y, x, yTop, Dotted);
    DrawLine(x, yTop, xEnd, yTop, Dotted);
}

void CZyrDrawBase_WebOpen::DrawSectionDeck_Para()
{
    m_beam.bSlabFull ? DrawSectionDeck_ParaFull() : DrawSectionDeck_ParaHalf();
}

void CZyrDrawBase_WebOpen::DrawSectionDeck_ParaFull()
{
    const ISection steel(m_beam.dSect);
    const double start = steel.Edge() - m_beam.dDeckBottom / 2;
    const double end = start + GetSlabLength();
    const DeckProfile left = DeckRun({-end, steel.Top()}, kPitchesBesideBeam);
    const DeckProfile right = DeckRun({start, steel.Top()}, kPitchesBesideBeam);
    Points underside = left.lower;
    underside.Append(right.lower);
    DrawSlabOver(std::move(underside), -end, end, true);
    DrawDeckThickLine(left.upper);
    DrawDeckThickLine(right.upper);
    DrawSlabEnd(-end);
    DrawSlabEnd(end);
}

void CZyrDrawBase_WebOpen::DrawSectionDeck_ParaHalf()
{
    const ISection steel(m_beam.dSect);
    const double start = steel.Edge() - m_beam.dDeckBottom / 2;
    const double end = start + GetSlabLength();
    const DeckProfile deck = DeckRun({start, steel.Top()}, kPitchesBesideBeam);
    Points underside{{-steel.Edge(), steel.Top()}};
    underside.Append(deck.lower);
    underside.Add({end, steel.Top()});
    DrawSlabOver(std::move(underside), -steel.Edge(), end, false);
    DrawDeckThickLine(deck.upper);
    DrawSlabEnd(end);
}

/// Never empty; the first stud carries the label.
CArray<double> CZyrDrawBase_WebOpen::GetStudPosition(UINT count) const
{
    const ISection steel(m_beam.dSect);
    const double outstandMiddle = (steel.width - steel.web) / 4;
    if (count <= 1)
        return {0.0};
    if (count == 2)
        return {outstandMiddle, -outstandMiddle};
    if (count == 3)
        return {outstandMiddle, 0.0, -outstandMiddle};

    count = std::min<UINT>(count, kMostInRow);
    CArray<double> positions;
    for (UINT i = 1; i <= count; ++i)
        positions.Add(-steel.Edge() + i * steel.width / (count + 1));
    return positions;
}

void CZyrDrawBase_WebOpen::DrawSectionStud()
{
    for (const double x : GetStudPosition(m_beam.nStudNum))
        DrawStudBolt({x, ISection(m_beam.dSect).Top()});
}

void CZyrDrawBase_WebOpen::DrawSectionBeam()
{
    const ISection steel(m_beam.dSect);
    const auto [low, high] = OpeningBox({}, 0);
    DrawSectionT(Tee(steel, steel.Top() - high.y), -steel.Edge(), high.y, false);
    DrawSectionT(Tee(steel, steel.Top() + low.y), -steel.Edge(), -steel.Top(), true);
}

void CZyrDrawBase_WebOpen::DrawSectionT(const ZYRDRAW_SECT& tee, double x, double y, bool flip)
{
    AddUnit(Steel, OutlinesOf(tee, {x, y}, flip).outer);
}

void CZyrDrawBase_WebOpen::DrawSectionPlat()
{
    if (m_beam.nOpenType == WebOpeningShape::Circle)
        DrawSectionCircleLine();

    const double webFace = ISection(m_beam.dSect).web / 2;
    const auto [low, high] = OpeningBox({}, GetDistanceToPlate());
    for (const double side : PlatedSides(m_beam)) {
        DrawRect(side * webFace, high.y, side * m_beam.dPlateWidth, high.y + GetPlateThick(), Plate);
        DrawRect(side * webFace, low.y, side * m_beam.dPlateWidth, low.y - GetPlateThick(), Plate);
    }
}

void CZyrDrawBase_WebOpen::DrawSectionCircleLine()
{
    const auto [low, high] = OpeningBox({}, GetDistanceToPlate());
    const CArray<double> levels = GetPositionY(high.y, low.y, kSleeveLinePairs);
    for (const double side : PlatedSides(m_beam)) {
        const double webFace = side * ISection(m_beam.dSect).web / 2;
        const double rim = side * m_beam.dPlateWidth;
        DrawLine(webFace, low.y, webFace, high.y, Sleeve);
        DrawLine(rim, low.y, rim, high.y, Sleeve);
        for (const double y : levels)
            DrawLine(webFace, y, rim, y, Sleeve);
    }
}

void CZyrDrawBase_WebOpen::DrawSectionDim()
{
    DrawSectionDim_Beam();
    if (m_beam.bPlate)
        DrawSectionDim_Plat();
    if (m_beam.bSlab)
        DrawSectionDim_Slab();
}

void CZyrDrawBase_WebOpen::DrawSectionDim_Beam()
{
    const ISection steel(m_beam.dSect);
    const double edge = steel.Edge();
    const double top = steel.Top();
    const double webTop = top - steel.flange;
    AddDimension(OverallAbove, LengthText(steel.depth), {-edge, -top}, {-edge, top});
    AddDimension(FineBelow, LengthText(steel.flange), {edge, -top}, {edge, -webTop});
    AddDimension(OverallBelow, LengthText(steel.width), {-edge, -top}, {edge, -top});
    AddDimension(FineBelow, LengthText(steel.web), {-steel.web / 2, webTop}, {steel.web / 2, webTop});
}

void CZyrDrawBase_WebOpen::DrawSectionDim_Plat()
{
    const auto [low, high] = OpeningBox({}, GetDistanceToPlate());
    const double rim = m_beam.dPlateWidth;
    const double thickness = GetPlateThick();
    const double webFace = ISection(m_beam.dSect).web / 2;
    AddDimension(OverallBelow, LengthText(m_openHeight), {rim, low.y}, {rim, high.y});
    AddDimension(FineBelow, LengthText(thickness), {rim, high.y}, {rim, high.y + thickness});
    AddDimension(FineBelow, LengthText(rim), {webFace, low.y + thickness}, {rim, low.y + thickness});
}

void CZyrDrawBase_WebOpen::DrawSectionDim_Slab()
{
    const ISection steel(m_beam.dSect);
    const double top = steel.Top();
    AddDimension(OverallAbove, LengthText(m_beam.dSlabThk), {-steel.Edge(), top},
                 {-steel.Edge(), top + m_beam.dSlabThk});

    const double cover = m_beam.dSlabThk - m_beam.dStudLength;
    const T_ZYR_POINT head{GetStudPosition(m_beam.nStudNum)[0], top + m_beam.dStudLength};
    AddLeader(kLeader, Format(L"%d-%s@%g", m_beam.nStudNum, m_beam.strStudName, m_beam.dStudSpacing),
              {head, head + T_ZYR_POINT{0, 2 * cover}, head + T_ZYR_POINT{cover, 2 * cover}});
    if (!m_beam.bDeck)
        return;

    const double x = steel.Edge() + m_beam.dDeckBottom / 2 + m_beam.dDeckTop / 2;
    const double rib = m_beam.dDeckHeight;
    AddLeader(kLeader, m_beam.strDeckName, {{x, top + rib}, {x, top - rib / 2}, {x + rib / 2, top - rib / 2}});
}
