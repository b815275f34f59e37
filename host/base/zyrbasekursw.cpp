// Lays out the vertical bars in the plan section of a shear wall.
#include "base/zyrbasekursw.h"

#include "framework/convert.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kTolerance = 1e-7;
constexpr int kMaxColumns = 10'000;
/// A wall is shown whole up to this many thicknesses of length.
constexpr double kMaxFullViewSlenderness = 10.0;
/// The partial view shows up to five web columns, so it would save nothing on a wall with no more than this.
constexpr int kMaxFullViewWebColumns = 6;

/// The centre of a bar in the upper right corner of the horizontal bars; none when there is no room or no spacing.
std::optional<T_ZYR_POINT> CornerCenter(const ZYRBASE_KURSW_INP& wall, const ZYRBASE_KURSW_BAR& bar)
{
    const double extraEndCover = std::abs(wall.endDepth) > kTolerance ? wall.endDepth - wall.faceDepth : 0.0;
    const double inset = wall.cover + wall.horizontalBar.diameter + bar.diameter / 2.0;
    const T_ZYR_POINT center{wall.length / 2.0 - inset - extraEndCover, wall.thickness / 2.0 - inset};
    if (center.x > 0.0 && center.y > 0.0 && bar.spacing > 0.0 && std::isfinite(center.x + center.y + bar.spacing))
        return center;
    return std::nullopt;
}

int CheckedColumnCount(double count)
{
    if (count > kMaxColumns)
        throw CInvalidArgException("the bar spacing is too small for the wall");
    return zyr::Truncate(count);
}

/// The fewest gaps, none wider than the spacing, that span a length.
int GapCount(double length, double spacing)
{
    return std::max(CheckedColumnCount(std::ceil(length / spacing - kTolerance)), 1);
}

/// Adds the mirror images of columns that ascend toward the centre.
void MirrorColumns(CArray<double>& xs)
{
    for (int i = xs.GetUpperBound(); i >= 0; --i) {
        if (xs[i] < -kTolerance)
            xs.Add(-xs[i]);
    }
}

CArray<T_ZYR_POINT> PairsAt(const CArray<double>& xs, double curtainY)
{
    CArray<T_ZYR_POINT> centers;
    for (const double x : xs)
        centers.Append({{x, curtainY}, {x, -curtainY}});
    return centers;
}

void PlaceEndBars(const ZYRBASE_KURSW_BAR& bar, const T_ZYR_POINT& corner, ZYRBASE_KURSW_RES& result)
{
    const double fitting = std::floor((corner.x - bar.diameter / 2.0 - kTolerance) / bar.spacing) + 1.0;
    const int columns = CheckedColumnCount(std::min<double>(std::max(bar.count / 2, 1), fitting));
    if (bar.count < 1 || columns < 1)
        return;

    for (int column = 0; column < columns; ++column)
        result.endBarXs.Add(-corner.x + column * bar.spacing);
    result.leftZoneX = std::min(result.endBarXs.GetLast() + bar.spacing / 2.0, 0.0);
    result.rightZoneX = -result.leftZoneX;
    MirrorColumns(result.endBarXs);
    if (bar.count > 1)
        result.endBars = PairsAt(result.endBarXs, corner.y);
    if (bar.count % 2 == 1)
        result.endBars.Append({{-corner.x, 0.0}, {corner.x, 0.0}});
}

/// The columns strictly between two that stand `span` apart.
CArray<double> CenteredColumns(double span, double spacing)
{
    const int columns = GapCount(span, spacing) - 1;
    CArray<double> xs;
    for (int column = 0; column < columns; ++column)
        xs.Add((column - (columns - 1) / 2.0) * spacing);
    return xs;
}

/// Full spacings from both ends; the two or three gaps at mid-wall share the rest, so that none is a sliver.
CArray<double> CornerToCornerColumns(double span, double spacing)
{
    const int gaps = GapCount(span, spacing);
    const int fullGapsPerSide = std::max(gaps / 2 - 1, 0);
    const int middleGaps = gaps - 2 * fullGapsPerSide;
    const double middleSpan = span - 2 * fullGapsPerSide * spacing;
    CArray<double> xs;
    for (int column = 0; column <= fullGapsPerSide; ++column)
        xs.Add(-span / 2.0 + column * spacing);
    if (middleGaps > 1)
        xs.Add(middleSpan / middleGaps - middleSpan / 2.0);
    MirrorColumns(xs);
    return xs;
}

void PlaceWebBars(const ZYRBASE_KURSW_BAR& bar, const T_ZYR_POINT& corner, ZYRBASE_KURSW_RES& result)
{
    const CArray<double>& zones = result.endBarXs;
    result.webBarXs = zones.IsEmpty() ? CornerToCornerColumns(2.0 * corner.x, bar.spacing)
                                      : CenteredColumns(2.0 * zones[zones.GetSize() / 2], bar.spacing);
    result.webBars = PairsAt(result.webBarXs, corner.y);
}

} // namespace

void CZyrBaseKURSW::GET_BAR_POS(const ZYRBASE_KURSW_INP& wall, ZYRBASE_KURSW_RES& result)
{
    result = {};
    if (const auto corner = CornerCenter(wall, wall.endBar))
        PlaceEndBars(wall.endBar, *corner, result);
    if (const auto corner = CornerCenter(wall, wall.webBar))
        PlaceWebBars(wall.webBar, *corner, result);

    const bool hasFewWebColumns = !result.webBarXs.IsEmpty() && result.webBarXs.GetSize() <= kMaxFullViewWebColumns;
    result.isFullSection =
        wall.forceFullSection || wall.length <= kMaxFullViewSlenderness * wall.thickness || hasFewWebColumns;
}
