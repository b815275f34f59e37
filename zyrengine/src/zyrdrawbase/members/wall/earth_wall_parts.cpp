// What the soil-pressure map, the basement wall and the buttress wall have in common.

#include "zyrdrawbase/members/wall/earth_wall_parts.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/members/wall/zyrdrawbasesoilpress.h"

#include <algorithm>

namespace zyr::earth_wall {

// The canvas text height goes into the overall format first, and only then is the height of the
// figures replaced, so the two can differ.
T_ZYR_DIMENSION_FORMAT DottedDimensionFormat(COLORREF color, int canvasTextHeight, int figureHeight, double distance)
{
    T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(color, canvasTextHeight, {0.5, distance, 0.5});
    format.textHeight = figureHeight;
    return format;
}

void WaterMark::Draw(CZyrDrawBase_DrawCtrl& model, const T_ZYR_POINT& tip, const CString& label) const
{
    // The tip is repeated as the last point to close the triangle. With the default slope of
    // sqrt(3) it is equilateral.
    const T_ZYR_POLYLINE_R triangle{
        {tip, {tip.x - height / slope, tip.y + height}, {tip.x + height / slope, tip.y + height}, tip}};
    model.AddDrawUnit(drawKey, T_ZYR_POLYLINE_R_GROUP{triangle});

    T_ZYR_LINE_R_GROUP lines;
    // For a height of 4 the lines lie 0, 1, 2, 3 and 4 below the water level and reach 5, 4, 3, 2
    // and 1 to either side. Beyond a sixth line the reach would turn negative and the lines would
    // grow again.
    for (int i = 0; i < lineCount; ++i) {
        const double drop = 0.25 * i * height;
        const double reach = 1.25 * height - drop;
        lines.Add({{tip.x - reach, tip.y - drop}, {tip.x + reach, tip.y - drop}});
    }
    model.AddDrawUnit(drawKey, std::move(lines));
    model.AddDrawUnit(textKey, T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{label, {tip.x + 0.625 * height, tip.y}}});
}

T_ZYR_POINT NodePoint(const CArray<ZYRDRAW_RESULT_MODEL_NODE>& nodes, std::int64_t number)
{
    // Saturating keeps an extreme number from wrapping round to a valid index.
    const ZYRDRAW_RESULT_MODEL_NODE& node = nodes[SaturatingSubtract(Saturate(number), 1)];
    return {node.x, node.y};
}

void DrawSoilMap(CDC* dc, const CRect& canvas, int textHeight, bool metafile, const ZYRDRAW_SOILMAP& map, int kind)
{
    CZyrDrawBaseSoilPress drawer;
    // The drawer needs its canvas, the map and the metafile flag before `DRAW_SOILMAP` runs.
    drawer.SetData(dc, canvas, textHeight);
    drawer.SetData(map);
    drawer.m_painter.SetIsEMF(metafile);
    drawer.DRAW_SOILMAP(kind);
}

} // namespace zyr::earth_wall
