// Cross-section of a reinforced-concrete beam: its formats and its concrete.

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"

#include "zyrdrawbase/members/rc/section_formats.h"
#include "zyrdrawbase/members/rc/section_marks.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::rc;

// Draws the concrete of a beam section with its slab, cut lines, dimensions and name, and sets the
// formats that the bars and FRP strips use too. Everything is placed from the foot, the middle of
// the web's underside, which EdgesAt turns into the coordinates the drawing methods share. The
// slab is drawn long enough for the strips on it, so strip sizes affect the concrete outline as
// well. The constructor's one flag turns on strip labels, strip dimensions and a separate main bar
// colour together.
CZyrDrawBaseRcBeam::CZyrDrawBaseRcBeam(bool strengthened)
    : m_showFrpLabels(strengthened), m_showFrpDimensions(strengthened), m_contrastMainBars(strengthened)
{
}

void CZyrDrawBaseRcBeam::Set_EntityFormat()
{
    SetDrawFormat();
    SetTextFormat();
    SetDimFormat();
}

void CZyrDrawBaseRcBeam::SetDrawFormat()
{
    constexpr COLORREF kSoilGrey = 0xD7D7D7;
    constexpr COLORREF kExtentGrey = 0xEAEAEA;
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    // This colour also goes into the stirrup and skin bar formats below, so changing it affects
    // all three.
    const COLORREF mainBar = CanvasColor(m_contrastMainBars ? CanvasRole::ThirdBar : CanvasRole::Bar);

    m_drawFormats[Body] = FilledFormat(concrete);
    m_drawFormats[Outline] = m_drawFormats[SlabOutline] = UnfilledFormat(CanvasColor(CanvasRole::Line), concrete);
    // Both outlines start from the same format, and only the slab's becomes dashed; the order
    // matters, since the line above overwrites the whole entry.
    m_drawFormats[SlabOutline].lineStyle = DashLine;
    m_drawFormats[MainBar] = FilledFormat(mainBar);
    m_drawFormats[Stirrup] = UnfilledFormat(CanvasColor(CanvasRole::Bar), mainBar);
    m_drawFormats[SkinBar] = UnfilledFormat(CanvasColor(CanvasRole::SecondBar), mainBar);
    m_drawFormats[SkinBar].lineWidth = 2;
    m_drawFormats[FlexuralStrip] = FilledFormat(CanvasColor(CanvasRole::Guide));
    m_drawFormats[ShearStrip] = FilledFormat(CanvasColor(CanvasRole::Mark));
    m_drawFormats[Soil] = FilledFormat(kSoilGrey);
    m_drawFormats[RowExtent] = UnfilledFormat(kExtentGrey, kExtentGrey);
    // Soil and row extents are drawn as plain areas without an edge line.
    m_drawFormats[Soil].isLine = m_drawFormats[RowExtent].isLine = false;
}

void CZyrDrawBaseRcBeam::SetTextFormat()
{
    SetSectionTextFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight);
}

void CZyrDrawBaseRcBeam::SetDimFormat()
{
    SetSectionDimensionFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight,
                               {.gap = 0.25, .distance = 1.25, .overshoot = 0.25});
}

// The slab's projection on each side of the web: the longer reach of the slab and top strips, plus
// one slab thickness. With no slab strip, a top strip of 900 over a web of 400 reaches 250 past
// each face, so a 150 slab projects 400. Unused strips count as 0, which leaves the thickness
// alone.
double CZyrDrawBaseRcBeam::GetSlabLength() const
{
    return std::max(GetFRPSize(FrpSlabBottom), (GetFRPSize(FrpBeamTop) - m_beam.webWidth) / 2) + m_beam.slabThickness;
}

// Heights are measured upwards from the foot: with foot y = 0, height 600 and slab 150, the soffit
// is at 450 and the top at 600.
CZyrDrawBaseRcBeam::Edges CZyrDrawBaseRcBeam::EdgesAt(const T_ZYR_POINT& foot) const
{
    const double halfWeb = m_beam.webWidth / 2;
    return {.centre = foot.x,
            .webLeft = foot.x - halfWeb,
            .webRight = foot.x + halfWeb,
            .slabLeft = foot.x - halfWeb - GetSlabLength(),
            .slabRight = foot.x + halfWeb + GetSlabLength(),
            .bottom = foot.y,
            .soffit = foot.y + m_beam.height - m_beam.slabThickness,
            .top = foot.y + m_beam.height};
}

void CZyrDrawBaseRcBeam::DrawSect(const T_ZYR_POINT& foot, const CString& name, bool withDims)
{
    const Edges edges = EdgesAt(foot);
    DrawSectBack(edges);
    DrawSectLine(edges);
    if (withDims)
        DrawSectDims(edges);
    // The name hangs below the foot by a share of the slab thickness, 22.5 for a slab of 150.
    if (!name.IsEmpty())
        DrawMessage(name, {foot.x, foot.y - 0.15 * m_beam.slabThickness}, SectionName);
}

void CZyrDrawBaseRcBeam::DrawSectBack(const Edges& edges)
{
    const double midSlab = edges.top - m_beam.slabThickness / 2;
    // The outline is walked clockwise from the top left, so the right notch is passed going down
    // and the left one going up. The last argument of Notch differs for that reason; with the
    // wrong direction the polygon would cross itself.
    CArray<T_ZYR_POINT> body{{edges.slabLeft, edges.top}, {edges.slabRight, edges.top}};
    body.Append(Notch({edges.slabRight, midSlab}, GetCutlineWidth(), GetCutlineHeight(), false));
    body.Append({{edges.slabRight, edges.soffit},
                 {edges.webRight, edges.soffit},
                 {edges.webRight, edges.bottom},
                 {edges.webLeft, edges.bottom},
                 {edges.webLeft, edges.soffit},
                 {edges.slabLeft, edges.soffit}});
    body.Append(Notch({edges.slabLeft, midSlab}, GetCutlineWidth(), GetCutlineHeight(), true));
    body.Add(body[0]);
    AddPolygon(Body, std::move(body));
}

void CZyrDrawBaseRcBeam::DrawSectLine(const Edges& edges)
{
    // The slab is solid when it belongs to a tee section or has no thickness, and dashed
    // otherwise.
    const DrawKey slabKey = m_beam.isTee || IsZero(m_beam.slabThickness) ? Outline : SlabOutline;
    DrawLine(edges.slabLeft, edges.top, edges.slabRight, edges.top, slabKey);
    DrawLine(edges.slabLeft, edges.soffit, edges.webLeft, edges.soffit, slabKey);
    DrawLine(edges.webRight, edges.soffit, edges.slabRight, edges.soffit, slabKey);
    // The web is left open at the top, so no line separates it from the slab.
    DrawLine({{edges.webLeft, edges.soffit},
              {edges.webLeft, edges.bottom},
              {edges.webRight, edges.bottom},
              {edges.webRight, edges.soffit}},
             Outline);
    for (const double x : {edges.slabLeft, edges.slabRight})
        DrawCutline({x, edges.top - m_beam.slabThickness / 2});
}

void CZyrDrawBaseRcBeam::DrawCutline(const T_ZYR_POINT& centre)
{
    // The same notch shape as in the filled body is used, which keeps the break line on the edge
    // of the fill.
    DrawBreakLine(*this, Notch(centre, GetCutlineWidth(), GetCutlineHeight(), false), m_beam.slabThickness, Outline);
}

void CZyrDrawBaseRcBeam::DrawSectDims(const Edges& edges)
{
    DrawDimension({edges.webLeft, edges.top}, {edges.webRight, edges.top}, Above);
    DrawDimension({edges.webRight, edges.bottom}, {edges.webRight, edges.top}, Right);
    DrawDimension({edges.webLeft, edges.top - m_beam.topCover}, {edges.webLeft, edges.top}, Left);
    DrawDimension({edges.webLeft, edges.bottom}, {edges.webLeft, edges.bottom + m_beam.bottomCover}, Left);
}

// A band on top of the slab, as wide as the slab and three quarters as thick. DrawSect does not
// draw it, so the caller asks for it separately.
void CZyrDrawBaseRcBeam::DrawSoil(const T_ZYR_POINT& foot)
{
    const Edges edges = EdgesAt(foot);
    DrawRect(edges.slabLeft, edges.top, edges.slabRight, edges.top + 0.75 * m_beam.slabThickness, Soil);
}
