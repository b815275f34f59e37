// What the plate and anchor drawers do alike: their formats, runs of lines and dimension chains.

#include "zyrdrawbase/members/plate/plate_aids.h"

#include "zyrdrawbase/frame/pens.h"

#include <algorithm>

namespace zyr::plates {

// All rows share one set of pens derived from the text height. When two rows have the same key,
// the later one wins.
CMap<int, T_ZYR_DRAW_FORMAT> DrawFormats(std::initializer_list<DrawFormatRow> rows, int textHeight)
{
    CMap<int, T_ZYR_DRAW_FORMAT> formats;
    const Pens pens = Pens::ForText(textHeight);
    for (const DrawFormatRow& row : rows)
        formats[row.key] = pens.Make(row.line, row.fillColor, row.fill == Fill::Yes, row.lineStyle, row.lineWidth);
    return formats;
}

CMap<int, T_ZYR_DIMENSION_FORMAT> DimensionFormats(std::initializer_list<InnerDimensionRow> rows, COLORREF color,
                                                   int textHeight)
{
    // Upper and lower formats of a tier are mirror images, with the same offsets under opposite
    // signs.
    CMap<int, T_ZYR_DIMENSION_FORMAT> formats{
        {OuterUpper, OverallDimensionFormat(color, textHeight, kFarDimension)},
        {OuterLower, OverallDimensionFormat(color, textHeight, -kFarDimension)},
        {MiddleUpper, OverallDimensionFormat(color, textHeight, kMiddleDimension)},
        {MiddleLower, OverallDimensionFormat(color, textHeight, -kMiddleDimension)},
        {InnerUpper, DetailDimensionFormat(color, textHeight, kInnerUpper, TextPlacement::FarBeyondSecond)}};
    // The rows are stored after the five common formats, so a row with a key from 1 to 5 would
    // replace the common one.
    for (const InnerDimensionRow& row : rows)
        formats[row.key] = DetailDimensionFormat(color, textHeight, row.offsets, row.whenTooLong);
    return formats;
}

T_ZYR_TEXT_FORMAT MarkTextFormat(int height)
{
    T_ZYR_TEXT_FORMAT format = TextFormat(kBlack, height, TextAnchor::LeftBottom);
    format.isOpaque = true;
    return format;
}

// Each distance is measured from `start`, not from its neighbour: 0, 100 and 250 give one
// dimension of 100 and one of 150. Fewer than two distances draw nothing.
void DrawDimensionChain(CZyrDrawBase_Common& drawer, const T_ZYR_POINT& start, const CArray<double>& distances,
                        Axis axis, int key)
{
    const auto at = [&](double distance) {
        return start + (axis == AxisX ? T_ZYR_POINT{distance, 0} : T_ZYR_POINT{0, distance});
    };
    for (int i = 1; i < distances.GetSize(); ++i) {
        // Lists may descend, as the stud and bar positions do. Sorting each pair makes every
        // dimension run from its smaller to its larger coordinate, so 250 followed by 100 is drawn
        // from 100 to 250.
        const auto [from, to] = std::minmax(distances[i - 1], distances[i]);
        drawer.DrawDimension(at(from), at(to), axis == AxisY, key);
    }
}

void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    lines.Add({from, to});
}

void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, double x1, double y1, double x2, double y2)
{
    lines.Add({{x1, y1}, {x2, y2}});
}

// Result nodes are reduced to their x and y, so the line lies in the plan.
void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, const ZYRDRAW_RESULT_MODEL_NODE& from, const ZYRDRAW_RESULT_MODEL_NODE& to)
{
    lines.Add({PlanPoint(from), PlanPoint(to)});
}

} // namespace zyr::plates
