// The outlines of the regular section shapes.
#pragma once

#include "base/detail/section_figure.h"

#include <string_view>

namespace zyr::outline {

struct ShapeInput {
    Slots size;
    bool flip = false;
    int option1 = 0;
    int option2 = 0;
};

/// The shape of a code, with its lower-left corner at the origin.
MaybeFigure RegularShape(std::wstring_view code, const ShapeInput& input);

/// A shape with sharp corners from four sizes, starting at a slot: depth, width, web and flange thickness.
MaybeFigure Member(std::wstring_view code, Slots size, std::size_t firstSlot = 0);

} // namespace zyr::outline
