// Boring logs: the symbols of the soils. Their sizes are canvas units, so no depth scale changes their density.

#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include "zyrdrawbase/members/foundation/boring_layout.h"

using namespace zyr;
using namespace zyr::boring;

namespace {

constexpr double kStroke = 3;
constexpr double kGrainRadius = 2;

/// The positions from `first` on that lie short of `limit`.
std::vector<double> Offsets(double first, double step, double limit)
{
    // Bounds the work when a layer is very tall at this fixed spacing. Offsets(5, 10, 30) gives 5,
    // 15 and 25; a limit at or below `first` gives none, so a very thin layer stays without
    // grains.
    constexpr std::size_t kMost = 2'000;
    std::vector<double> offsets;
    for (double offset = first; offset < limit && offsets.size() < kMost; offset += step)
        offsets.push_back(offset);
    return offsets;
}

} // namespace

void CZyrDrawBase_SoilColumnDraw::GetSymbolFormat(BoringSoil soil, int* key)
{
    // Indexed by the value of BoringSoil, so its order must follow that enumeration. Several soils
    // share a symbol: 6 to 9 are all Sand.
    constexpr DrawKey kKeys[] = {Topsoil, Backfill, Loam,        Silt,   Clay,      SandySoil, Sand,      Sand,
                                 Sand,    Sand,     SandyGravel, Gravel, PlainSoil, PlainSoil, PlainSoil, PlainSoil};
    const int index = static_cast<int>(soil);
    // A soil outside the table leaves `*key` untouched; the caller must have set it.
    if (index >= 0 && index < std::ssize(kKeys))
        *key = kKeys[index];
}

void CZyrDrawBase_SoilColumnDraw::DrawSoilSymbol(const T_ZYR_POINT& corner, double width, double height, int key)
{
    constexpr double kGap = 2;
    const auto drawGrains = [&](double first, double step, DrawKey grainKey) {
        for (const double x : Offsets(first, step, width)) {
            for (const double y : Offsets(first, step, height))
                DrawCirc(corner + T_ZYR_POINT{x, y}, kGrainRadius, grainKey);
        }
    };
    // The second grid is shifted by half a step both ways, which sets its grains in the middle of
    // the first grid's squares.
    const auto drawStaggeredGrains = [&](DrawKey grainKey) {
        drawGrains(5, 10, grainKey);
        drawGrains(10, 10, grainKey);
    };

    // A key without a case here adds no lines or grains.
    switch (key) {
    case Topsoil:
        DrawLine(corner, width, height, key);
        return DrawLine({corner.x + width, corner.y}, -width, height, key);
    case Backfill:
        // One diagonal crossed by a pair: the pair starts and ends `kGap` to either side of the
        // other diagonal.
        DrawLine(corner, width, height, key);
        DrawLine({corner.x + width - kGap, corner.y}, kGap - width, height - kGap, key);
        return DrawLine({corner.x + width, corner.y + kGap}, kGap - width, height - kGap, key);
    case Loam:
        return DrawLoam(corner, width, height);
    case Silt:
        return DrawSilt(corner, width, height);
    case SandySoil:
        return drawGrains(5, 7, SandySoilDot);
    case Sand:
        return drawStaggeredGrains(SandDot);
    case SandyGravel:
        return drawGrains(5, 7, SandyGravel);
    case Gravel:
        return drawStaggeredGrains(Gravel);
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawLoam(const T_ZYR_POINT& corner, double width, double height)
{
    bool rises = true;
    // Strokes slant one way in one column and the other way in the next. The reduced limits keep
    // them inside: at a width of 20 they start at 3, 9 and 15, and the last ends at 18.
    for (const double x : Offsets(kStroke, 2 * kStroke, width - kStroke)) {
        for (const double y : Offsets(kStroke, 2 * kStroke, height - kStroke))
            DrawLine(corner + T_ZYR_POINT{x, rises ? y + kStroke : y}, kStroke, rises ? -kStroke : kStroke, Loam);
        rises = !rises;
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawSilt(const T_ZYR_POINT& corner, double width, double height)
{
    for (const double x : Offsets(kStroke, 2 * kStroke, width - kStroke)) {
        // The dashes are level, so unlike the loam strokes they need no margin at the bottom.
        for (const double y : Offsets(kStroke, kStroke, height))
            DrawLine(corner + T_ZYR_POINT{x, y}, kStroke, 0, Silt);
    }
}
