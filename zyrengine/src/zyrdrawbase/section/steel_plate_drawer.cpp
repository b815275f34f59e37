// What the drawers of steel-plate concrete slabs and walls share.

#include "zyrdrawbase/section/steel_plate_drawer.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/shapes.h"

#include <algorithm>

namespace zyr {
namespace {

/// An outline from the origin up its right side, over the apex if it has one, and down the mirror image of that side.
CArray<T_ZYR_POINT> Symmetric(const CArray<T_ZYR_POINT>& rightSide, std::optional<T_ZYR_POINT> apex)
{
    // The origin opens the outline, and the loop at the end retraces the right side from its last
    // point to its first with x negated. A side that ends in (b/2, a) therefore continues at
    // (-b/2, a), and the outline closes from the last mirrored point back to the origin.
    CArray<T_ZYR_POINT> outline{T_ZYR_POINT{}};
    outline.Append(rightSide);
    if (apex)
        outline.Add(*apex);
    for (int i = rightSide.GetUpperBound(); i >= 0; --i)
        outline.Add({-rightSide[i].x, rightSide[i].y});
    return outline;
}

} // namespace

// One pair of studs stands midway between each two neighbouring ribs, half a stud spacing either
// side of that midpoint. Ribs at 1, 3 and 5 with a stud spacing of 0.4 give 1.8, 2.2, 3.8 and 4.2.
// The order from left to right matters, because AddSpacings picks a stud by its index.
std::array<double, 4> SteelPlateDrawer::Strip::PairedStuds() const
{
    const double leftPair = (LeftRib() + MiddleRib()) / 2;
    const double rightPair = (MiddleRib() + RightRib()) / 2;
    const double half = studSpacing / 2;
    return {leftPair - half, leftPair + half, rightPair - half, rightPair + half};
}

// The outline is local to the rib: x runs from the rib's line and y from the plate towards the tip
// at height a. The two numbers after it are the left and right ends of the tip, which the wall's
// tie shape needs. An unknown shape gives an empty outline, and AddRibs then draws nothing.
auto SteelPlateDrawer::RibOf(const CString& shape, const std::array<double, 6>& sizes) -> Rib
{
    const auto [a, b, c, d, e, f] = sizes;
    if (shape == L"H") {
        const Points side{{e / 2, 0}, {e / 2, f}, {c / 2, f}, {c / 2, a - d}, {b / 2, a - d}, {b / 2, a}};
        return {Symmetric(side, T_ZYR_POINT{0, a}), -b / 2, b / 2};
    }
    // The back of the web lies on the rib's line here, not its middle, so the tip runs from 0 to
    // b.
    if (shape == L"C")
        return {{{0, 0}, {e / 2, 0}, {e, 0}, {e, f}, {d, f}, {d, a - c}, {b, a - c}, {b, a}, {b / 2, a}, {0, a}}, 0, b};
    if (shape == L"T") {
        const Points side{{c / 2, 0}, {c / 2, a - c}, {b / 2, a - c}, {b / 2, a}};
        return {Symmetric(side, T_ZYR_POINT{0, a}), -b / 2, b / 2};
    }
    if (shape == L"L") {
        // The web is centred on the rib's line and the tip extends to the right only. With c = 10
        // and b = 90 the heel lies at -5 and the toe at 85.
        const double heel = -c / 2;
        const double toe = b + heel;
        return {{{0, 0}, {c / 2, 0}, {c / 2, a - d}, {toe, a - d}, {toe, a}, {b / 2 + heel, a}, {heel, a}, {heel, 0}},
                heel,
                toe};
    }
    return {};
}

CString SteelPlateDrawer::Get_Value4Text(double value)
{
    // 12 gives "12" and 12.5 gives "12.50"; the tolerance absorbs a rounding residue just above a
    // whole number.
    return Format(value - std::trunc(value) < 1e-8 ? L"%.0f" : L"%.2f", value);
}

auto SteelPlateDrawer::Stations(double y) const -> Points
{
    return {{0, y}, {m_strip.LeftRib(), y}, {m_strip.MiddleRib(), y}, {m_strip.RightRib(), y}, {m_strip.Width(), y}};
}

void SteelPlateDrawer::AddPlate(double bottom)
{
    Points outline = Stations(bottom);
    Points upperFace = Stations(bottom + m_strip.DrawnPlate());
    // Reversed, the upper row continues where the lower one ends; otherwise the outline would
    // cross itself.
    std::ranges::reverse(upperFace);
    outline.Append(upperFace);
    AddPolygon(m_nKeyConcreteThin, std::move(outline));
}

void SteelPlateDrawer::AddBreakMarks(double top)
{
    // With a rib spacing of 300 the size is 30: the edge line starts 60 below the picture's zero,
    // swings 30 to each side around mid-thickness and ends 60 above `top`.
    const double size = 0.1 * m_strip.ribSpacing;
    const double middle = m_strip.thickness / 2;
    for (const double x : {0.0, m_strip.Width()}) {
        const Points path{{x, -2 * size},     {x, m_strip.DrawnPlate()}, {x, middle - size / 2},
                          {x - size, middle}, {x + size, middle},        {x, middle + size / 2},
                          {x, top},           {x, top + 2 * size}};
        AddUnit(m_nKeyConcreteThin, LinesThrough(path));
    }
}

void SteelPlateDrawer::AddOnFace(Points outline, const PlateFace& face, double x)
{
    // A local height is measured from the face into the wall or slab, and the sign of `inward`
    // turns it up or down. On a face at 100 with an inward of -1, a point 20 high lands at 80.
    for (T_ZYR_POINT& point : outline)
        point = {x + point.x, face.y + face.inward * point.y};
    AddPolygon(m_nKeyBar1, std::move(outline));
}

void SteelPlateDrawer::AddRibs(const PlateFace& face)
{
    if (m_rib.outline.IsEmpty())
        return;
    for (const double x : {m_strip.MiddleRib(), m_strip.LeftRib(), m_strip.RightRib()})
        AddOnFace(m_rib.outline, face, x);
}

void SteelPlateDrawer::AddStud(const PlateFace& face, double x)
{
    const double shank = 0.01 * m_strip.ribSpacing; // its radius, and the thickness of the head
    const double head = 3 * shank;
    const double height = m_strip.studHeight;
    // The side climbs the shank, steps out below the head and ends at its top corner; with no
    // apex, the mirrored corner follows directly. A rib spacing of 300 gives a shank radius of 3
    // and a head 3 thick that reaches 9 from the axis.
    AddOnFace(Symmetric({{shank, 0}, {shank, height - shank}, {head, height - shank}, {head, height}}, std::nullopt),
              face, x);
}

void SteelPlateDrawer::AddStudPairs(const PlateFace& face)
{
    for (const double x : m_strip.PairedStuds())
        AddStud(face, x);
}

void SteelPlateDrawer::AddSize(const SizeRow& row, bool bValueText)
{
    // The label shows the size from the data, not the distance between the two points, because a
    // plate is drawn DrawnPlate() thick but labelled with its plateThickness.
    AddDimension(row.key, bValueText ? Get_Value4Text(row.size * Cng_UnitLen(m_nDimLenUnit)) : CString(row.symbol),
                 row.from, row.to);
}

void SteelPlateDrawer::AddSpacings(int key, double y, bool bValueText)
{
    // Index 2 is the left stud of the right-hand pair, so a length of one stud spacing from it
    // ends on the fourth stud.
    const double thirdStud = m_strip.PairedStuds()[2];
    AddSize(Level(L"Br", {m_strip.LeftRib(), y}, m_strip.ribSpacing, key), bValueText);
    AddSize(Level(L"B", {thirdStud, y}, m_strip.studSpacing, key), bValueText);
}

} // namespace zyr
