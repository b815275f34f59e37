// How close marks of one kind may stand on the page before they cannot be told apart.

#pragma once

namespace zyr {

/// Device units. Ticks, grid lines, ruler marks and the bars of a row that would stand closer merge into a band, so a
/// drawer leaves them out or coarsens their step rather than draw them.
inline constexpr double kLeastVisibleSpacing = 2;

} // namespace zyr
