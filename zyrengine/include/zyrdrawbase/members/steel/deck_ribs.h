// The direction of a profiled steel deck on a beam.

#pragma once

namespace zyr {

enum class DeckRibs : int { AcrossBeam = 0, AlongBeam = 1 };

} // namespace zyr
