// Cuts a polygon with holes into pieces without holes.
#include "base/polymaker.h"

#include "base/mathfunc.h"

#include <clipper.hpp>

#include <algorithm>
#include <numeric>

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using Polygon = CPolyMaker::Polygon;

/// Clipper computes in integers. Every vertex is scaled to below 2 to this power.
constexpr int kGridBits = 40;
/// A distance from the origin of the grid that no vertex reaches.
constexpr double kReach = 2.0 * (1LL << kGridBits);

/// An outline followed by its holes.
using Region = Paths;
using Regions = std::vector<Region>;

/// The largest magnitude of any coordinate; infinite when one is not finite.
double ExtentOf(const Polygon& polygon)
{
    double extent = 0.0;
    for (const PVL_3dp& vertex : polygon) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y))
            return HUGE_VAL;
        extent = std::max({extent, std::abs(vertex.x), std::abs(vertex.y)});
    }
    return extent;
}

/// Counter-clockwise, so that overlapping polygons add up instead of cancelling.
Path ToPath(const Polygon& polygon, double scale)
{
    Path path;
    for (const PVL_3dp& vertex : polygon)
        path.emplace_back(std::llround(vertex.x * scale), std::llround(vertex.y * scale));
    if (!ClipperLib::Orientation(path))
        ClipperLib::ReversePath(path);
    return path;
}

Polygon ToPolygon(const Path& path, double scale)
{
    Polygon polygon;
    for (const IntPoint& vertex : path)
        polygon.Add({static_cast<double>(vertex.X) / scale, static_cast<double>(vertex.Y) / scale});
    return polygon;
}

void AppendClipped(const Region& subject, ClipperLib::ClipType operation, const Paths& clip, Regions& results)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(operation, tree, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);

    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        Region& region = results.emplace_back(1, node->Contour);
        for (const ClipperLib::PolyNode* hole : node->Childs)
            region.push_back(hole->Contour);
    }
}

/// Appends what lies on either side of a line, which is given in grid units.
void AppendHalves(const Region& region, const PVL_Line3d& line, Regions& results)
{
    PVL_3dp along;
    const bool hasDirection = CZyrMathFunc::mathNormalize2D(line.end - line.start, along);
    const PVL_3dp left{-along.y, along.x};
    const double offset = zyr::Dot(line.start, left);
    if (!hasDirection || !(std::abs(offset) < kReach)) {
        results.push_back(region);
        return;
    }

    const PVL_3dp foot = left * offset;
    const PVL_3dp far = left * kReach;
    const PVL_3dp span = along * kReach;
    const Paths leftSide{ToPath({foot - span, foot + span, far + span, far - span}, 1.0)};
    AppendClipped(region, ClipperLib::ctDifference, leftSide, results);
    AppendClipped(region, ClipperLib::ctIntersection, leftSide, results);
}

Regions Slice(const Regions& regions, const PVL_Line3d& line)
{
    Regions pieces;
    for (const Region& region : regions)
        AppendHalves(region, line, pieces);
    return pieces;
}

/// Appends the outlines that remain when level cuts have opened every hole of the region.
void AppendOpened(Region region, Paths& outlines)
{
    for (; region.size() > 1; region.pop_back()) {
        const auto [bottom, top] = std::ranges::minmax(region.back(), {}, &IntPoint::Y);
        // A hole with no grid line strictly inside it cannot be cut, nor seen.
        if (top.Y - bottom.Y < 2)
            continue;
        const auto middle = static_cast<double>(std::midpoint(bottom.Y, top.Y));
        for (const Region& half : Slice({region}, {{0.0, middle}, {1.0, middle}}))
            AppendOpened(half, outlines);
        return;
    }
    outlines.push_back(std::move(region.front()));
}

} // namespace

bool CPolyMaker::MakeSlicedPolygons()
{
    m_pieces.RemoveAll();
    double extent = ExtentOf(m_outline);
    for (const Polygon& hole : m_holes)
        extent = std::max(extent, ExtentOf(hole));
    if (!std::isfinite(extent) || extent < CZyrMathFunc::Get_NormalZero())
        return false;

    // A power of two, so that whole-number coordinates come back unchanged.
    const double scale = std::ldexp(1.0, kGridBits - 1 - std::ilogb(extent));
    Paths holes;
    for (const Polygon& hole : m_holes)
        holes.push_back(ToPath(hole, scale));
    Regions regions;
    AppendClipped({ToPath(m_outline, scale)}, ClipperLib::ctDifference, holes, regions);
    for (const PVL_Line3d& line : m_slicingLines)
        regions = Slice(regions, {line.start * scale, line.end * scale});

    Paths outlines;
    for (Region& region : regions)
        AppendOpened(std::move(region), outlines);
    for (const Path& outline : outlines)
        m_pieces.Add(ToPolygon(outline, scale));
    return !m_pieces.IsEmpty();
}
