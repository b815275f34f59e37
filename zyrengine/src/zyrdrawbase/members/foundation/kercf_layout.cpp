// The sizes that the views of a footing under a row of columns share.

#include "zyrdrawbase/members/foundation/kercf_layout.h"

#include <algorithm>

namespace zyr::kercf {

// A circle takes both sides from its width, which thus acts as the diameter, and its depth is not
// read. A shape outside the two cases gives 0 by 0.
ColumnSize GetColumnSize(const ZYRDRAW_KERCF_COLM& column)
{
    switch (column.shape) {
    case KercfColumnShape::Rectangle:
        return {column.width, column.depth};
    case KercfColumnShape::Circle:
        return {column.width, column.width};
    }
    return {};
}

double GetColmSizeMax(const ZYRDRAW_KERCF_COLM& column)
{
    const auto [width, depth] = GetColumnSize(column);
    return std::max(width, depth);
}

double GetColmSizeMin(const ZYRDRAW_KERCF_COLM& column)
{
    const auto [width, depth] = GetColumnSize(column);
    return std::min(width, depth);
}

double GetColmSizeMax(const ZYRDRAW_KERCF& footing)
{
    double size = 0;
    for (const ZYRDRAW_KERCF_COLM& column : footing.columns)
        size = std::max(size, GetColmSizeMax(column));
    return size;
}

double GetColmSizeMin(const ZYRDRAW_KERCF& footing)
{
    // Starting from 0 would pin the minimum at 0, so the first column seeds it; an empty row skips
    // that access and gives 0.
    double size = footing.columns.IsEmpty() ? 0 : GetColmSizeMin(footing.columns[0]);
    for (const ZYRDRAW_KERCF_COLM& column : footing.columns)
        size = std::min(size, GetColmSizeMin(column));
    return size;
}

double GetColmSizeMaxY(const ZYRDRAW_KERCF& footing)
{
    double size = 0;
    for (const ZYRDRAW_KERCF_COLM& column : footing.columns)
        size = std::max(size, GetColumnSize(column).depth);
    return size;
}

double GetColmHeight(const ZYRDRAW_KERCF& footing)
{
    // The stubs pass through the soil and stand out of it by the largest column side.
    return GetColmSizeMax(footing) + footing.soilDepth;
}

ColumnRebar GetColumnRebar(const ZYRDRAW_KERCF& footing, int index)
{
    const ZYRDRAW_KERCF_COLM& column = footing.columns[index];
    // The index must be valid in the columns, but the bar records may be fewer. A column without
    // one starts with its width for both values, which sums to five widths in the test below and
    // so ends with the sizes derived from the room.
    ColumnRebar rebar{column.width, column.width};
    if (footing.columnBars.IsValidIndex(index))
        rebar = {2 * footing.columnBars[index].diameter, footing.columnBars[index].diameter};

    const double room = GetColmSizeMin(column);
    return 2 * rebar.inset + 3 * rebar.diameter > room ? ColumnRebar{2 * room / 5, room / 5} : rebar;
}

// Each distance is measured from the column before, so that of the first column is not read.
// Extensions of 1000 and 1000 with distances of 3000 and 4000 give 9000.
double GetFootSize(const ZYRDRAW_KERCF& footing)
{
    double length = footing.leftExtension + footing.rightExtension;
    for (int i = 1; i < footing.columns.GetSize(); ++i)
        length += footing.columns[i].distance;
    return length;
}

CArray<double> GetColumnPosition(const ZYRDRAW_KERCF& footing)
{
    if (footing.columns.GetSize() < 2)
        return {};
    // With a left extension of 1000 and distances of 3000 and 4000 the positions are 1000, 4000
    // and 8000.
    CArray<double> positions{footing.leftExtension};
    for (int i = 1; i < footing.columns.GetSize(); ++i)
        positions.Add(positions.GetLast() + footing.columns[i].distance);
    return positions;
}

T_ZYR_POINT GetColumnCenter(const ZYRDRAW_KERCF& footing, const T_ZYR_POINT& centre, int index)
{
    const CArray<double> positions = GetColumnPosition(footing);
    if (positions.IsEmpty())
        return centre;
    // In a footing 9000 long, a column at 4000 lies at centre.x - 500. The clamp also turns a
    // negative index into the first column.
    return {centre.x - GetFootSize(footing) / 2 + positions[std::clamp(index, 0, positions.GetUpperBound())], centre.y};
}

} // namespace zyr::kercf
