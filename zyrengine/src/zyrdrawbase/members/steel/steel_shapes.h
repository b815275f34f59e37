// The sizes and outlines of sections, as the drawers of steel members share them.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/records/section.h"

#include <span>

namespace zyr::steel_member {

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

/// Empty, with a box of zeros, for impossible sizes.
struct SectionOutlines {
    T_ZYR_POLYGON_R_GROUP outer;
    T_ZYR_POLYGON_R_GROUP holes;
    ZYR_GSEC_BOX box;
};

/// The outlines of a section whose box has its lower-left corner at `corner`.
SectionOutlines OutlinesOf(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool flip = false);

/// The width that the axes of a section span.
double AxisWidth(const ZYRDRAW_SECT& sect);
/// Room around a section for its dimensions and the names of its axes.
Margins MarginsOf(const ZYRDRAW_SECT& sect);

} // namespace zyr::steel_member
