// What the drawers of composite, perforated, braced and corrugated beams share.

#pragma once

#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/records/groups.h"

#include <span>

struct ZYRDRAW_SECT;

namespace zyr::steel_beam {

inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kStudPurple = 0xC800C8;
inline constexpr COLORREF kDeckGreen = 0x00B400;

/// No row of ribs or studs is longer, however small its spacing.
inline constexpr int kMostInRow = 10'000;

/// The leading sizes of an I section.
struct ISection {
    explicit ISection(std::span<const double, 16> sizes)
        : depth(sizes[0]), width(sizes[1]), web(sizes[2]), flange(sizes[3])
    {
    }

    double Top() const { return depth / 2; }
    double Edge() const { return width / 2; }

    double depth;
    double width;
    double web;
    double flange;
};

/// The outer outlines of a section whose box has its lower-left corner at `corner`; none for impossible sizes.
T_ZYR_POLYGON_R_GROUP OuterOutlines(const ZYRDRAW_SECT& section, const T_ZYR_POINT& corner, bool flip = false);

/// The format with end marks half as large as the text, and none at the end of a line.
T_ZYR_DRAW_FORMAT WithStartMark(T_ZYR_DRAW_FORMAT format, EndMark start, int textHeight);

/// The format of a plate's thickness: marks of their own size, and a place for a figure that does not fit.
T_ZYR_DIMENSION_FORMAT ThicknessDimension(T_ZYR_DIMENSION_FORMAT format, double markLength, double markWidth,
                                          TextPlacement fallback);

} // namespace zyr::steel_beam
