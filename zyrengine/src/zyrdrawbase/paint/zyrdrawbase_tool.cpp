// CZyrDrawBase_Tool: number texts, default looks, boxes and rounded corners.

#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include "base/mathfunc.h"

#include <algorithm>
#include <cmath>

namespace {

using Math = CZyrMathFunc;

constexpr double kSmallestNumber = 1e-7;

constexpr COLORREF kFallbackColor = 0x0000FF;
constexpr int kPaletteCount = 3;
constexpr int kPaletteSize = 10;
constexpr COLORREF kPalettes[kPaletteCount][kPaletteSize] = {
    {0x0000FF, 0xF0B000, 0xA03070, 0x008CFF, 0x00C850, 0x008C00, 0x0000BF, 0xC07000, 0x602000, 0xC828D2},
    {0xDCDDFF, 0xDDFFFF, 0xDEFFDD, 0xFFFFDD, 0xFFDDDD, 0xFEDDFF, 0xC3EBEB, 0xB9E9B8, 0xEAE9B8, 0xE9B8B8},
    {0x4647CD, 0x47CDC3, 0x48CD47, 0xCDCD47, 0xCD4747, 0xCD47CD, 0x32B7B7, 0x32B732, 0xB8B736, 0xB63232},
};

// Smaller numbers get more decimals: 1.25 gives 1.250, 12.5 gives 12.50 and 123 stays 123. The
// choice is made before rounding, so 9.9996 comes out as 10.000.
CString SignedText(double value)
{
    const double magnitude = std::abs(value);
    return zyr::Format(magnitude >= 100 ? L"%.0f" : magnitude >= 10 ? L"%.2f" : L"%.3f", value);
}

CArray<T_ZYR_POINT> WithoutBulges(CArray<T_ZYR_POINT> points)
{
    for (T_ZYR_POINT& point : points)
        point.z = 0;
    return points;
}

/// A vertex of an outline and the arc that rounds it.
struct Corner {
    T_ZYR_POINT vertex;
    T_ZYR_POINT toPrevious; ///< unit vectors along the two edges
    T_ZYR_POINT toNext;
    double angle = 0; ///< from the one to the other; positive where the outline turns clockwise
    double radius = 0;
    double tangent = 0; ///< from the vertex to either end of the arc

    // At a fixed angle the radius is proportional to the tangent, so both shrink by the same
    // factor: radius 20 with tangent 10, cut to 4, becomes radius 8. The test keeps a zero tangent
    // out of the division.
    void ShortenTangentTo(double length)
    {
        if (tangent != 0)
            radius *= length / tangent;
        tangent = length;
    }
};

Corner MakeCorner(const T_ZYR_POINT& previous, const T_ZYR_POINT& vertex, const T_ZYR_POINT& next, double radius)
{
    Corner corner{vertex};
    if (!Math::mathNormalize2D(previous - vertex, corner.toPrevious) ||
        !Math::mathNormalize2D(next - vertex, corner.toNext))
        return corner;

    corner.angle = Math::mathCrossAngle2DSign(corner.toPrevious, corner.toNext);
    const double opening = std::abs(corner.angle);
    // Openings near 0 and 180 degrees are left sharp: the first would divide by a value near 0,
    // and the second is a straight run with nothing to round.
    if (opening >= Math::Get_NormalZero() && 180 - opening >= Math::Get_NormalZero()) {
        corner.radius = radius;
        // Radius 10 in a right angle gives tangent 10, since the tangent of 45 degrees is 1; in an
        // opening of 60 degrees it gives about 17.3.
        corner.tangent = radius / std::tan(zyr_math_lib::radian(opening / 2));
    }
    return corner;
}

/// Shortens two tangents alike until they meet on their common edge; one that is used up leaves the edge to the other.
void ShareEdge(Corner& first, Corner& second)
{
    const double edge = Math::mathLength(first.vertex, second.vertex);
    // Tangents 8 and 6 on an edge of 10 overlap by 4, so each gives up 2 and they become 6 and 4.
    // With 14 and 2 the clamps give 10 and 0.
    const double halfExcess = (first.tangent + second.tangent - edge) * 0.5;
    if (halfExcess > 0) {
        first.ShortenTangentTo(std::clamp(first.tangent - halfExcess, 0.0, edge));
        second.ShortenTangentTo(std::clamp(second.tangent - halfExcess, 0.0, edge));
    }
}

void AddCorner(const Corner& corner, CArray<T_ZYR_POINT>& points)
{
    if (corner.radius == 0 || corner.tangent == 0) {
        points.Add(corner.vertex);
        return;
    }
    const T_ZYR_POINT start = corner.vertex + corner.tangent * corner.toPrevious;
    const T_ZYR_POINT end = corner.vertex + corner.tangent * corner.toNext;
    const double bulge = Math::GetBulge(start, end, corner.radius, true);
    // The bulge sits on the first point of the arc and holds for the stretch to the next one. Its
    // sign follows the turn of the outline.
    points.Add({start.x, start.y, corner.angle > 0 ? -bulge : bulge});
    points.Add({end.x, end.y});
}

} // namespace

CString CZyrDrawBase_Tool::FormatNum(double value, bool zeroAsNumber, bool trimZeros)
{
    const bool isZero = std::abs(value) < kSmallestNumber;
    if (isZero && !zeroAsNumber)
        return L"-";
    // Passing a plain 0 keeps a tiny negative value from being written as -0.000.
    CString text = SignedText(isZero ? 0.0 : value);
    if (trimZeros)
        RemoveZeroUnderDecimalPoint(text);
    return text;
}

void CZyrDrawBase_Tool::RemoveZeroUnderDecimalPoint(CString& text)
{
    const int point = text.Find(L'.');
    if (point < 0)
        return;
    int last = text.GetLength() - 1;
    // Stops at the last digit from 1 to 9, so 1.250 becomes 1.25. When it gets back to the point,
    // the point goes too: 12.00 becomes 12.
    while (last > point && (text[last] < L'1' || text[last] > L'9'))
        --last;
    text = text.Left(last > point ? last + 1 : point);
}

double CZyrDrawBase_Tool::AbsMax(double a, double b)
{
    // Compares magnitudes but returns the value with its sign: -5 and 3 give -5. On a tie the
    // second one is returned.
    return std::abs(a) > std::abs(b) ? a : b;
}

double CZyrDrawBase_Tool::AbsMin(double a, double b)
{
    return std::abs(a) < std::abs(b) ? a : b;
}

COLORREF CZyrDrawBase_Tool::Get_DefaultColor(int index, int palette)
{
    // The index wraps round, so 13 takes slot 3. The remainder keeps the sign of the index, so -3
    // stays negative and gets the fallback colour.
    const int slot = index % kPaletteSize;
    return slot >= 0 && palette >= 0 && palette < kPaletteCount ? kPalettes[palette][slot] : kFallbackColor;
}

ZYR_POINT_TYPE CZyrDrawBase_Tool::Get_DefaultMarkType(int index)
{
    constexpr int kMarkCount = static_cast<int>(ZYR_POINT_TYPE::FlatRectangle);
    // Results run from 1 to the value of FlatRectangle and then start again at 1; a negative index
    // counts as 0. This relies on the marks being numbered without gaps.
    return static_cast<ZYR_POINT_TYPE>(std::max(index, 0) % kMarkCount + 1);
}

void CZyrDrawBase_Tool::GetBoundary(const T_ZYR_POLYLINE_R& outline, double& maxX, double& minX, double& maxY,
                                    double& minY)
{
    const T_ZYR_POINT first = outline.points.IsEmpty() ? T_ZYR_POINT() : outline.points[0];
    maxX = minX = first.x;
    maxY = minY = first.y;
    for (const T_ZYR_POINT& point : outline.points) {
        maxX = std::max(maxX, point.x);
        minX = std::min(minX, point.x);
        maxY = std::max(maxY, point.y);
        minY = std::min(minY, point.y);
    }
}

void CZyrDrawBase_Tool::GetBoundary(const T_ZYR_POLYGON_R_GROUP& outlines, double& maxX, double& minX, double& maxY,
                                    double& minY)
{
    // Each outline adds two opposite corners of its box, and the box around these corners is that
    // of the group. The output values serve as scratch space until the last call.
    T_ZYR_POLYLINE_R corners;
    for (const T_ZYR_POLYLINE_R& outline : outlines.items) {
        GetBoundary(outline, maxX, minX, maxY, minY);
        corners.points.Add({minX, minY});
        corners.points.Add({maxX, maxY});
    }
    GetBoundary(corners, maxX, minX, maxY, minY);
}

bool CZyrDrawBase_Tool::Cng_PolyData(const T_ZYR_POLYLINE_R& outline, CArray<PVL_3dp>& points)
{
    points = WithoutBulges(outline.points);
    return !points.IsEmpty();
}

bool CZyrDrawBase_Tool::Cng_PolyData(const CArray<PVL_3dp>& points, T_ZYR_POLYLINE_R& outline)
{
    outline.points = WithoutBulges(points);
    return !outline.points.IsEmpty();
}

bool CZyrDrawBase_Tool::TransferRoundPolyLine(const T_ZYR_POLYLINE_R& outline, const CArray<double>& radii,
                                              T_ZYR_POLYLINE_R& result)
{
    const CArray<T_ZYR_POINT>& vertices = outline.points;
    const int count = vertices.GetSize();
    if (count < 3) {
        result = {};
        return false;
    }

    CArray<Corner> corners;
    // The outline is closed, so the first vertex follows the last. Adding count keeps the index
    // from going below 0, and a vertex without a radius of its own stays sharp.
    for (int i = 0; i < count; ++i)
        corners.Add(MakeCorner(vertices[(i + count - 1) % count], vertices[i], vertices[(i + 1) % count],
                               radii.IsValidIndex(i) ? radii[i] : 0.0));
    // Tangents shrink here and do not grow, so an edge settled earlier still fits after a
    // neighbouring edge has been shared out.
    for (int i = 0; i < count; ++i)
        ShareEdge(corners[i], corners[(i + 1) % count]);

    // Cleared only now, when the corners hold copies of the vertices, so result may be the same
    // object as outline.
    result = {};
    for (const Corner& corner : corners)
        AddCorner(corner, result.points);
    return true;
}
