// The section of a steel girder.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_stlgirder.h"

#include "base/zyrbase_tool.h"

using namespace zyr;

// Builds the picture of a steel girder section by handing DrawSection a callback. The callback
// computes the polygons from the shape, fits the view with room for dimensions, and only then adds
// steel, openings and annotations. It returns false before adding anything when the polygon data
// or the fit fails.
bool CZyrDrawBase_SectDraw_StlGirder::Draw_StlGirder(CDC* dc, const ZYRDRAW_SECT_OPTION& option,
                                                     const ZYR_GSEC_SHAPE_D& shape)
{
    return DrawSection(dc, option, [&] { return Make_StlGirderSection(option, shape); });
}

void CZyrDrawBase_SectDraw_StlGirder::Set_EntityFormat()
{
    CZyrDrawBase_SectDraw_Base::Set_EntityFormat();
    SetGirderDimensionFormats();
}

bool CZyrDrawBase_SectDraw_StlGirder::Make_StlGirderSection(const ZYRDRAW_SECT_OPTION& option,
                                                            const ZYR_GSEC_SHAPE_D& shape)
{
    CArray<int> partIndices;
    SectionPolygons outer, openings;
    CZyrBase_Tool::Lines sectionLines;
    CZyrBase_Tool::VertexLines lines;
    ZYR_GSEC_BOX box;
    if (!CZyrBase_Tool::Get_SectionPolygonData_SOD(shape, partIndices, outer, openings, sectionLines, lines, box,
                                                   -shape.dRefX, -shape.dRefY))
        return false;
    const Span span = Span::Of(shape, box);
    if (!FitSection(option, span, Room{2, 2, 2, 3.5}))
        return false;

    // Without bDrawShape the fit and the annotations stay the same; only the steel and the
    // openings are left out.
    if (option.bDrawShape) {
        AddPart(option, outer, openings, lines, SteelFill);
        AddPolygons(option, openings, OpeningFill); // again, to cover the lines that cross them
    }
    // Only the exact name STLB gets the CompoB dimensions; every other shape name falls to CompoI.
    Annotate(option, shape, box, span, shape.strShape == L"STLB" ? Make_Dimention_CompoB : Make_Dimention_CompoI);
    return true;
}
