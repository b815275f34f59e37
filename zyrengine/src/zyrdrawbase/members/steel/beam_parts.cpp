// What the drawers of composite, perforated, braced and corrugated beams share.

#include "zyrdrawbase/members/steel/beam_parts.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/records/section.h"

namespace zyr::steel_beam {

// Gives the steel-beam drawers section outlines as polylines, and variants of drawing and
// dimension formats. The format helpers take their argument by value and return the changed copy,
// so the caller's format stays as it was.
T_ZYR_POLYGON_R_GROUP OuterOutlines(const ZYRDRAW_SECT& section, const T_ZYR_POINT& corner, bool flip)
{
    SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;
    CZyrBase_Tool::Get_SectionPolygonData16(section.strShape, section.dDim, outer, inner, box, corner.x, corner.y, flip,
                                            section.nOption1, section.nOption2);
    T_ZYR_POLYGON_R_GROUP outlines;
    // Only the outer polygons are passed on; the inner ones and the box are dropped.
    for (const ZYR_GSEC_POLYGON& polygon : outer) {
        T_ZYR_POLYLINE_R outline;
        CZyrDrawBase_Common::ConvertToPolylineData(polygon, outline);
        outlines.Add(std::move(outline));
    }
    return outlines;
}

T_ZYR_DRAW_FORMAT WithStartMark(T_ZYR_DRAW_FORMAT format, EndMark start, int textHeight)
{
    // Dividing by 2.0 keeps the half of an odd text height: 15 gives 7.5.
    format.arrowLength = format.arrowWidth = textHeight / 2.0;
    format.arrowStart = start;
    format.arrowEnd = EndMark::None;
    return format;
}

T_ZYR_DIMENSION_FORMAT ThicknessDimension(T_ZYR_DIMENSION_FORMAT format, double markLength, double markWidth,
                                          TextPlacement fallback)
{
    format.arrowLength = markLength;
    format.arrowWidth = markWidth;
    // Set together with dimType2, which carries the caller's fallback place for the figure.
    format.dimOption = true;
    format.dimType2 = fallback;
    return format;
}

} // namespace zyr::steel_beam
