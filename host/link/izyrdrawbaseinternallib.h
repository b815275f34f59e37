// Pictures of members, written by the drawing library straight into enhanced metafiles.
#pragma once

#include "framework/array.h"
#include "link/published.h"

struct ZYRDRAW_2DSlab;
struct ZYRDRAW_CANVAS_OPTION;
struct ZYRDRAW_KURSW;
struct ZYRDRAW_PMCURVE_D;
struct ZYRDRAW_SECT_BEAM;
struct ZYRDRAW_UFCO_RCS;

/// A host that loads the library at run time needs only the headers of the records, and does not link it:
///
///     void* library = dlopen("libzyrdrawbase.so", RTLD_NOW);
///     IZyrDrawBaseInternalLib::Instance()->Make_EmfFile_Column(L"c1.emf", column, option);
///     dlclose(library);
///
/// Each operation returns false when the file cannot be created or written. A record that its drawer refuses gives
/// true and an empty picture; an exception of the drawer passes through.
class IZyrDrawBaseInternalLib : public zyr::link::Published<IZyrDrawBaseInternalLib> {
public:
    virtual ~IZyrDrawBaseInternalLib() = default;

    /// A row of sections, with one name for each.
    virtual bool Make_EmfFile_Beam(const CString& path, const CArray<CString>& names,
                                   const CArray<ZYRDRAW_SECT_BEAM>& sections, const ZYRDRAW_CANVAS_OPTION& option) = 0;
    virtual bool Make_EmfFile_Column(const CString& path, const ZYRDRAW_UFCO_RCS& column,
                                     const ZYRDRAW_CANVAS_OPTION& option) = 0;
    virtual bool Make_EmfFile_ShearWall(const CString& path, const ZYRDRAW_KURSW& wall,
                                        const ZYRDRAW_CANVAS_OPTION& option) = 0;
    virtual bool Make_EmfFile_Slab(const CString& path, const ZYRDRAW_2DSlab& slab,
                                   const ZYRDRAW_CANVAS_OPTION& option) = 0;
    /// 105 x 74.25 mm; or, when `large`, 210 x 118.8 mm with a table of the curve's points.
    virtual bool Make_EmfFile_PMCurve(const CString& path, const ZYRDRAW_PMCURVE_D& curve, bool large) = 0;
};
