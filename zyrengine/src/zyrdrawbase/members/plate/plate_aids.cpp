// What the plate and anchor drawers do alike: their formats, runs of lines and dimension chains.

#include "zyrdrawbase/members/plate/plate_aids.h"

#include <algorithm>

namespace zyr::plates {

CMap<int, T_ZYR_DRAW_FORMAT> DrawFormats(std::initializer_list<DrawFormatRow> rows, int textHeight)
{
    CMap<int, T_ZYR_DRAW_FORMAT> formats;
    for (const DrawFormatRow& row : rows) {
        formats[row.key] = {.lineColor = row.line,
                            .fillColor = row.fillColor,
                            .isFill = row.fill == Fill::Yes,
                            .lineStyle = row.lineStyle,
                            .lineWidth = row.lineWidth,
                            .arrowLength = textHeight / 2.0,
                            .arrowWidth = textHeight / 2.0,
                            .arrowStart = EndMark::None,
                            .arrowEnd = EndMark::None};
    }
    return formats;
}

CMap<int, T_ZYR_DIMENSION_FORMAT> DimensionFormats(std::initializer_list<InnerDimensionRow> rows, COLORREF color,
                                                   int textHeight)
{
    constexpr DimensionOffsets kOuter{0.5, 4.0, 0.5};
    constexpr DimensionOffsets kMiddle{0.5, 2.5, 0.5};
    const T_ZYR_DIMENSION_FORMAT chain{.textColor = color,
                                       .lineColor = color,
                                       .arrowLength = textHeight / 1.5,
                                       .arrowWidth = textHeight / 3.0,
                                       .arrowType = EndMark::Dot,
                                       .ratio1 = 0.1,
                                       .textHeight = textHeight,
                                       .fontName = L"Arial Narrow"};
    const auto inner = [&chain](const DimensionOffsets& offsets, TextPlacement whenTooLong) {
        T_ZYR_DIMENSION_FORMAT format = WithOffsets(chain, offsets);
        format.arrowLength = format.arrowWidth = 2.0;
        format.dimOption = true;
        format.dimType2 = whenTooLong;
        return format;
    };

    CMap<int, T_ZYR_DIMENSION_FORMAT> formats{{OuterUpper, WithOffsets(chain, kOuter)},
                                              {OuterLower, WithOffsets(chain, -kOuter)},
                                              {MiddleUpper, WithOffsets(chain, kMiddle)},
                                              {MiddleLower, WithOffsets(chain, -kMiddle)},
                                              {InnerUpper, inner(kInnerUpper, TextPlacement::FarBeyondSecond)}};
    for (const InnerDimensionRow& row : rows)
        formats[row.key] = inner(row.offsets, row.whenTooLong);
    return formats;
}

T_ZYR_TEXT_FORMAT MarkTextFormat(int height)
{
    T_ZYR_TEXT_FORMAT format = TextFormat(kBlack, height, TextAnchor::LeftBottom);
    format.isOpaque = true;
    return format;
}

void DrawDimensionChain(CZyrDrawBase_Common& drawer, const T_ZYR_POINT& start, const CArray<double>& distances,
                        Axis axis, int key)
{
    const auto at = [&](double distance) {
        return start + (axis == AxisX ? T_ZYR_POINT{distance, 0} : T_ZYR_POINT{0, distance});
    };
    for (int i = 1; i < distances.GetSize(); ++i) {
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

void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, const ZYRDRAW_RESULT_MODEL_NODE& from, const ZYRDRAW_RESULT_MODEL_NODE& to)
{
    lines.Add({PlanPoint(from), PlanPoint(to)});
}

T_ZYR_LINE_R_GROUP LinesThrough(std::initializer_list<T_ZYR_POINT> points)
{
    T_ZYR_LINE_R_GROUP lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        AddLineUnit(lines, points.begin()[i - 1], points.begin()[i]);
    return lines;
}

} // namespace zyr::plates
