// The table of hatch patterns.

#include "zyrdrawbase/paint/hatch_pattern.h"

#include "zyrdrawbase/paint/clip_box.h"

#include <algorithm>

namespace zyr {
namespace {

/// Where the lines of a pattern lie, in terms of its spacing.
enum class Rhythm {
    Plain,     ///< from the edge on
    Halfway,   ///< half a spacing later
    Alternate, ///< on every other diagonal of the grid, between the marks
    EvenPitch, ///< the spacing rounded down to two steps of the tick grid
};

// The defaults let a table row name only what differs. A row of defaults alone means no lines and
// no marks.
struct PatternRow {
    Hatch type = Hatch::None;
    HatchLines lines = HatchLines::None;
    HatchMark mark = HatchMark::None;
    bool isExtended = false;
    LineMultiplicity multiplicity = SingleLines;
    Rhythm rhythm = Rhythm::Plain;
};

// Names the flag so that the rows read clearly; !kExtended fills the column where later ones
// follow.
constexpr bool kExtended = true;
using Lines = HatchLines;
using Mark = HatchMark;

// Rows are found by their type, not by position, so their order is free. Should a type occur
// twice, the first row would count. The columns are positional and must follow the members of
// PatternRow.
constexpr PatternRow kPatterns[] = {
    {Hatch::Horizontal, Lines::Horizontal},
    {Hatch::Vertical, Lines::Vertical},
    {Hatch::Rising, Lines::Rising},
    {Hatch::Falling, Lines::Falling},
    {Hatch::Grid, Lines::Grid},
    {Hatch::DiagonalGrid, Lines::DiagonalGrid},
    {Hatch::Dots, Lines::None, Mark::Dot},
    {Hatch::Discs, Lines::None, Mark::Disc},
    {Hatch::Blocks, Lines::None, Mark::Block, kExtended},
    {Hatch::Rings, Lines::None, Mark::Ring, kExtended},
    {Hatch::DoubleHorizontal, Lines::Horizontal, Mark::None, !kExtended, DoubleLines, Rhythm::Halfway},
    {Hatch::DoubleVertical, Lines::Vertical, Mark::None, !kExtended, DoubleLines, Rhythm::Halfway},
    {Hatch::DoubleRising, Lines::Rising, Mark::None, !kExtended, DoubleLines},
    {Hatch::DoubleFalling, Lines::Falling, Mark::None, !kExtended, DoubleLines},
    {Hatch::DoubleGrid, Lines::Grid, Mark::None, !kExtended, DoubleLines},
    {Hatch::DoubleDiagonalGrid, Lines::DiagonalGrid, Mark::None, !kExtended, DoubleLines},
    {Hatch::RingPairs, Lines::None, Mark::RingPair},
    {Hatch::Crosses, Lines::None, Mark::Cross, kExtended},
    {Hatch::Dashes, Lines::None, Mark::Dash, kExtended},
    {Hatch::Checkerboard, Lines::None, Mark::Square},
    {Hatch::Bricks, Lines::Horizontal, Mark::Joint},
    {Hatch::Gravel, Lines::None, Mark::Stones},
    {Hatch::HorizontalCylinder, Lines::HorizontalCosine},
    {Hatch::VerticalCylinder, Lines::VerticalCosine},
    {Hatch::HorizontalCylinderEdges, Lines::HorizontalCosine, Mark::None, !kExtended, SquareRootLaw},
    {Hatch::VerticalCylinderEdges, Lines::VerticalCosine, Mark::None, !kExtended, SquareRootLaw},
    {Hatch::RingsAndDashes, Lines::None, Mark::RingAndDashes},
    {Hatch::RisingWithCrosses, Lines::Rising, Mark::Cross, kExtended, SingleLines, Rhythm::Alternate},
    {Hatch::DoubleRisingWithCrosses, Lines::Rising, Mark::Cross, kExtended, DoubleLines, Rhythm::Alternate},
    {Hatch::TripleRisingWithCrosses, Lines::Rising, Mark::Cross, !kExtended, TripleLines, Rhythm::Alternate},
    {Hatch::HorizontalWithBlocks, Lines::Horizontal, Mark::Block, kExtended},
    {Hatch::VerticalWithBlocks, Lines::Vertical, Mark::Block, kExtended},
    {Hatch::RisingWithBlocks, Lines::Rising, Mark::Block, kExtended},
    {Hatch::FallingWithBlocks, Lines::Falling, Mark::Block, kExtended},
    {Hatch::HorizontalWithSmallBlocks, Lines::Horizontal, Mark::SmallBlock, kExtended},
    {Hatch::VerticalWithSmallBlocks, Lines::Vertical, Mark::SmallBlock, kExtended},
    {Hatch::RisingWithSmallBlocks, Lines::Rising, Mark::SmallBlock, kExtended},
    {Hatch::FallingWithSmallBlocks, Lines::Falling, Mark::SmallBlock, kExtended},
    {Hatch::RisingWithTicks, Lines::Rising, Mark::TickRight, kExtended, SingleLines, Rhythm::EvenPitch},
    {Hatch::FallingWithTicks, Lines::Falling, Mark::TickLeft, kExtended, SingleLines, Rhythm::EvenPitch},
    {Hatch::GravelAndSand, Lines::None, Mark::StonesAndSand, kExtended},
};

// A type without a row yields the default row, so an unknown hatch is laid out as an empty pattern
// instead of failing.
PatternRow RowOf(Hatch type)
{
    const auto row = std::ranges::find(kPatterns, type, &PatternRow::type);
    return row == std::end(kPatterns) ? PatternRow() : *row;
}

/// A fraction of the spacing that never vanishes.
int Fraction(int spacing, double divisor)
{
    // A spacing of 12 divided by 5 gives 2, and a spacing of 3 would give 0 but is raised to 1.
    // Marks and grid steps built on it thus never shrink to nothing.
    return std::max(1, Truncate(spacing / divisor));
}

// Widened before the sign changes, so that negating the smallest int cannot overflow; DeviceLine
// then saturates.
T_ZYR_LINE Centred(int halfWidth, int halfHeight)
{
    return DeviceLine(-WideCoord{halfWidth}, -WideCoord{halfHeight}, halfWidth, halfHeight);
}

// The box is relative to the mark's grid point. Most marks are centred on it; squares, joints and
// ticks start from it, and the sign of down decides which way they extend in y. A spacing of 30
// gives a reach of 6, a tick of 15 and a small block of 3 by 2 to each side.
T_ZYR_LINE MarkBox(Mark mark, int spacing, int down)
{
    const int reach = Fraction(spacing, 5);
    const int tick = Fraction(spacing, 2);
    switch (mark) {
    case Mark::Disc:
        return Centred(GrainRadius(spacing), GrainRadius(spacing));
    case Mark::Ring:
    case Mark::RingPair:
    case Mark::RingAndDashes:
    case Mark::Cross:
        return Centred(reach, reach);
    case Mark::Dash:
        return Centred(reach, 0);
    case Mark::SmallBlock:
        return Centred(Fraction(spacing, 8), Fraction(spacing, 12));
    case Mark::Square:
        return {0, 0, spacing, SaturatingMultiply(down, spacing)};
    case Mark::Joint:
        return {0, 0, 0, SaturatingMultiply(down, spacing)};
    case Mark::TickRight:
        return {0, 0, tick, down * tick};
    case Mark::TickLeft:
        return {0, 0, -tick, down * tick};
    case Mark::Stones:
    case Mark::StonesAndSand:
        return Centred(SaturatingMultiply(2, spacing), SaturatingMultiply(2, spacing));
    // Blocks use this size. Dots and patterns without marks also end up here, as the box is
    // computed for every pattern.
    default:
        return Centred(reach, Fraction(spacing, 7.5));
    }
}

// Sets only the distance and start of the lines; a rhythm that does not touch the offset leaves
// its default.
void LayOutLines(HatchPattern& pattern, Rhythm rhythm, int spacing)
{
    pattern.lineSpacing = spacing;
    switch (rhythm) {
    case Rhythm::Plain:
        break;
    case Rhythm::Halfway:
        pattern.lineOffset = spacing / 2;
        break;
    case Rhythm::Alternate:
        // With a spacing of 10 the lines lie at 10, 30, 50, which leaves the diagonals between
        // them to the marks.
        pattern.lineOffset = spacing;
        pattern.lineSpacing = SaturatingMultiply(2, spacing);
        break;
    case Rhythm::EvenPitch:
        // Must stay twice the step LayOutGrid gives the tick marks. A spacing of 9 has a tick step
        // of 4, so the lines are 8 apart; with 9 they would drift away from the ticks.
        pattern.lineSpacing = 2 * Fraction(spacing, 2);
        break;
    }
}

// Reads the mark already stored in the pattern, so that has to be set first. Patterns with marks
// are staggered by default, pure line patterns are not.
void LayOutGrid(HatchPattern& pattern, int spacing)
{
    pattern.stepX = pattern.stepY = spacing;
    pattern.isStaggered = pattern.mark != Mark::None;
    switch (pattern.mark) {
    case Mark::Joint:
        // Joints lie further apart across than down: a spacing of 10 puts them 15 apart within
        // rows 10 high.
        pattern.stepX = Truncate(1.5 * spacing);
        break;
    case Mark::TickRight:
    case Mark::TickLeft:
        // The step equals the size of the tick's own box, so both must keep the same fraction. The
        // stagger code follows the direction of the lines the ticks belong to.
        pattern.stepX = pattern.stepY = Fraction(spacing, 2);
        pattern.staggerCode = pattern.mark == Mark::TickRight ? EverySixthRising : EverySixthFalling;
        break;
    case Mark::Stones:
    case Mark::StonesAndSand:
        // The stones' box reaches two spacings to each side of its centre, so a step of four sets
        // the boxes edge to edge. A spacing of 10 gives boxes from -20 to 20 and a step of 40. A
        // stagger would break this tiling.
        pattern.stepX = pattern.stepY = SaturatingMultiply(4, spacing);
        pattern.isStaggered = false;
        break;
    default:
        break;
    }
}

} // namespace

// The row supplies what is drawn, the spacing its sizes and distances. Lines and marks are laid
// out separately, and they meet only because both derive from the same spacing.
HatchPattern LayOutHatch(ZYR_HATCHING_TYPE type, int spacing, int down)
{
    const PatternRow row = RowOf(type);
    HatchPattern pattern{.lines = row.lines,
                         .multiplicity = row.multiplicity,
                         .mark = row.mark,
                         .isExtended = row.isExtended,
                         .markBox = MarkBox(row.mark, spacing, down)};
    LayOutLines(pattern, row.rhythm, spacing);
    LayOutGrid(pattern, spacing);
    return pattern;
}

// Outlined marks such as rings, crosses and stones give false, as does a type without a row. A new
// solid mark has to be added here as well as to the table.
bool HasFilledMarks(ZYR_HATCHING_TYPE type)
{
    const Mark mark = RowOf(type).mark;
    return mark == Mark::Dot || mark == Mark::Disc || mark == Mark::Block || mark == Mark::SmallBlock ||
           mark == Mark::Square;
}

// Also sets the size of the disc marks in MarkBox, so a change here affects both. A spacing of 30
// gives 2, and anything below 30 gives 1.
int GrainRadius(int spacing)
{
    return Fraction(spacing, 15);
}

} // namespace zyr
