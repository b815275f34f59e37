// The interface object that writes pictures of members into enhanced metafiles.

#include "zyrdrawbase/frame/zyrdrawbaseinternallibimpl.h"

#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/rc/zyrdrawbase2dslab.h"
#include "zyrdrawbase/members/rc/zyrdrawbasekursw.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurbe.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurco.h"
#include "zyrdrawbase/records/canvas_option.h"

#include <tuple>

using namespace zyr;

namespace {

// Writes pictures of members into enhanced metafiles, one file per call. The beam, column, wall
// and slab methods share one path: they pass WriteMember the drawing method of the matching class,
// and it opens the file through DrawIntoMetafile, builds a drawer there, hands it the caller's
// option through ApplyOption and then calls the drawing method with the records. The option has to
// be applied before that last call. The curve method stays outside this path and takes no canvas
// option.
void ApplyOption(CanvasDrawer& drawer, const ZYRDRAW_CANVAS_OPTION& option)
{
    drawer.SetFontName(option.fontName);
    // Designated initialisers must keep the order in which the canvas type declares its fields, so
    // a new field goes in at its declared place. The metafile flag is set by the exact value 1; an
    // emfFlag of 2 gives false.
    drawer.Set_Canvas({.canvas = option.frame,
                       .metafile = option.emfFlag == 1,
                       .axisMode = option.axisMode,
                       .axisStyle = option.axisStyle,
                       .dimLevel = option.dimLevel,
                       .drawKind = option.drawKind,
                       .textHeight = option.textHeight,
                       .rebarPosiMode = option.rebarPosiMode,
                       .barMarkSize = option.barMarkSize,
                       .penWidth = option.penWidth,
                       .markSize = option.markSize,
                       .lenUnit = option.lenUnit,
                       .dimLenUnit = option.dimLenUnit,
                       .lenUnit2 = option.lenUnit2,
                       .areaRatio = option.areaRatio,
                       .axisLabel = option.axisLabel,
                       .textAnchor = option.textAnchor});
    // The stored colours are unpacked into separate arguments in their stored order, so their
    // number and order must fit the parameters of Set_CanvasColor.
    std::apply([&drawer](auto... colors) { drawer.Set_CanvasColor(colors...); }, option.colors);
}

/// Lets an entry point of a new drawer draw the records into the file.
template <class Drawer, class... Records>
bool WriteMember(const CString& path, const ZYRDRAW_CANVAS_OPTION& option,
                 bool (Drawer::*entry)(CDC*, const Records&...), const Records&... records)
{
    // The result is the one DrawIntoMetafile reports. The callback returns nothing, so the bool of
    // the drawing method does not reach the caller.
    return DrawIntoMetafile(path, option.frame, kMetafileDescription, [&](CDC& dc) {
        // The drawer lives for this one callback, so fonts and colours set on it end with the
        // picture.
        Drawer drawer;
        ApplyOption(drawer, option);
        (drawer.*entry)(&dc, records...);
    });
}

} // namespace

bool CZyrDrawBaseInternalLibImpl::Make_EmfFile_Beam(const CString& path, const CArray<CString>& names,
                                                    const CArray<ZYRDRAW_SECT_BEAM>& sections,
                                                    const ZYRDRAW_CANVAS_OPTION& option)
{
    // The record types are deduced from the method pointer and from the arguments alike, so both
    // must agree exactly; a drawing method with other parameter types does not compile here.
    return WriteMember(path, option, &CZyrDrawBaseURBE::DRAW_Beam_IZyr, names, sections);
}

bool CZyrDrawBaseInternalLibImpl::Make_EmfFile_Column(const CString& path, const ZYRDRAW_UFCO_RCS& column,
                                                      const ZYRDRAW_CANVAS_OPTION& option)
{
    return WriteMember(path, option, &CZyrDrawBaseURCO::DRAW_KURCO, column);
}

bool CZyrDrawBaseInternalLibImpl::Make_EmfFile_ShearWall(const CString& path, const ZYRDRAW_KURSW& wall,
                                                         const ZYRDRAW_CANVAS_OPTION& option)
{
    return WriteMember(path, option, &CZyrDrawBaseKURSW::DRAW_KURSW, wall);
}

bool CZyrDrawBaseInternalLibImpl::Make_EmfFile_Slab(const CString& path, const ZYRDRAW_2DSlab& slab,
                                                    const ZYRDRAW_CANVAS_OPTION& option)
{
    return WriteMember(path, option, &CZyrDrawBase2DSlab::DRAW_2DSlab, slab);
}

bool CZyrDrawBaseInternalLibImpl::Make_EmfFile_PMCurve(const CString& path, const ZYRDRAW_PMCURVE_D& curve, bool large)
{
    // The flag chooses between a table of points beside the curve and no table.
    return CZyrDrawBase_PMCurveDraw().Draw_PMCurve_Convert_EmfImage(path, SectionAndPrincipalAxes, curve,
                                                                    large ? enPMTable::PointsBeside : enPMTable::None);
}
