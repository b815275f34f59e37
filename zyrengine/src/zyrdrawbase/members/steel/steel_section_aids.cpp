// What the sections of steel members and of composite columns share: formats, margins and conversions.

#include "zyrdrawbase/members/steel/steel_section_aids.h"

#include "zyrdrawbase/frame/dimension_tiers.h"

namespace zyr::steel_section {

namespace {

// Both codes keep the diameter in dDim[0], and AxisWidth and MarginsOf rely on this test to tell
// them from shapes whose width is in dDim[1].
bool IsRound(const ZYRDRAW_SECT& sect)
{
    return sect.strShape == L"SR" || sect.strShape == L"P";
}

} // namespace

// Each Above and Below pair takes the same offsets with opposite signs, so a change to one
// constant moves both sides alike. The last two formats share an offset and differ only in where a
// figure goes that does not fit.
void SetColumnDimensionFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight)
{
    auto& formats = model.m_dimensionFormats;
    formats[FarAbove] = OverallDimensionFormat(color, textHeight, kFarDimension);
    formats[FarBelow] = OverallDimensionFormat(color, textHeight, -kFarDimension);
    formats[MiddleAbove] = OverallDimensionFormat(color, textHeight, kMiddleDimension);
    formats[MiddleBelow] = OverallDimensionFormat(color, textHeight, -kMiddleDimension);
    formats[NearAbove] = DetailDimensionFormat(color, textHeight, kNearDimension, TextPlacement::FarBeyondSecond);
    formats[NearBelow] = DetailDimensionFormat(color, textHeight, -kNearDimension, TextPlacement::FarBeyondSecond);
    formats[NearBelowBeyondFirst] =
        DetailDimensionFormat(color, textHeight, -kNearDimension, TextPlacement::FarBeyondFirst);
}

// The fill colour is stored although isFill is not set here, because Filled builds on this result
// and only switches the flag on.
T_ZYR_DRAW_FORMAT Pens::Unfilled(COLORREF line, COLORREF fill, int style, int width) const
{
    return {.lineColor = line,
            .fillColor = fill,
            .lineStyle = style,
            .lineWidth = width,
            .arrowLength = textHeight * 0.5,
            .arrowWidth = textHeight * 0.5,
            .arrowStart = arrowStart,
            .arrowEnd = EndMark::None};
}

T_ZYR_DRAW_FORMAT Pens::Filled(COLORREF line, COLORREF fill, int style, int width) const
{
    T_ZYR_DRAW_FORMAT format = Unfilled(line, fill, style, width);
    format.isFill = true;
    return format;
}

// For a pipe of diameter 300 and wall 10 this gives 300; taking dDim[1] there would give the wall.
double AxisWidth(const ZYRDRAW_SECT& sect)
{
    return sect.dDim[IsRound(sect) ? 0 : 1];
}

Margins MarginsOf(const ZYRDRAW_SECT& sect)
{
    return {.top = 0.1, .bottom = 0.2, .left = IsRound(sect) ? 0.2 : 0.25, .right = 0.15};
}

// Order and count are kept, so a vertex and its point have the same index, and an empty input
// gives an empty array.
CArray<T_ZYR_POINT> PointsOf(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices)
{
    CArray<T_ZYR_POINT> points;
    for (const auto& [x, y] : vertices)
        points.Add({x, y});
    return points;
}

} // namespace zyr::steel_section
