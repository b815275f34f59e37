// A beam with a web opening: the elevation of the length around the opening.

#include "zyrdrawbase/members/steel/zyrdrawbase_webopen.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"
#include "zyrdrawbase/members/steel/web_opening_keys.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::steel_member;
using namespace zyr::web_opening;

namespace {

// Draws the elevation of the beam around its web opening. DrawElevation works from back to front:
// slab and studs, then the beam, the stiffening plates, the opening and finally the dimensions.
// The opening must follow the steel and the plates, because its background fill is what makes it
// look cut out. BeamBox and OpeningBox supply the shared corners, so the parts line up for
// whatever origin is passed in. The corner count here has to be odd, as the diagonals of a
// rectangular opening end on the middle point of each arc.
constexpr int kCornerPoints = 7;

/// Appends `count` points at equal steps along an arc, its two ends included.
void GetArcPoint(CArray<T_ZYR_POINT>& points, const T_ZYR_POINT& centre, double radius, double startAngle,
                 double endAngle, int count)
{
    // Dividing by count - 1 puts points on both ends, so count must be at least 2. Seven points
    // over 90 degrees are 15 degrees apart.
    for (int i = 0; i < count; ++i)
        points.Add(centre + Polar(radius, startAngle + i * (endAngle - startAngle) / (count - 1)));
}

} // namespace

void CZyrDrawBase_WebOpen::DrawElevation(const T_ZYR_POINT& origin)
{
    if (m_beam.bSlab) {
        // The deck flag has already been cleared by SetData if the pitch is unusable, so the deck
        // branch can divide by it.
        m_beam.bDeck ? DrawElevationDeck(origin) : DrawElevationSlab(origin);
        DrawElevationStud(origin);
    }
    DrawElevationBeam(origin);
    if (m_beam.bPlate)
        DrawElevationPlat(origin);
    DrawElevationOpen(origin);
    DrawElevationDim(origin);
}

T_ZYR_RECT_R CZyrDrawBase_WebOpen::BeamBox(const T_ZYR_POINT& origin) const
{
    const T_ZYR_POINT half{GetBeamLength() / 2, ISection(m_beam.dSect).Top()};
    return {origin - half, origin + half};
}

void CZyrDrawBase_WebOpen::DrawElevationSlab(const T_ZYR_POINT& origin)
{
    const auto [low, high] = BeamBox(origin);
    DrawRect(low.x, high.y, high.x, high.y + GetSlabThick(), Slab);
}

void CZyrDrawBase_WebOpen::DrawElevationDeck(const T_ZYR_POINT& origin)
{
    if (m_beam.nDeckDir == DeckRibs::AcrossBeam)
        DrawElevationDeck_Perp(origin);
    else if (m_beam.nDeckDir == DeckRibs::AlongBeam)
        DrawElevationDeck_Para(origin);
}

void CZyrDrawBase_WebOpen::DrawElevationDeck_Perp(const T_ZYR_POINT& origin)
{
    const auto [low, high] = BeamBox(origin);
    // The length is a whole number of pitches, but the division may come out a hair below it;
    // rounding avoids losing a pitch. LongestRow caps the number of pitches for a very small
    // pitch.
    const int pitches = std::min(Round(GetBeamLength() / m_beam.dDeckPitch), LongestRow(m_rcCanvas));
    auto [outline, sheet] = DeckRun({low.x, high.y}, pitches);
    // The deck's lower face runs from left to right, so the slab's top corners follow from right
    // to left to close the outline without crossing it.
    outline.Append({{high.x, high.y + m_beam.dSlabThk}, {low.x, high.y + m_beam.dSlabThk}});
    AddPolygon(RibbedSlab, std::move(outline));
    DrawDeckThickLine(sheet);
}

void CZyrDrawBase_WebOpen::DrawElevationDeck_Para(const T_ZYR_POINT& origin)
{
    const auto [low, high] = BeamBox(origin);
    // With ribs along the beam, the side view shows no profile. A plain slab is drawn instead,
    // with a dotted line at the height of the deck's crests.
    const double crest = high.y + m_beam.dDeckHeight;
    DrawElevationSlab(origin);
    DrawLine(low.x, crest, high.x, crest, Dotted);
}

void CZyrDrawBase_WebOpen::DrawElevationStud(const T_ZYR_POINT& origin)
{
    const double flangeTop = BeamBox(origin).p2.y;
    // Spacing is never less than the shank diameter, so that shanks do not overlap. If both are
    // zero, the tolerance test in the loop keeps the studs from piling up on one spot.
    const double step = std::max(m_beam.dStudDia, m_beam.dStudSpacing);
    // Half a head is taken off so that the last stud stays wholly on the beam. For length 1200,
    // head 32 and spacing 250 the reach is 584, which gives studs at 0, 250 and 500 on either
    // side, five in all.
    const double reach = GetBeamLength() / 2 - m_beam.dStudHeadDia / 2;
    const int mostPerSide = LongestRow(m_rcCanvas) / 2;
    DrawStudBolt({origin.x, flangeTop});
    for (int i = 1; step > kTolerance && i * step <= reach && i <= mostPerSide; ++i) {
        DrawStudBolt({origin.x + i * step, flangeTop});
        DrawStudBolt({origin.x - i * step, flangeTop});
    }
}

void CZyrDrawBase_WebOpen::DrawElevationBeam(const T_ZYR_POINT& origin)
{
    const auto [low, high] = BeamBox(origin);
    const T_ZYR_POINT leftEnd{low.x, origin.y};
    const T_ZYR_POINT rightEnd{high.x, origin.y};
    // The outline goes clockwise from the top left. The right break mark is therefore requested
    // downwards and the left one upwards; the opposite directions would make the outline cross
    // itself.
    Points outline{{low.x, high.y}, high};
    outline.Append(BreakMark(rightEnd, false));
    outline.Append({{high.x, low.y}, low});
    outline.Append(BreakMark(leftEnd, true));
    AddPolygon(Steel, std::move(outline));

    const double flange = ISection(m_beam.dSect).flange;
    for (const double y : {low.y + flange, high.y - flange})
        DrawLine(low.x, y, high.x, y, Steel);
    DrawCutLineExtension(leftEnd, false);
    DrawCutLineExtension(rightEnd, false);
}

void CZyrDrawBase_WebOpen::DrawElevationPlat(const T_ZYR_POINT& origin)
{
    if (m_beam.nOpenType == WebOpeningShape::Rectangle)
        DrawElevationPlat_Rect(origin);
    else if (m_beam.nOpenType == WebOpeningShape::Circle)
        DrawElevationPlat_Circ(origin);
}

void CZyrDrawBase_WebOpen::DrawElevationPlat_Rect(const T_ZYR_POINT& origin)
{
    const double extension = GetPlateExtension();
    const T_ZYR_RECT_R opening = OpeningBox(origin, 0);
    const T_ZYR_RECT_R inner = OpeningBox(origin, GetDistanceToPlate());
    const T_ZYR_RECT_R outer = OpeningBox(origin, GetDistanceToPlate() + GetPlateThick());
    // The level plates lie just above and below the opening and run past it by the extension at
    // both ends. An opening 500 wide with an extension of 100 has plates from -350 to 350.
    DrawRect(opening.p1.x - extension, inner.p2.y, opening.p2.x + extension, outer.p2.y, Plate);
    DrawRect(opening.p1.x - extension, inner.p1.y, opening.p2.x + extension, outer.p1.y, Plate);

    // The upright plates are interrupted by the level ones, and stop at the flanges.
    const T_ZYR_RECT_R beam = BeamBox(origin);
    const double flange = ISection(m_beam.dSect).flange;
    // An upright plate reaches the extension or the flange's inner face, whichever comes first.
    // With the opening's lower edge at -150, an extension of 100, a beam bottom at -200 and a
    // flange of 20, it ends at -180 rather than -250.
    const double bottom = std::max(opening.p1.y - extension, beam.p1.y + flange);
    const double top = std::min(opening.p2.y + extension, beam.p2.y - flange);
    for (const auto& [innerFace, outerFace] : {std::pair{inner.p1.x, outer.p1.x}, {inner.p2.x, outer.p2.x}}) {
        DrawRect(innerFace, bottom, outerFace, outer.p1.y, Plate);
        DrawRect(innerFace, inner.p1.y, outerFace, inner.p2.y, Plate);
        DrawRect(innerFace, outer.p2.y, outerFace, top, Plate);
    }
}

void CZyrDrawBase_WebOpen::DrawElevationPlat_Circ(const T_ZYR_POINT& origin)
{
    const T_ZYR_POINT centre{origin.x, origin.y + m_beam.dOpenEcc};
    const double innerRadius = m_beam.dOpenDia / 2 + GetDistanceToPlate();
    // The ring is made from two discs, the plate colour first and the steel colour over it.
    // DrawElevationOpen later covers the middle, which leaves a thin band of steel between hole
    // and plate.
    DrawCircle(innerRadius + GetPlateThick(), centre, Plate);
    DrawCircle(innerRadius, centre, Steel);
}

void CZyrDrawBase_WebOpen::DrawElevationOpen(const T_ZYR_POINT& origin)
{
    if (m_beam.nOpenType == WebOpeningShape::Rectangle)
        DrawElevationOpen_Rect(origin);
    else if (m_beam.nOpenType == WebOpeningShape::Circle)
        DrawElevationOpen_Circ(origin);
}

void CZyrDrawBase_WebOpen::DrawElevationOpen_Rect(const T_ZYR_POINT& origin)
{
    enum Corner { BottomLeft, BottomRight, TopRight, TopLeft };
    const double radius = m_beam.dOpenRadius;
    // Shrinking the box by the radius puts its corners at the centres of the rounding arcs. For
    // 500 by 300 with radius 50 they lie at 200 across and 100 up or down from the middle.
    const auto [low, high] = OpeningBox(origin, -radius);
    Points outline;
    GetArcPoint(outline, low, radius, 180, 270, kCornerPoints);
    GetArcPoint(outline, {high.x, low.y}, radius, 270, 360, kCornerPoints);
    GetArcPoint(outline, high, radius, 0, 90, kCornerPoints);
    GetArcPoint(outline, {low.x, high.y}, radius, 90, 180, kCornerPoints);
    // The outline is passed without std::move, unlike in the other methods, because the diagonals
    // below still read its points.
    AddPolygon(Opening, outline);

    // The Corner values must match the order in which the arcs were appended. TopRight is 2, so
    // its middle point is 2 * 7 + 3 = 17, the one at 45 degrees.
    const auto middleOf = [&outline](Corner corner) { return outline[corner * kCornerPoints + kCornerPoints / 2]; };
    DrawLine(middleOf(BottomLeft), middleOf(TopRight), Dotted);
    DrawLine(middleOf(TopLeft), middleOf(BottomRight), Dotted);
}

void CZyrDrawBase_WebOpen::DrawElevationOpen_Circ(const T_ZYR_POINT& origin)
{
    const T_ZYR_POINT centre{origin.x, origin.y + m_beam.dOpenEcc};
    const double radius = m_beam.dOpenDia / 2;
    DrawCircle(radius, centre, Opening);
    for (const double angle : {45, 135}) {
        const T_ZYR_POINT spoke = Polar(radius, angle);
        DrawLine(centre - spoke, centre + spoke, Dotted);
    }
}

/// The dimensions stand on the inner faces of the plates, yet read the size of the opening.
void CZyrDrawBase_WebOpen::DrawElevationDim(const T_ZYR_POINT& origin)
{
    const auto [low, high] = OpeningBox(origin, GetDistanceToPlate());
    if (m_beam.nOpenType == WebOpeningShape::Rectangle)
        AddDimension(FineBelow, LengthText(m_openWidth), low, {high.x, low.y});
    // For a circle this height reads the diameter, so the width is dimensioned for a rectangle
    // alone. The plate thickness continues upwards from the same corner, in line with the height.
    AddDimension(FineBelow, LengthText(m_openHeight), {high.x, low.y}, high);
    if (m_beam.bPlate)
        AddDimension(FineBelow, LengthText(GetPlateThick()), high, {high.x, high.y + GetPlateThick()});
}
