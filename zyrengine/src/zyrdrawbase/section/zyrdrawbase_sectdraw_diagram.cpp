// The section drawer: stress diagrams, and the squeezed sections that stand beside them.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

using namespace zyr;

namespace {

/// A diagram and its section are pictures of fixed proportions.
constexpr double kWidestRatio = 1.85;
constexpr Margins kDiagramMargins{.top = 0.090909, .bottom = 0.090909, .left = 0.053476, .right = 0.053476};

double SqueezeFactor(double width, double height)
{
    return height > 0 && width / height > kWidestRatio ? height * kWidestRatio / width : 1.0;
}

void Squeeze(CArray<ZYRDRAW_GSEC_VERTEX>& vertices, double factor)
{
    for (ZYRDRAW_GSEC_VERTEX& vertex : vertices)
        vertex.x *= factor;
}

void Squeeze(CArray<ZYRDRAW_GSEC_POLYGON>& polygons, double factor)
{
    for (ZYRDRAW_GSEC_POLYGON& polygon : polygons)
        Squeeze(polygon.arVertex, factor);
}

void Squeeze(CArray<ZYRDRAW_STRESS_LABEL>& labels, double factor)
{
    for (ZYRDRAW_STRESS_LABEL& label : labels)
        label.dX *= factor;
}

/// Narrows the width to the widest ratio, and the x of all the other fields with it. Returns the factor.
template <class... Fields>
double SqueezeWidth(double& width, double height, Fields&... fields)
{
    const double factor = SqueezeFactor(width, height);
    width *= factor;
    (Squeeze(fields, factor), ...);
    return factor;
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_StressDiagram4Web(CDC* dc, ZYRDRAW_STRESS_DIAGRAM& diagram, int, double angle,
                                                   bool bDraw, bool, bool, bool, bool bDim, bool, bool, bool)
{
    BeginPicture(dc);
    m_dWidthFactor =
        SqueezeWidth(diagram.dWidth, diagram.dHeight, diagram.arPoly1, diagram.arPoly2, diagram.arPoly3,
                     diagram.arPoly4, diagram.arLabel1, diagram.arLabel2, diagram.arLabel3, diagram.arLabel4);
    m_dAxisAngle = angle;
    if (bDraw)
        Draw_StressDiagram(diagram, bDim, true, true, false, false, false);
    FitAndDraw(kDiagramMargins);
}

void CZyrDrawBase_SectDraw::Draw_StressDiagram(const ZYRDRAW_STRESS_DIAGRAM& diagram, bool bDim, bool bFill, bool bFit,
                                               bool, bool, bool)
{
    Draw_Shape_WebStressDiagram(diagram, bDim, bFill, bFit, false, false, false, 0, true);
}

void CZyrDrawBase_SectDraw::Draw_Shape_WebStressDiagram(const ZYRDRAW_STRESS_DIAGRAM& diagram, bool bDim,
                                                        bool /*bFill*/, bool bFit, bool, bool, bool, double,
                                                        bool bOrigin)
{
    const Span span{diagram.dWidth, diagram.dHeight, bOrigin ? diagram.dOriginX : 0, bOrigin ? diagram.dOriginY : 0};
    if (bFit)
        FitSpan(span, bDim, {2, 2, 1, 1});
    ZYR_GSEC_BOX box;
    Draw_Shape_WebStressDiagram_Web(diagram, box, -span.fromLeft, -span.fromBottom);
}

void CZyrDrawBase_SectDraw::Draw_Shape_WebStressDiagram_Web(const ZYRDRAW_STRESS_DIAGRAM& diagram, ZYR_GSEC_BOX& dBox,
                                                            double x0, double y0, bool, bool, bool, bool, double, bool)
{
    SectionPolygons all;
    for (const auto* polygons : {&diagram.arPoly1, &diagram.arPoly2, &diagram.arPoly3, &diagram.arPoly4}) {
        if (!polygons->IsEmpty())
            AddUnit(m_nKeyConcrete, PolygonsOf(*polygons));
        all.Append(*polygons);
    }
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
