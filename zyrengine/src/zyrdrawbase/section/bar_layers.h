// What the painters of reinforced concrete share, whatever the member's record.

#pragma once

#include "base/mathfunc.h"
#include "zyrdrawbase/records/groups.h"
#include "zyrdrawbase/records/section.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace zyr {

/// The layers up to the first one without a depth, which ends the list.
template <class Layer>
std::span<const Layer> UsedLayers(const CArray<Layer>& layers)
{
    return {layers.begin(), std::ranges::find_if_not(layers, [](const Layer& layer) { return layer.dDepth > 0; })};
}

/// Whether the counts of all rings, used or not, add up to more than 0.
inline bool HasLayerBars(const ZYRDRAW_SECT_COLUMN& column)
{
    std::int64_t total = 0;
    for (const ZYRDRAW_MBAR_COLUMN& ring : column.arMainBar)
        total += std::int64_t{ring.nBarCount1} + ring.nBarCount2 + ring.nBarCount3;
    return total > 0;
}

inline bool HasBars(const ZYRDRAW_SECT_COLUMN& column)
{
    return column.strShape == L"GEN" ? !column.arGenBar.IsEmpty() : HasLayerBars(column);
}

/// The rectangle that holds the bars of a section.
struct BarBox {
    double left = 0;
    double width = 0;
    double bottom = 0;
    double height = 0;
    double cover = 0; ///< from its sides to the outer bar centres

    double Right() const { return left + width; }
    double Top() const { return bottom + height; }
};

/// The main layers of both faces.
struct BarLayers {
    const CArray<ZYRDRAW_MBAR_BEAM>& top;
    const CArray<ZYRDRAW_MBAR_BEAM>& bottom;
    bool bySpacing = false;
    double leastSpacing = CZyrMathFunc::Get_NormalZero(); ///< a layer with a smaller one is left out
    double extraBars = 0;                                 ///< drawn in addition to a layer's count

    template <class Record>
    static BarLayers Of(const Record& record)
    {
        return {record.arTopBar, record.arBotBar, record.nBySpace != 0};
    }

    bool IsEmpty() const { return top.IsEmpty() && bottom.IsEmpty(); }

    /// Whether the bars of all layers, used or not, add up to more than 0 over that width.
    bool HasBars(double width) const
    {
        double total = 0;
        for (const auto* layers : {&top, &bottom}) {
            for (const ZYRDRAW_MBAR_BEAM& layer : *layers)
                total += !bySpacing ? layer.dCount : layer.dSpacing == 0 ? 0 : width / layer.dSpacing;
        }
        return total > 0;
    }
};

/// The depths of the layers that were drawn at one face.
struct DepthRange {
    static constexpr double kNone = -1;

    double least = kNone;
    double greatest = kNone;

    void Include(double depth)
    {
        least = least == kNone ? depth : std::min(least, depth);
        greatest = std::max(greatest, depth);
    }
};

struct DrawnLayers {
    DepthRange top;
    DepthRange bottom;
};

/// Where a row of side bars or a stirrup ends at one face.
struct RowEnd {
    double depth = 0;
    bool isOpen = false; ///< no main layer lies there, so the row needs an end bar of its own

    /// At the main layer, or at the fallback depth when the layer's depth is negative.
    static RowEnd At(double layerDepth, double fallbackDepth)
    {
        return layerDepth < 0 ? RowEnd{std::max(0.0, fallbackDepth), true} : RowEnd{layerDepth, false};
    }
};

/// The concrete section of a member's record.
template <class Record>
ZYRDRAW_SECT ConcreteSection(const Record& record)
{
    ZYRDRAW_SECT sect{.strShape = record.strShape, .dCentroidX = record.dCentroidX, .dCentroidY = record.dCentroidY};
    if constexpr (requires { record.dDim; })
        std::ranges::copy(record.dDim, sect.dDim);
    if constexpr (requires { record.arOuterPoly; }) {
        sect.dGenHeight = record.dGenHeight;
        sect.dGenWidth = record.dGenWidth;
        sect.arOuterPoly = record.arOuterPoly;
        sect.arInnerPoly = record.arInnerPoly;
    }
    return sect;
}

} // namespace zyr
