// What the section drawer and the general-section drawers share: fitting with room, dimension styles and size rows.

#include "zyrdrawbase/section/section_drawer.h"

#include "zyrdrawbase/frame/dimension_style.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/records/section_option.h"

namespace zyr {

namespace {

constexpr int kMetafileOutput = 1;
// The one level without detail dimensions; FitSection then uses its own fixed room instead of the
// caller's.
constexpr int kOverallDimensionsOnly = 2;

} // namespace

bool SectionDrawer::IsDimMark(int style)
{
    return DimensionStyle(style).HasSymbols();
}

bool SectionDrawer::HasDotEnds() const
{
    return DimensionStyle(m_nDrawKind).HasDots();
}

bool SectionDrawer::HasDetailDimensions() const
{
    return m_nDimLevel != kOverallDimensionsOnly;
}

void SectionDrawer::ApplyOption(const ZYRDRAW_SECT_OPTION& option)
{
    Set_Canvas({.canvas = option.rcCanvas,
                .metafile = option.nOutputType == kMetafileOutput,
                .axisMode = option.nAxisMode,
                .axisStyle = option.nDimExtMode,
                .dimLevel = option.nDimLayout,
                .drawKind = option.nDimStyle,
                .textHeight = option.nTextHeight,
                .rebarPosiMode = option.nRebarPosiMode,
                .barMarkSize = option.nBarMarkSize,
                .penWidth = option.nLineWidth,
                .markSize = option.nChkPointSize,
                .lenUnit = option.nDataUnit,
                .dimLenUnit = option.nDimUnit,
                .lenUnit2 = option.nStripUnit,
                .areaRatio = option.dCanvasRatio,
                .axisLabel = option.strLabel,
                .textAnchor = option.nLabelAnchor});
    // Roles count from 1 and the colours from 0, so role 1 takes crColor[0]. The array needs an
    // entry for each role up to Mark, and a role added after Mark would not be set here.
    for (int role = 1; role <= static_cast<int>(CanvasRole::Mark); ++role)
        SetCanvasColor(CanvasRole{role}, option.crColor[role - 1]);
}

bool SectionDrawer::FitSpan(const Span& span, bool bDim, const Room& room)
{
    // Without dimensions the caller's room is ignored and a default one is used. The names are
    // bound by position, so they must keep the order of Room's members.
    const auto [left, bottom, right, top] = bDim ? room : Room{};
    return CalcCanvasRange(span.width, span.height, span.fromLeft, span.fromBottom, left, bottom, right, top, bDim);
}

bool SectionDrawer::FitSection(const ZYRDRAW_SECT_OPTION& option, Span span, const std::optional<Room>& detailRoom)
{
    // The fixed size replaces the section's own, and the offsets grow by half the difference to
    // keep the section centred. A width of 200 in a fixed 300 with fromLeft 100 gives 150. For a
    // section larger than the fixed size the offsets shrink instead.
    if (option.bFixedSize) {
        span = {option.dFixedWidth, option.dFixedHeight, span.fromLeft + (option.dFixedWidth - span.width) / 2,
                span.fromBottom + (option.dFixedHeight - span.height) / 2};
    }
    // Detail dimensions need a room from the caller. Without one this returns false before
    // anything is fitted, and the test also guards the dereference.
    if (option.bDrawDim && HasDetailDimensions())
        return detailRoom && FitSpan(span, true, *detailRoom);
    // More room goes to the left and the bottom, where WidthOf and HeightOf place the overall
    // sizes. It takes effect only if dimensions are drawn.
    return FitSpan(span, option.bDrawDim, {3.5, 3.5, 1, 1});
}

auto SectionDrawer::Level(const wchar_t* symbol, const T_ZYR_POINT& from, double size, int key, bool drawn) -> SizeRow
{
    // The end point follows the sign of the size: from x = 10, a size of -4 ends at 6, and the row
    // keeps -4 as its figure.
    return {symbol, from, {from.x + size, from.y}, size, key, drawn};
}

auto SectionDrawer::Upright(const wchar_t* symbol, const T_ZYR_POINT& from, double size, int key, bool drawn) -> SizeRow
{
    return {symbol, from, {from.x, from.y + size}, size, key, drawn};
}

auto SectionDrawer::LevelAbout(const wchar_t* symbol, const T_ZYR_POINT& mid, double size, int key, bool drawn)
    -> SizeRow
{
    // The point is the middle of the row: x = 100 and size 40 span 80 to 120.
    return Level(symbol, {mid.x - size / 2, mid.y}, size, key, drawn);
}

auto SectionDrawer::UprightAbout(const wchar_t* symbol, const T_ZYR_POINT& mid, double size, int key) -> SizeRow
{
    return Upright(symbol, {mid.x, mid.y - size / 2}, size, key);
}

auto SectionDrawer::WidthOf(const ZYR_GSEC_BOX& box, int key, bool drawn) -> SizeRow
{
    // The width is measured along the lower edge of the box, from left to right.
    return {L"B", {box.minX, box.minY}, {box.maxX, box.minY}, box.Width(), key, drawn};
}

auto SectionDrawer::HeightOf(const ZYR_GSEC_BOX& box, int key) -> SizeRow
{
    // The height is measured along the left edge of the box, upwards.
    return {L"H", {box.minX, box.minY}, {box.minX, box.maxY}, box.Height(), key};
}

void SectionDrawer::AddSizes(std::initializer_list<SizeRow> rows, const wchar_t* figureFormat)
{
    // The factor converts only the printed figure; the end points stay in the section's units.
    // With a factor of 0.1, a size of 500 is labelled 50.
    const double factor = Cng_UnitLen(m_nDimLenUnit);
    for (const SizeRow& row : rows) {
        // A row that is not drawn is passed over, so callers can list optional sizes
        // unconditionally.
        if (row.drawn)
            AddDimension(row.key, IsDimMark() ? CString(row.symbol) : Format(figureFormat, row.size * factor), row.from,
                         row.to);
    }
}

T_ZYR_DRAW_FORMAT SectionDrawer::UnfilledFormat(COLORREF line, COLORREF fill, int width, int style) const
{
    return Pens{static_cast<double>(m_nTextHeight), EndMark::Open}.Unfilled(line, fill, style, width);
}

T_ZYR_DRAW_FORMAT SectionDrawer::FilledFormat(COLORREF line, COLORREF fill, int width, int style) const
{
    T_ZYR_DRAW_FORMAT format = UnfilledFormat(line, fill, width, style);
    // Only this flag sets the result apart from UnfilledFormat, which already carries the fill
    // colour.
    format.isFill = true;
    return format;
}

T_ZYR_DIMENSION_FORMAT SectionDrawer::StyledDimensionFormat() const
{
    T_ZYR_DIMENSION_FORMAT format =
        DimensionStyle(m_nDrawKind).Format(CanvasColor(CanvasRole::Line), m_nTextHeight, m_painter.Is_EMF());
    // Set after the style has built the format, so this font holds for each dimension style.
    format.fontName = kDimensionFont;
    return format;
}

double SectionDrawer::ExtensionGap() const
{
    return DimensionStyle(m_nDrawKind).ExtensionGap(m_nAxisStyle);
}

bool SectionDrawer::ConvertToCalcBase_PolyData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& polyline)
{
    // Replaces the points of the polyline and leaves its other members alone. The result is true
    // even for a polygon without vertices.
    polyline.points = PointsOf(polygon.arVertex);
    return true;
}

} // namespace zyr
