// The outlines of the general sections: combined, composite, steel-reinforced, and those given by polygons.
#pragma once

#include "base/detail/section_figure.h"

namespace zyr::outline {

struct Section {
    Figure main;                 ///< the steel, the girder, or all there is
    Figure second;               ///< the deck slab or the encasement, if any
    CArray<ZYR_GSEC_LINE> lines; ///< between vertices of the first main outline

    ZYR_GSEC_BOX Box() const;
};

/// The record's code read as one of that family, with the lower-left corner at (x, y). All vertices are finite.
std::optional<Section> GeneralSection(const ZYR_GSEC_SHAPE_D& shape, SectionFamily family, double x, double y,
                                      bool flip = false);

bool IsFilledTube(std::wstring_view code);

} // namespace zyr::outline
