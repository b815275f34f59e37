// The gravel motif: six stones and their sand on a square tile.

#include "zyrdrawbase/paint/clip_box.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>

namespace {

/// Side of the tile in motif units. The motif has y down the page and is a little larger than its tile.
constexpr double kTileSide = 20.0;

// clang-format off
constexpr CPoint kStone1[] = {{-1, -11}, {0, -11}, {1, -10}, {1, -9}, {0, -8}, {-2, -7}, {-3, -6}, {-4, -4}, {-6, -3},
                              {-8, -4}, {-9, -5}, {-9, -7}, {-7, -9}};
constexpr CPoint kStone2[] = {{3, -9}, {5, -9}, {7, -8}, {8, -7}, {8, -5}, {7, -3}, {5, 0}, {3, 1}, {1, 1}, {-1, 0},
                              {-3, -4}, {-3, -6}, {-2, -7}, {0, -8}};
constexpr CPoint kStone3[] = {{9, -6}, {11, -5}, {12, -3}, {12, -2}, {10, 0}, {9, 0}, {7, -2}, {8, -5}};
constexpr CPoint kStone4[] = {{-6, -3}, {-5, -3}, {-3, -2}, {-2, -1}, {-1, 1}, {0, 2}, {2, 3}, {3, 4}, {3, 5}, {2, 6},
                              {0, 7}, {-1, 7}, {-4, 6}, {-7, 4}, {-9, 2}, {-9, 0}, {-8, -2}};
constexpr CPoint kStone5[] = {{-9, 4}, {-8, 4}, {-6, 5}, {-4, 7}, {-3, 9}, {-4, 10}, {-6, 10}, {-9, 9}, {-10, 7},
                              {-10, 5}};
constexpr CPoint kStone6[] = {{7, -1}, {9, 0}, {10, 2}, {9, 5}, {9, 6}, {11, 10}, {10, 12}, {8, 12}, {5, 11}, {3, 10},
                              {2, 8}, {2, 7}, {3, 5}, {4, 3}, {5, 0}};

// Grains share the origin of the stones, so both must be scaled with the same factors to stay in
// place relative to each other.
constexpr CPoint kSand[] = {
    {-1, -10}, {5, -10}, {9, -9}, {-4, -8}, {-2, -8}, {4, -8}, {-7, -7}, {0, -7}, {-5, -6},
    {-7, -5}, {5, -5}, {7, -5}, {9, -5}, {-6, -4}, {-2, -4}, {2, -4}, {-9, -3}, {-1, -2},
    {1, -2}, {5, -2}, {8, -2}, {-10, -1}, {-8, -1}, {-3, 0}, {1, 0}, {3, 0}, {-6, 1},
    {7, 1}, {-7, 3}, {-1, 3}, {-5, 4}, {2, 4}, {5, 4}, {-9, 5}, {-3, 5}, {1, 5},
    {8, 5}, {-1, 6}, {-9, 7}, {3, 7}, {-5, 8}, {5, 8}, {9, 8}, {-7, 9}, {7, 9}};
// clang-format on

constexpr std::span<const CPoint> kStones[] = {kStone1, kStone2, kStone3, kStone4, kStone5, kStone6};

/// Of points that fall together, the last one stays.
CArray<CPoint> Scaled(std::span<const CPoint> motif, double scaleX, double scaleY)
{
    CArray<CPoint> points;
    // Walking backwards makes the search below keep the last of several equal points. At a size of
    // 10 the scale is 0.5, and the corners {3, 4} and {3, 5} of the fourth stone both fall on {1,
    // 2}; the later one stays.
    for (auto source = motif.rbegin(); source != motif.rend(); ++source) {
        const CPoint point(zyr::Truncate(source->x * scaleX), zyr::Truncate(source->y * scaleY));
        if (std::ranges::find(points, point) == points.end())
            points.Add(point);
    }
    // Restores the order of the motif, which the outline of a stone depends on.
    std::ranges::reverse(points);
    return points;
}

} // namespace

// Fills both lists anew, relative to the centre of the motif, so the caller has to shift them to
// each place. The extent is relative in the same way.
void CZyrDrawBase_DrawFunc::GetGravelData(int sizeX, int sizeY, CArray<T_ZYR_POLYLINE>& stones, CArray<CPoint>& sand,
                                          int& maxX, int& minX, int& maxY, int& minY) const
{
    const double scaleX = sizeX / kTileSide;
    // The motif has y down the page, while device y runs up the page in a metafile, hence the
    // negative divisor there.
    const double scaleY = sizeY / (m_bIsEMF ? -kTileSide : kTileSide);

    zyr::ClipBox extent;
    stones.RemoveAll();
    for (const auto stone : kStones) {
        stones.Add({Scaled(stone, scaleX, scaleY)});
        extent.Include(stones.GetLast().points);
    }
    sand = Scaled(kSand, scaleX, scaleY);
    // The extent covers the sand too, even for a caller that goes on to discard the grains. As the
    // motif spans 22 by 23 units, it is larger than the requested size.
    extent.Include(sand);

    maxX = zyr::Saturate(extent.maxX);
    minX = zyr::Saturate(extent.minX);
    maxY = zyr::Saturate(extent.maxY);
    minY = zyr::Saturate(extent.minY);
}
