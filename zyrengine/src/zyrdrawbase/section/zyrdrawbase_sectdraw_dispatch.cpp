// The section drawer: the entry point for general sections, which hands each kind to its drawer.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_combined.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_composite.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_psc.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_src.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_stlgirder.h"

using namespace zyr;

namespace {

// A general section has no table of sizes to check, so having an outer outline is enough. The
// others are judged by their sizes and first two parameters.
bool IsValidRegularSection(const ZYR_GSEC_SHAPE_D& shape)
{
    if (shape.strShape == L"GEN")
        return !shape.arOutPoly.IsEmpty();
    return CZyrBase_Tool::CheckData_RegularSection(shape.strShape, shape.dDim, shape.nParam[0], shape.nParam[1]) != 0;
}

} // namespace

bool CZyrDrawBase_SectDraw::GDraw_Section(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    // The drawer type is deduced from the member pointer, so each case only names its entry. The
    // drawer lives just for this call, and Copy has to run before it goes; it runs whether or not
    // the entry succeeded.
    const auto drawWith = [&]<class Drawer, class Entry>(Entry Drawer::*entry) {
        Drawer drawer;
        const bool drawn = (drawer.*entry)(dc, option, shape);
        Copy(&drawer);
        return drawn;
    };

    switch (SectionFamilyOf(shape.nSectKind)) {
    case SectionFamily::Regular:
        return DrawRegularSection(dc, option, shape);
    case SectionFamily::SteelReinforced:
        return drawWith(&CZyrDrawBase_SectDraw_SRC::Draw_SRC);
    case SectionFamily::Combined:
        return drawWith(&CZyrDrawBase_SectDraw_Combined::Draw_Combined);
    case SectionFamily::Composite:
        return drawWith(&CZyrDrawBase_SectDraw_Composite::Draw_Composite);
    case SectionFamily::Prestressed:
        return drawWith(&CZyrDrawBase_SectDraw_PSC::Draw_PSC);
    case SectionFamily::SteelGirder:
        return drawWith(&CZyrDrawBase_SectDraw_StlGirder::Draw_StlGirder);
    case SectionFamily::Unknown:
        break;
    }
    // An unknown kind still leaves a prepared canvas with axes on it, but reports failure.
    PrepareCanvas(dc, option);
    Draw_AxisYZOnly(dc);
    return false;
}

void CZyrDrawBase_SectDraw::PrepareCanvas(CDC* dc, const ZYRDRAW_SECT_OPTION& option)
{
    constexpr int kNewtons = 2;
    ApplyOption(option);
    // Set after ApplyOption so that this grey stands whatever the option brings.
    // SetNoteDimensionFormats reads it for m_nDimKeyListName.
    SetCanvasColor(CanvasRole::SecondFaint, 0xC8C8C8);
    m_nForUnit = m_nCanvasInt16 = kNewtons;
    if (option.bEraseBkgnd)
        EraseBkgnd(dc);
}

bool CZyrDrawBase_SectDraw::DrawRegularSection(CDC* dc, const ZYRDRAW_SECT_OPTION& option,
                                               const ZYR_GSEC_SHAPE_D& shape)
{
    PrepareCanvas(dc, option);
    const bool isValid = IsValidRegularSection(shape);
    // Both cases show bare axes, but they differ in the result: true for a valid section when the
    // axes alone were asked for, false for an invalid one.
    if (!isValid || option.nAxisMode == AxesAlone) {
        Draw_AxisYZOnly(dc);
        return isValid;
    }
    // The paper is fitted here, ahead of Draw_Section, which then gets bFit as false and keeps
    // this paper instead of fitting its own.
    if (option.bFixedSize && !FitFixedSize(option, shape)) {
        Draw_AxisYZOnly(dc);
        return false;
    }

    ZYRDRAW_SECT sect;
    ConvertToCalcBase_SectData(shape, sect);
    Draw_Section(dc, sect, option.bDrawShape, option.bDrawDim, option.bFillShape, option.bDrawChkPoint,
                 !option.bFixedSize);
    return true;
}

/// False when the section has no outlines. An empty canvas is no failure here.
bool CZyrDrawBase_SectDraw::FitFixedSize(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    ZYR_GSEC_BOX box;
    // The boundary is asked for with the maximum before the minimum on each axis.
    if (!CZyrBase_Tool::Get_SectionBoundary(shape, box.maxX, box.minX, box.maxY, box.minY))
        return false;
    FitSection(option, Span::Of(shape, box), Room{3.5, 3.5, 2, 2});
    return true;
}
