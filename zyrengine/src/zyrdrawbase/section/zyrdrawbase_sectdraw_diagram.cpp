// The section drawer: stress diagrams, and the squeezed sections that stand beside them.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "zyrdrawbase/frame/shapes.h"

using namespace zyr;

namespace {

/// A diagram and its section are pictures of fixed proportions.
constexpr double kWidestRatio = 1.85;
constexpr Margins kDiagramMargins{.top = 0.090909, .bottom = 0.090909, .left = 0.053476, .right = 0.053476};

// A picture 400 wide and 100 high has a ratio of 4, so the factor is 185 / 400 = 0.4625 and the
// width becomes 185. A narrower one gets 1 and is left alone. The height is tested first, so a
// zero height is never divided by.
double SqueezeFactor(double width, double height)
{
    return height > 0 && width / height > kWidestRatio ? height * kWidestRatio / width : 1.0;
}

// The Squeeze overloads let SqueezeWidth take plain numbers, vertex lists, polygons and labels in
// one call. A field of a new type needs an overload of its own.
void Squeeze(double& x, double factor)
{
    x *= factor;
}

void Squeeze(CArray<ZYRDRAW_GSEC_VERTEX>& vertices, double factor)
{
    for (ZYRDRAW_GSEC_VERTEX& vertex : vertices)
        vertex.x *= factor;
}

// Each polygon goes on to the vertex overload, so only x changes and the heights stay true.
void Squeeze(CArray<ZYRDRAW_GSEC_POLYGON>& polygons, double factor)
{
    for (ZYRDRAW_GSEC_POLYGON& polygon : polygons)
        Squeeze(polygon.arVertex, factor);
}

// Only the position moves. The text itself is not narrowed.
void Squeeze(CArray<ZYRDRAW_STRESS_LABEL>& labels, double factor)
{
    for (ZYRDRAW_STRESS_LABEL& label : labels)
        label.dX *= factor;
}

/// Narrows the width to the widest ratio, and the x of all the other fields with it. Returns the factor.
template <class... Fields>
double SqueezeWidth(double& width, double height, Fields&... fields)
{
    // The factor has to be taken before the width changes, as it comes from the old ratio and must
    // then serve every field alike.
    const double factor = SqueezeFactor(width, height);
    width *= factor;
    (Squeeze(fields, factor), ...);
    return factor;
}

// Narrows the caller's struct in place, so a caller that still needs the true width must pass a
// copy. For the named shapes dDim[0] is the height and dDim[1] the width; the general shape has
// its own pair of fields and its outlines and bars. A shape not listed is left as it is, with a
// factor of 1.
double SqueezeBeam(ZYRDRAW_SECT_BEAM& beam)
{
    if (beam.strShape == L"SB")
        return SqueezeWidth(beam.dDim[1], beam.dDim[0], beam.dCentroidX);
    // dDim[2] is also measured across the section here, so it has to shrink with the width.
    if (beam.strShape == L"T")
        return SqueezeWidth(beam.dDim[1], beam.dDim[0], beam.dCentroidX, beam.dDim[2]);
    if (beam.strShape == L"GEN")
        return SqueezeWidth(beam.dGenWidth, beam.dGenHeight, beam.dCentroidX, beam.arOuterPoly, beam.arInnerPoly,
                            beam.arGenBar);
    return 1;
}

// Works in place like SqueezeBeam, with more shapes. Which entries of dDim shrink depends on the
// shape, so a new shape has to name its own horizontal sizes here.
double SqueezeColumn(ZYRDRAW_SECT_COLUMN& column)
{
    const CString& shape = column.strShape;
    if (shape == L"SB" || shape == L"TRK" || shape == L"STRK")
        return SqueezeWidth(column.dDim[1], column.dDim[0], column.dCentroidX);
    if (shape == L"OCT" || shape == L"SOCT")
        return SqueezeWidth(column.dDim[1], column.dDim[0], column.dCentroidX, column.dDim[2]);
    // The outer faces of the webs are webCentres + dDim[2] apart, and that sum is what shrinks by
    // the factor. With centres 300 apart, webs 20 thick and a factor of 0.5, the outer faces go
    // from 320 to 160, and the centres to 300 - 320 * 0.5 = 140. Zero is skipped, since the
    // subtraction would make it negative.
    if (shape == L"B") {
        const double factor = SqueezeWidth(column.dDim[1], column.dDim[0], column.dCentroidX);
        // The webs keep their thickness, and their outer faces have to stay on the flanges.
        if (double& webCentres = column.dDim[4]; webCentres != 0)
            webCentres -= (webCentres + column.dDim[2]) * (1 - factor);
        return factor;
    }
    // The core outlines share the coordinates of the outer ones, so they need the same factor to
    // stay inside them.
    if (shape == L"GEN") {
        return SqueezeWidth(column.dGenWidth, column.dGenHeight, column.dCentroidX, column.arOuterPoly,
                            column.arInnerPoly, column.arCorePoly, column.arCoreInnerPoly, column.arGenBar);
    }
    return 1;
}

/// All but the tendons.
double SqueezePrestressed(ZYRDRAW_SECT_PSC& psc)
{
    return SqueezeWidth(psc.dGenWidth, psc.dGenHeight, psc.dCentroidX, psc.arOuterPoly, psc.arInnerPoly, psc.arBarPos);
}

} // namespace

// Squeezes the beam first, because the outline and the bars are both built from its fields and
// have to agree. The caller's beam stays squeezed afterwards.
void CZyrDrawBase_SectDraw::Draw_Section_Beam_With_Diagram(CDC* dc, ZYRDRAW_SECT_BEAM& beam, int, bool bShape,
                                                           bool bBar, bool bShapeDim, bool bBarDim, bool bShapeFill,
                                                           bool bBarFill, int nFace, int nSideBar, int nStirrup, bool)
{
    BeginMember(dc);
    m_dWidthFactor = SqueezeBeam(beam);
    if (bShape)
        Draw_Beam(beam, bShapeDim, bShapeFill, true, false, false, false);
    if (bBar)
        Draw_Rebar_Beam(beam, bBarDim, bBarFill, nFace, nSideBar, nStirrup, false);
    FitAndDraw(kDiagramMargins);
}

void CZyrDrawBase_SectDraw::Draw_Section_Column_With_Diagram(CDC* dc, ZYRDRAW_SECT_COLUMN& column, int, double angle,
                                                             bool bShape, bool bBar, bool bBarZone, bool bShapeDim,
                                                             bool bBarDim, bool bShapeFill, bool bBarFill)
{
    BeginMember(dc, angle);
    m_dWidthFactor = SqueezeColumn(column);
    // The last argument leaves out the axes, which Draw_Section_Column turns on.
    AddColumn(column, {bShape, bBar, bShapeDim, bBarDim, bShapeFill, bBarFill}, bBarZone, false);
    FitAndDraw(kDiagramMargins);
}

void CZyrDrawBase_SectDraw::Draw_Section_PSC_With_Diagram(CDC* dc, ZYRDRAW_SECT_PSC& psc, int, double angle,
                                                          bool bShape, bool bBar, bool bTendon, bool, bool bShapeDim,
                                                          bool bBarDim, bool bShapeFill, bool bBarFill)
{
    BeginMember(dc, angle);
    m_dWidthFactor = SqueezePrestressed(psc);
    // SqueezePrestressed leaves the tendons out, so they follow here with the same factor, before
    // Draw_Tendon_PSC reads them. Without this they would stand at their old x in a narrower
    // section.
    Squeeze(psc.arTendon, m_dWidthFactor);
    AddPrestressed(psc, {bShape, bBar, bShapeDim, bBarDim, bShapeFill, bBarFill});
    if (bTendon)
        Draw_Tendon_PSC(psc);
    FitAndDraw(kDiagramMargins);
}

// The same steps as for the PSC section, but no tendons are drawn, so they are not squeezed
// either.
void CZyrDrawBase_SectDraw::Draw_Section_CSD_With_Diagram(CDC* dc, ZYRDRAW_SECT_PSC& psc, int, double angle,
                                                          bool bShape, bool bBar, bool, bool, bool bShapeDim,
                                                          bool bBarDim, bool bShapeFill, bool bBarFill)
{
    BeginMember(dc, angle);
    m_dWidthFactor = SqueezePrestressed(psc);
    AddPrestressed(psc, {bShape, bBar, bShapeDim, bBarDim, bShapeFill, bBarFill});
    FitAndDraw(kDiagramMargins);
}

// Serves both prestressed entries, which must have squeezed the section before they call it.
void CZyrDrawBase_SectDraw::AddPrestressed(const ZYRDRAW_SECT_PSC& psc, const MemberSwitches& draw)
{
    if (draw.shape)
        Draw_PSC(psc, draw.shapeDim, draw.shapeFill, true, false, false, false);
    if (draw.bar)
        Draw_Rebar_PSC(psc, draw.barDim, draw.barFill);
}

void CZyrDrawBase_SectDraw::Draw_StressDiagram4Web(CDC* dc, ZYRDRAW_STRESS_DIAGRAM& diagram, int, double angle,
                                                   bool bDraw, bool, bool, bool, bool bDim, bool, bool, bool)
{
    BeginMember(dc, angle);
    // All four polygon sets and all four label sets go through one call, so each label keeps its
    // place beside its polygon.
    m_dWidthFactor =
        SqueezeWidth(diagram.dWidth, diagram.dHeight, diagram.arPoly1, diagram.arPoly2, diagram.arPoly3,
                     diagram.arPoly4, diagram.arLabel1, diagram.arLabel2, diagram.arLabel3, diagram.arLabel4);
    if (bDraw)
        Draw_StressDiagram(diagram, bDim, true, true, false, false, false);
    FitAndDraw(kDiagramMargins);
}

// Passes bOrigin as true, so the diagram's own origin is used rather than its corner.
void CZyrDrawBase_SectDraw::Draw_StressDiagram(const ZYRDRAW_STRESS_DIAGRAM& diagram, bool bDim, bool bFill, bool bFit,
                                               bool, bool, bool)
{
    Draw_Shape_WebStressDiagram(diagram, bDim, bFill, bFit, false, false, false, 0, true);
}

void CZyrDrawBase_SectDraw::Draw_Shape_WebStressDiagram(const ZYRDRAW_STRESS_DIAGRAM& diagram, bool bDim,
                                                        bool /*bFill*/, bool bFit, bool, bool, bool, double,
                                                        bool bOrigin)
{
    // With an origin of (50, 20) the box below gets its corner at (-50, -20). Without bOrigin both
    // offsets are 0 and the corner is the origin.
    const Span span{diagram.dWidth, diagram.dHeight, bOrigin ? diagram.dOriginX : 0, bOrigin ? diagram.dOriginY : 0};
    if (bFit)
        FitSpan(span, bDim, {2, 2, 1, 1});
    ZYR_GSEC_BOX box;
    Draw_Shape_WebStressDiagram_Web(diagram, box, -span.fromLeft, -span.fromBottom);
}

// x0 and y0 go into dBox alone. The polygons and labels are added at the coordinates they already
// have.
void CZyrDrawBase_SectDraw::Draw_Shape_WebStressDiagram_Web(const ZYRDRAW_STRESS_DIAGRAM& diagram, ZYR_GSEC_BOX& dBox,
                                                            double x0, double y0, bool, bool, bool, bool, double, bool)
{
    SectionPolygons all;
    for (const auto* polygons : {&diagram.arPoly1, &diagram.arPoly2, &diagram.arPoly3, &diagram.arPoly4}) {
        // An empty set adds no unit, so a diagram may fill just some of its four sets.
        if (!polygons->IsEmpty())
            AddUnit(m_nKeyConcrete, PolygonsOf(*polygons));
        all.Append(*polygons);
    }
    // The size comes from all four sets together, while the corner is then replaced by the one the
    // caller gave.
    dBox = BoxOf(all);
    dBox.x = x0;
    dBox.y = y0;

    for (const auto* labels : {&diagram.arLabel1, &diagram.arLabel2, &diagram.arLabel3, &diagram.arLabel4}) {
        T_ZYR_TEXT_R_GROUP texts;
        for (const ZYRDRAW_STRESS_LABEL& label : *labels)
            texts.Add({label.strText, {label.dX, label.dY}});
        if (!labels->IsEmpty())
            AddDrawUnit(m_nTextKeyBlackNote, std::move(texts));
    }
}
