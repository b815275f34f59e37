// What the sections of steel members and of composite columns share: formats, margins and conversions.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/records/section.h"

namespace zyr::steel_section {

inline constexpr COLORREF kCentreLabelGrey = 0x828282;

/// The dimension formats of composite columns. "Above" a dimension that runs rightward is left of one that runs upward.
enum ColumnDimensionKey {
    FarAbove = 1,
    FarBelow = 2,
    MiddleAbove = 3,
    MiddleBelow = 4,
    NearAbove = 5,
    NearBelow = 6,
    NearBelowBeyondFirst = 7,
};

void SetColumnDimensionFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight);

/// Makes draw formats whose arrows are half a text height large.
struct Pens {
    int textHeight = 0;
    EndMark arrowStart = EndMark::Open;

    T_ZYR_DRAW_FORMAT Unfilled(COLORREF line, COLORREF fill, int style = SolidLine, int width = 1) const;
    T_ZYR_DRAW_FORMAT Filled(COLORREF line, COLORREF fill, int style = SolidLine, int width = 1) const;
};

/// The width that the axes of a section span.
double AxisWidth(const ZYRDRAW_SECT& sect);
/// Room around a section for its dimensions and the names of its axes.
Margins MarginsOf(const ZYRDRAW_SECT& sect);

CArray<T_ZYR_POINT> PointsOf(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices);

} // namespace zyr::steel_section
