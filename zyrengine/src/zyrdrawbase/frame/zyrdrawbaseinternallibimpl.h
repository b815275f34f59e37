// The interface object that writes pictures of members into enhanced metafiles.

#pragma once

#include "link/izyrdrawbaseinternallib.h"

// Implements the picture-writing interface without adding fields, so what a call needs comes in
// through its arguments. The member methods take a canvas option that sets up the drawer, while
// the curve method has a single flag that decides whether a table of points is added.
class CZyrDrawBaseInternalLibImpl : public IZyrDrawBaseInternalLib {
public:
    bool Make_EmfFile_Beam(const CString& path, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& sections,
                           const ZYRDRAW_CANVAS_OPTION& option) override;
    bool Make_EmfFile_Column(const CString& path, const ZYRDRAW_UFCO_RCS& column,
                             const ZYRDRAW_CANVAS_OPTION& option) override;
    bool Make_EmfFile_ShearWall(const CString& path, const ZYRDRAW_KURSW& wall,
                                const ZYRDRAW_CANVAS_OPTION& option) override;
    bool Make_EmfFile_Slab(const CString& path, const ZYRDRAW_2DSlab& slab,
                           const ZYRDRAW_CANVAS_OPTION& option) override;
    bool Make_EmfFile_PMCurve(const CString& path, const ZYRDRAW_PMCURVE_D& curve, bool large) override;
};
