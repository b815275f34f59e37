// A row of reinforced-concrete beam sections.

#pragma once

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"
#include "zyrdrawbase/records/section.h"

/// Draws sections side by side, each with its bars and its name. A section is a T-beam when its shape is "T", and
/// else a rectangle. Both entry points return false, and leave the model as it was, unless there is at least one
/// section and one name for each.
class CZyrDrawBaseURBE : public CZyrDrawBaseRcBeam {
public:
    CZyrDrawBaseURBE() : CZyrDrawBaseRcBeam(false) {}

    /// For a canvas in 0.01 mm. From the left, each section is dimensioned in a cell as wide as the canvas is high;
    /// the largest size in the row is drawn 35 mm long if the canvas has room.
    bool DRAW_Beam_IZyr(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& sections);
    /// Fills the canvas. The first section sets the spacing, and it alone is dimensioned.
    bool DRAW_KURBE(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& sections);

    /// A preview has narrower margins in `DRAW_KURBE`. Off at first.
    void SetPreviewType(bool isPreview) { m_isPreview = isPreview; }

private:
    void DrawPosi(const T_ZYR_POINT& foot, const ZYRDRAW_SECT_BEAM& section, const CString& name, bool withDims);
    /// The spacing of a row of such sections.
    double GetSectionOffset(const ZYRDRAW_SECT_BEAM& section);

    bool m_isPreview = false;
};
