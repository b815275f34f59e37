// What the plate and anchor drawers do alike: their formats, runs of lines and dimension chains.

#pragma once

#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/plate/plate_records.h"

namespace zyr::plates {

inline constexpr COLORREF kPlateBlue = 0xE6CDC8;
inline constexpr COLORREF kStiffenerOrange = 0x0066FF;
inline constexpr COLORREF kMeshGrey = 0xDCDCDC;
inline constexpr COLORREF kModelMemberTint = 0xDCDCC8;
inline constexpr COLORREF kModelRibTint = 0xDCC8DC;
inline constexpr COLORREF kModelWingTint = 0xC8DCDC;
inline constexpr COLORREF kModelAnchorTint = 0xFADC96;

/// The direction of a dimension.
inline constexpr bool kHorizontal = false;
inline constexpr bool kVertical = true;

/// Dimension keys 1 to 5 of all three drawers. "Upper" lies above a horizontal and to the left of a vertical dimension,
/// "lower" below and to the right.
enum DimensionKey { OuterUpper = 1, OuterLower = 2, MiddleUpper = 3, MiddleLower = 4, InnerUpper = 5 };

enum class Fill : bool { No, Yes };

struct DrawFormatRow {
    int key;
    COLORREF line;
    COLORREF fillColor;
    Fill fill;
    int lineStyle = SolidLine;
    int lineWidth = 1;
};

CMap<int, T_ZYR_DRAW_FORMAT> DrawFormats(std::initializer_list<DrawFormatRow> rows, int textHeight);

/// A further dimension format close to what it measures.
struct InnerDimensionRow {
    int key;
    DimensionOffsets offsets;
    TextPlacement whenTooLong;
};

inline constexpr DimensionOffsets kInnerUpper = kNearDimension;
inline constexpr DimensionOffsets kInnerLower = -kInnerUpper;

/// The formats of `DimensionKey` and those of the rows.
CMap<int, T_ZYR_DIMENSION_FORMAT> DimensionFormats(std::initializer_list<InnerDimensionRow> rows, COLORREF color,
                                                   int textHeight);

/// The label of a governing element, on a white ground.
T_ZYR_TEXT_FORMAT MarkTextFormat(int height);

constexpr bool ShowsPlan(PlateView view)
{
    return view == PlateView::PlanAndSection || view == PlateView::Plan;
}

constexpr bool ShowsSection(PlateView view)
{
    return view == PlateView::PlanAndSection || view == PlateView::Section;
}

/// The plan position of anything that has an x and a y.
template <class Placed>
constexpr T_ZYR_POINT PlanPoint(const Placed& placed)
{
    return {placed.x, placed.y};
}

enum Axis : UINT { AxisX = 0, AxisY = 1 };

enum class Order { AsGiven, Ascending, Descending };

template <class Placed>
CArray<double> DistinctCoordinates(const CArray<Placed>& items, Axis axis, Order order)
{
    CArray<T_ZYR_POINT> points;
    for (const Placed& item : items)
        points.Add(PlanPoint(item));
    CArray<double> values;
    CZyrDrawBase_Common::GetPositionInfo(values, points, axis, order != Order::AsGiven, order == Order::Descending);
    return values;
}

/// One dimension between each two neighbours among the distances from `start` along the axis, in their order.
void DrawDimensionChain(CZyrDrawBase_Common& drawer, const T_ZYR_POINT& start, const CArray<double>& distances,
                        Axis axis, int key);

void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, const T_ZYR_POINT& from, const T_ZYR_POINT& to);
void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, double x1, double y1, double x2, double y2);
void AddLineUnit(T_ZYR_LINE_R_GROUP& lines, const ZYRDRAW_RESULT_MODEL_NODE& from, const ZYRDRAW_RESULT_MODEL_NODE& to);

} // namespace zyr::plates
