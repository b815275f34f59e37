// The base of the drawers of bolted connections: formats, state and dimension chains.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"

using namespace zyr;

namespace {

// COLORREF keeps its bytes in the order blue, green, red, the reverse of the usual web notation.
// 0xE6CDC8 is therefore red C8, green CD and blue E6, a pale blue.
constexpr COLORREF kPlateGrey = 0xA5A5A5;
constexpr COLORREF kWebPlateBlue = 0xE6CDC8;
constexpr COLORREF kHiddenGrey = 0x646464;
constexpr COLORREF kStiffenerGreen = 0xEBEBCD;
constexpr COLORREF kEndPlateViolet = 0xFFD2EB;

} // namespace

// The formats are computed from the text height, text anchor, pen width and canvas colours at the
// time of the call. Set those first, and call this again after changing them, or the drawing keeps
// the earlier values.
void CZyrDrawBase_SBC_Common::Set_EntityFormat()
{
    SetFormatID_AxisLine(FmtAxisLine);
    SetDrawFormats();
    m_textFormats[TxtFmtGrey] = TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor);
    m_textFormats[TxtFmtLeft] = TextFormat(kBlack, m_nTextHeight, TextAnchor::LeftMiddle);
    SetDimensionFormats();
}

void CZyrDrawBase_SBC_Common::SetDrawFormats()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    // A row that ends after isFill gets a solid line of width 1. Formats with isFill true cover
    // what lies beneath them, so the order in which the drawers add their parts depends on this
    // column.
    const struct {
        DrawKey key;
        COLORREF lineColor, fillColor;
        bool isFill;
        LineStyle style = SolidLine;
        int width = 1;
    } rows[] = {
        {FmtAxisLine, line, kWhite, false},
        {FmtOutline, line, kWhite, true},
        {FmtBackground, line, CanvasColor(CanvasRole::Background), true, SolidLine, m_nPenWidth},
        {FmtConcrete, line, CanvasColor(CanvasRole::Concrete), true},
        {FmtSteel, line, CanvasColor(CanvasRole::Steel), true},
        {FmtSteelSection, line, CanvasColor(CanvasRole::Concrete), true},
        {FmtPlate, line, kPlateGrey, true},
        {FmtPlate2, line, kWebPlateBlue, true},
        {FmtBolt, kBlue, kWebPlateBlue, false},
        {FmtBoltHole, kBlack, kWebPlateBlue, false, DashLine},
        {FmtSteelHidden, kHiddenGrey, kHiddenGrey, true, DotLine},
        {FmtPlateHidden, kPlateGrey, kPlateGrey, true, DotLine},
        {FmtPlate2Hidden, kWebPlateBlue, kWebPlateBlue, true, DotLine},
        {FmtBoltHidden, kBlue, kBlue, true, DotLine},
        {FmtPlainOutline, line, kBlue, false},
        {FmtHiddenLine, kHiddenGrey, kHiddenGrey, false, DotLine},
        {FmtStiffener, line, kStiffenerGreen, true},
        {FmtEndPlate, line, kEndPlateViolet, true},
        {FmtForceArrow, kBlack, kBlack, true, SolidLine, Truncate(2.0 * m_nPenWidth)},
    };
    // Arrow sizes follow the text, not the pen: a text height of 60 gives arrows of 30 by 30. The
    // axis line alone gets a mark, an open one at its start.
    for (const auto& row : rows) {
        m_drawFormats[row.key] = {.lineColor = row.lineColor,
                                  .fillColor = row.fillColor,
                                  .isFill = row.isFill,
                                  .lineStyle = row.style,
                                  .lineWidth = row.width,
                                  .arrowLength = 0.5 * m_nTextHeight,
                                  .arrowWidth = 0.5 * m_nTextHeight,
                                  .arrowStart = row.key == FmtAxisLine ? EndMark::Open : EndMark::None,
                                  .arrowEnd = EndMark::None};
    }
}

// The sign of the offset puts a dimension on one side of its line or the other, and the three
// distances keep parallel chains apart. A bolt chain can thus take the middle distance with its
// total at the far one. The formats that name kPastFirst or kPastSecond move the text beyond an
// end of the span, for spans too short to hold it.
void CZyrDrawBase_SBC_Common::SetDimensionFormats()
{
    constexpr TextPlacement kPastFirst = TextPlacement::FarBeyondFirst;
    constexpr TextPlacement kPastSecond = TextPlacement::FarBeyondSecond;
    const COLORREF color = CanvasColor(CanvasRole::Line);
    const int height = m_nTextHeight;

    m_dimensionFormats[DimFmtFar] = OverallDimensionFormat(color, height, kFarDimension);
    m_dimensionFormats[DimFmtFarNeg] = OverallDimensionFormat(color, height, -kFarDimension);
    m_dimensionFormats[DimFmtMid] = OverallDimensionFormat(color, height, kMiddleDimension);
    m_dimensionFormats[DimFmtMidNeg] = OverallDimensionFormat(color, height, -kMiddleDimension);
    m_dimensionFormats[DimFmtNear] = DetailDimensionFormat(color, height, kNearDimension);
    m_dimensionFormats[DimFmtNearNeg] = DetailDimensionFormat(color, height, -kNearDimension);
    m_dimensionFormats[DimFmtNearA] = DetailDimensionFormat(color, height, kNearDimension, kPastSecond);
    m_dimensionFormats[DimFmtNearB] = DetailDimensionFormat(color, height, kNearDimension, kPastFirst);
    m_dimensionFormats[DimFmtNearNegA] = DetailDimensionFormat(color, height, -kNearDimension, kPastSecond);
    m_dimensionFormats[DimFmtNearNegB] = DetailDimensionFormat(color, height, -kNearDimension, kPastFirst);
    m_dimensionFormats[DimFmtMidB] = DetailDimensionFormat(color, height, kMiddleDimension, kPastFirst);
}

void CZyrDrawBase_SBC_Common::SetViewMode(ConnectionView mode)
{
    viewMode = mode;
    // A mode outside the range from Plan to Side selects all views. The test compares enumerator
    // values, so a new single view has to be placed between those two or it will count as all of
    // them.
    allViews = mode < ConnectionView::Plan || mode > ConnectionView::Side;
}

// Positions are distances along the line from its own origin and may be negative. The line's
// direction also decides whether the dimension measures upright or level.
void CZyrDrawBase_SBC_Common::DrawSpan(const ChainLine& line, double from, double to, int key)
{
    DrawDimension(line.At(from), line.At(to), line.vertical, key);
}

void CZyrDrawBase_SBC_Common::DrawPitches(const ChainLine& line, std::span<const double> positions, int key)
{
    // Starting at 1 pairs each position with the one before, so an empty or single list draws
    // nothing. {40, 110, 180} gives two spans of 70.
    for (std::size_t i = 1; i < positions.size(); ++i)
        DrawSpan(line, positions[i - 1], positions[i], key);
}

// The two edge spans come from start, end and edge, and the spans between come from the bolt
// positions. The chain closes only if the first bolt lies at start + edge and the last at end -
// edge, which isn't checked here. With 0, 150, an edge of 40 and bolts {40, 110} it reads 40, 70,
// 40.
void CZyrDrawBase_SBC_Common::DrawBoltChain(const ChainLine& line, double start, double end, double edge,
                                            std::span<const double> bolts, int key)
{
    DrawSpan(line, start, start + edge, key);
    DrawPitches(line, bolts, key);
    DrawSpan(line, end - edge, end, key);
}

void CZyrDrawBase_SBC_Common::DrawBoltChain(const ChainLine& line, double start, double end, double edge,
                                            std::span<const double> bolts, int key, int totalKey)
{
    DrawBoltChain(line, start, end, edge, bolts, key);
    // The total needs a format at another distance than key, or it would lie over the chain.
    DrawSpan(line, start, end, totalKey);
}

// The lines are given relative to base, and base is where they would stand before turning. They
// are shifted first and then turned about centre, so parts with different bases but one centre
// turn as one body. For a centre of (0, 0) and a base of (0, 17), an angle of 180 carries the base
// to (0, -17).
void CZyrDrawBase_SBC_Common::AddTurnedLines(int key, const T_ZYR_POINT& centre, const T_ZYR_POINT& base, double angle,
                                             T_ZYR_LINE_R_GROUP lines)
{
    for (T_ZYR_LINE_R& line : lines.items)
        line = {Rotated(line.p1 + base, angle, centre), Rotated(line.p2 + base, angle, centre)};
    AddUnit(key, std::move(lines));
}

// The points are relative to centre, which is both their origin and the pivot, so there is no
// separate base as in AddTurnedLines. Their order becomes the order of the outline's corners.
void CZyrDrawBase_SBC_Common::AddTurnedPolygon(int key, const T_ZYR_POINT& centre, double angle,
                                               std::initializer_list<T_ZYR_POINT> points)
{
    T_ZYR_POLYLINE_R outline;
    for (const T_ZYR_POINT& point : points)
        AddPointToPolyLine(outline, centre, point + centre, angle);
    AddPolygon(key, std::move(outline.points));
}

void CZyrDrawBase_SBC_Common::AddPointToPolyLine(T_ZYR_POLYLINE_R& polyline, const T_ZYR_POINT& centre,
                                                 const T_ZYR_POINT& point, double angle)
{
    polyline.points.Add(Rotated(point, angle, centre));
}
