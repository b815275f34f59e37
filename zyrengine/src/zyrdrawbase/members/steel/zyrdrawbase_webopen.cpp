// A beam with a web opening: the placing of the two views, their formats and the parts that they share.

#include "zyrdrawbase/members/steel/zyrdrawbase_webopen.h"

#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"
#include "zyrdrawbase/members/steel/web_opening_keys.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::steel_member;
using namespace zyr::web_opening;

namespace {

// Prepares and places the drawing of a steel beam with a web opening, shown as a section, an
// elevation or both. DRAW_KUSWO copies the input into m_beam, and SetData then settles the deck
// flag and the opening size, on which the later length and position calculations depend. The
// section is drawn first, the elevation is shifted beside or below it by ElevationOrigin, and
// FitAndDraw closes the run. The remaining methods derive shared sizes from m_beam and supply
// break marks, deck profiles and studs.
constexpr COLORREF kPlateViolet = 0xE1C8FF;
constexpr COLORREF kSleeveGrey = 0x96AFAF;

} // namespace

void CZyrDrawBase_WebOpen::DRAW_KUSWO(CDC* dc, const ZYRDRAW_KUSWO& beam)
{
    m_beam = beam;
    BeginDrawing(dc);
    SetData();
    if (IsSectionDraw())
        DrawSection();
    if (IsElevationDraw())
        DrawElevation(ElevationOrigin());
    FitAndDraw(FittingMargins());
}

void CZyrDrawBase_WebOpen::SetData()
{
    // A deck with no usable pitch is treated as no deck, since GetBeamLength divides by the pitch.
    // The change is made to the member copy, so the caller's beam keeps its flag.
    m_beam.bDeck = m_beam.bDeck && m_beam.dDeckPitch > kTolerance;
    GetOpenSize(m_openWidth, m_openHeight);
}

bool CZyrDrawBase_WebOpen::IsSectionDraw() const
{
    using enum WebOpeningView;
    return m_beam.nDrawType == Section || m_beam.nDrawType == ElevationBeside || m_beam.nDrawType == ElevationBelow;
}

bool CZyrDrawBase_WebOpen::IsElevationDraw() const
{
    using enum WebOpeningView;
    return m_beam.nDrawType == Elevation || m_beam.nDrawType == ElevationBeside || m_beam.nDrawType == ElevationBelow;
}

// Gives the centre of the elevation. When it is drawn alone, it stays at the origin.
T_ZYR_POINT CZyrDrawBase_WebOpen::ElevationOrigin() const
{
    const ISection steel(m_beam.dSect);
    if (m_beam.nDrawType == WebOpeningView::ElevationBeside) {
        const double gap = (m_beam.bSlab ? 2.5 : 1.0) * steel.width;
        // Each view is centred on its own origin, so half of both lengths has to fit between the
        // centres, plus half the steel depth and the gap. With slab length 400, beam length 1000,
        // depth 400 and width 200 under a slab, x is 900 + 500 = 1400.
        return {(GetSlabLength() + GetBeamLength() + steel.depth) / 2 + gap, 0};
    }
    if (m_beam.nDrawType == WebOpeningView::ElevationBelow) {
        const double step = m_beam.bSlab ? m_beam.dSlabThk : std::min(steel.Edge(), steel.depth / 5);
        // The drop is counted in steps of the slab thickness, or of a small steel size without a
        // slab, with at least 2.5 steps. For depth 400 and slab 150, the ceiling gives 2, so 2.5
        // applies and y is -(375 + 400) = -775. A zero step is caught before the division.
        const double steps = IsZero(step) ? 0 : std::max(2.5, std::ceil(steel.depth / step / 2));
        return {0, -(steps * step + steel.depth)};
    }
    return {};
}

Margins CZyrDrawBase_WebOpen::FittingMargins() const
{
    if (m_isPreview && m_beam.bSlab)
        return {.top = 0.02, .bottom = 0.05, .left = 0.02, .right = 0.02};
    if (m_isPreview)
        return {.top = 0.02, .bottom = 0.25, .left = 0.1, .right = 0.1};
    if (m_beam.nDrawType == WebOpeningView::ElevationBelow)
        return Margins::All(0.05);
    return {.top = 0.02, .bottom = 0.1, .left = 0.05, .right = 0.05};
}

void CZyrDrawBase_WebOpen::Set_EntityFormat()
{
    SetFormatObj();
    SetFormatDim();
}

void CZyrDrawBase_WebOpen::SetFormatObj()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const Pens pens = Pens::ForText(m_nTextHeight, EndMark::Open);
    // The opening is filled with the background colour, so it looks like a hole once painted over
    // the steel.
    m_drawFormats[Opening] = pens.Filled(line, CanvasColor(CanvasRole::Background));
    m_drawFormats[Steel] = pens.Filled(line, CanvasColor(CanvasRole::Steel));
    m_drawFormats[Plate] = pens.Filled(line, kPlateViolet);
    m_drawFormats[Slab] = pens.Filled(line, concrete);
    m_drawFormats[RibbedSlab] = pens.Filled(line, concrete);
    m_drawFormats[Stud] = pens.Unfilled(kStudPurple, concrete);
    m_drawFormats[Sleeve] = pens.Filled(kSleeveGrey, concrete);
    m_drawFormats[Dotted] = pens.Filled(line, kDeckGreen, DotLine);
}

void CZyrDrawBase_WebOpen::SetFormatDim()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    SetDimensionTiers(*this, line, m_nTextHeight, kNearDimension);
    m_dimensionFormats[kLeader] =
        LeaderFormat(line, m_nTextHeight, DimensionStyle(m_nDrawKind).IsNarrow(m_painter.Is_EMF()));
}

void CZyrDrawBase_WebOpen::GetOpenSize(double& width, double& height) const
{
    // A circle reports its diameter as both width and height, which lets OpeningBox treat both
    // shapes alike. An unknown shape yields zero for both.
    width = height = m_beam.nOpenType == WebOpeningShape::Circle ? m_beam.dOpenDia : 0;
    if (m_beam.nOpenType == WebOpeningShape::Rectangle) {
        width = m_beam.dOpenWidth;
        height = m_beam.dOpenHeight;
    }
}

/// On a deck, the length is rounded up to an even number of pitches, so that a trough lies over the opening.
double CZyrDrawBase_WebOpen::GetBeamLength() const
{
    const double length = m_openWidth + (m_beam.bPlate ? 2 * GetPlateExtension() : 0) + ISection(m_beam.dSect).depth;
    // Halving before the ceiling is what makes the number of pitches even. A length of 900 at
    // pitch 200 gives 2.25, rounded up to 3, hence six pitches or 1200.
    return m_beam.bDeck ? 2 * std::ceil(length / 2 / m_beam.dDeckPitch) * m_beam.dDeckPitch : length;
}

double CZyrDrawBase_WebOpen::GetSlabLength() const
{
    // Zero here also stops ElevationOrigin from reserving room for a slab that is not drawn.
    if (!m_beam.bSlab)
        return 0;
    if (m_beam.bDeck)
        return 2 * m_beam.dDeckPitch;
    return (m_beam.bSlabFull ? 1.5 : 2.0) * ISection(m_beam.dSect).width;
}

double CZyrDrawBase_WebOpen::GetDistanceToPlate() const
{
    // Half the thinner of web and plate, so web 10 and plate 12 leave a gap of 5 between the
    // opening's edge and the plate.
    return m_beam.bPlate ? std::min(ISection(m_beam.dSect).web, m_beam.dPlateThk) / 2 : 0;
}

double CZyrDrawBase_WebOpen::GetDeckOverlapLength() const
{
    return std::min(ISection(m_beam.dSect).width / 4, m_beam.dDeckHeight / 2);
}

// Returns the lower left and upper right corners, moved up by the eccentricity. A positive gap
// widens the box on all sides and a negative one shrinks it. An opening of 500 by 300 with
// eccentricity 50 and gap 5 spans -255 to 255 across and -105 to 205 in height.
T_ZYR_RECT_R CZyrDrawBase_WebOpen::OpeningBox(const T_ZYR_POINT& origin, double gap) const
{
    const T_ZYR_POINT centre{origin.x, origin.y + m_beam.dOpenEcc};
    const T_ZYR_POINT half{m_openWidth / 2 + gap, m_openHeight / 2 + gap};
    return {centre - half, centre + half};
}

void CZyrDrawBase_WebOpen::GetCuttingLineSize(double& width, double& height, bool small) const
{
    width = (small ? 0.5 : 0.85) * m_beam.dSlabThk;
    height = (small ? 0.1 : 0.25) * m_beam.dSlabThk;
}

void CZyrDrawBase_WebOpen::GetCuttingLinePoint(Points& points, const T_ZYR_POINT& at, bool upward) const
{
    double width = 0, height = 0;
    GetCuttingLineSize(width, height, true);
    CZyrDrawBase_Common::GetCuttingLinePoint(points, at, width, height, upward, true);
}

CArray<T_ZYR_POINT> CZyrDrawBase_WebOpen::BreakMark(const T_ZYR_POINT& at, bool upward) const
{
    Points mark;
    GetCuttingLinePoint(mark, at, upward);
    return mark;
}

void CZyrDrawBase_WebOpen::DrawCutLineExtension(const T_ZYR_POINT& at, bool slabMark)
{
    // The point given is the mid-depth of the slab or of the beam, according to slabMark. For a
    // beam, the upper line also has to cross the slab resting on it before it overshoots.
    const double face = slabMark ? m_beam.dSlabThk / 2 : ISection(m_beam.dSect).Top();
    const double overshoot = m_beam.dSlabThk / 4;
    const double slabAbove = slabMark ? 0 : GetSlabThick();
    DrawLine(at.x, at.y + face, at.x, at.y + face + slabAbove + overshoot, Opening);
    DrawLine(at.x, at.y - face, at.x, at.y - face - overshoot, Opening);
}

/// Appends one pitch, from the middle of a trough to the middle of the next; `inner` for the sheet's upper face.
void CZyrDrawBase_WebOpen::GetDeckPoint(Points& points, const T_ZYR_POINT& start, bool last, bool inner) const
{
    const double sheet = inner ? m_beam.dDeckThk : 0;
    const double end = start.x + m_beam.dDeckPitch;
    const double trough = start.y + sheet;
    const double crest = trough + m_beam.dDeckHeight;
    // The upper face is the lower one raised by the sheet thickness, with both half widths reduced
    // by it. Pitch 200, bottom 80 and top 120 put the lower points at 0, 40, 60, 140 and 160; a
    // sheet of 2 moves the middle four to 38, 58, 142 and 162.
    const double toFoot = m_beam.dDeckBottom / 2 - sheet;
    const double toCrest = m_beam.dDeckTop / 2 - sheet;
    points.Append({{start.x, trough},
                   {start.x + toFoot, trough},
                   {start.x + toCrest, crest},
                   {end - toCrest, crest},
                   {end - toFoot, trough}});
    // The end point is added for the last pitch alone, because the next pitch would otherwise
    // begin by repeating it.
    if (last)
        points.Add({end, trough});
}

CZyrDrawBase_WebOpen::DeckProfile CZyrDrawBase_WebOpen::DeckRun(const T_ZYR_POINT& start, int pitches) const
{
    DeckProfile profile;
    for (int i = 0; i < pitches; ++i) {
        const T_ZYR_POINT trough{start.x + i * m_beam.dDeckPitch, start.y};
        GetDeckPoint(profile.lower, trough, i + 1 == pitches, false);
        GetDeckPoint(profile.upper, trough, i + 1 == pitches, true);
    }
    return profile;
}

void CZyrDrawBase_WebOpen::DrawDeckThickLine(const Points& points)
{
    DrawLine(points, Plate);
}

// The foot is the middle of the shank's base, and the length includes the head. A stud of length
// 100 with a head 10 thick has its neck at 90.
void CZyrDrawBase_WebOpen::DrawStudBolt(const T_ZYR_POINT& foot)
{
    const double head = m_beam.dStudHeadDia / 2;
    const double shank = m_beam.dStudDia / 2;
    const double top = foot.y + m_beam.dStudLength;
    const double neck = top - m_beam.dStudHeadThk;
    AddPolygon(Stud, {{foot.x - head, top},
                      {foot.x + head, top},
                      {foot.x + head, neck},
                      {foot.x + shank, neck},
                      {foot.x + shank, foot.y},
                      {foot.x - shank, foot.y},
                      {foot.x - shank, neck},
                      {foot.x - head, neck}});
}
