// The section of a prestressed-concrete girder.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_psc.h"

#include "base/zyrbase_tool.h"

using namespace zyr;

// The family test runs inside the callback, so a shape of another family makes it return false
// before Make_PSCSection is reached.
bool CZyrDrawBase_SectDraw_PSC::Draw_PSC(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    const bool isPrestressed = SectionFamilyOf(shape.nSectKind) == SectionFamily::Prestressed;
    return DrawSection(dc, option, [&] { return isPrestressed && Make_PSCSection(option, shape); });
}

void CZyrDrawBase_SectDraw_PSC::Set_EntityFormat()
{
    // The base class sets its own formats first, so nothing it writes can replace the two arrow
    // entries below.
    CZyrDrawBase_SectDraw_Base::Set_EntityFormat();
    const COLORREF extra = CanvasColor(CanvasRole::SecondFaint);
    m_drawFormats[ExtraArrowLine] = {.lineColor = extra, .fillColor = extra};
    m_drawFormats[ExtraArrowFill] = {
        .lineColor = CanvasColor(CanvasRole::Line), .fillColor = CanvasColor(CanvasRole::Fixed), .isFill = true};
}

bool CZyrDrawBase_SectDraw_PSC::Make_PSCSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    SectionPolygons outer, openings;
    ZYR_GSEC_BOX box;
    // Offsetting by minus the reference point makes that point the origin. The fit needs the box
    // that the first call fills, hence the order of the two tests; if either fails, no polygon is
    // added.
    if (!CZyrBase_Tool::Get_SectionPolygonData(shape, outer, openings, box, -shape.dRefX, -shape.dRefY) ||
        !FitSection(option, Span::Of(shape, box), Room{2, 2, 1, 1}))
        return false;

    if (option.bDrawShape) {
        AddPolygons(option, outer, ConcreteFill);
        AddPolygons(option, openings, OpeningFill);
    }
    Annotate(option, shape, box, Span::Of(shape, box), [&] { AddOverallDimensions(box); });
    return true;
}
