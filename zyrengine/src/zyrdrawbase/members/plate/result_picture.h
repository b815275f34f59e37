// What all result pictures of plates and anchors have: the mesh, colour bands, reaction symbols and the legend.

#pragma once

#include "zyrdrawbase/members/plate/plate_aids.h"

#include <optional>
#include <unordered_map>

namespace zyr::plates {

inline constexpr int kFirstBandKey = 101;

/// Text keys of all three drawers.
enum ResultTextKey { ValueText = 1, LegendText = 2 };

struct ValueRange {
    double lower = 0;
    double upper = 0;
};

/// The smallest and the largest of the values that it is given; (0, 0) as long as there is none.
class Extremes {
public:
    void Add(double value);
    ValueRange Range() const { return m_range.value_or(ValueRange{}); }

private:
    std::optional<ValueRange> m_range;
};

/// Adds the units of one picture to a drawer. It refers to the nodes that it is given, and ends with the picture.
class ResultPicture {
public:
    using Node = ZYRDRAW_RESULT_MODEL_NODE;
    using Plate = ZYRDRAW_RESULT_MODEL_PLATE;

    ResultPicture(CZyrDrawBase_Common& drawer, bool isReport) : m_drawer(drawer), m_isReport(isReport) {}

    /// False when there is no node. Of two nodes with one number, the later holds.
    bool SetMapData(const CArray<Node>& nodes);
    /// Spreads the colour bands over the range, which the legend then shows from end to end.
    void SetRange(const ValueRange& range) { m_bandRange = m_fullRange = range; }

    void DrawMeshLine(const CArray<Plate>& plates, int key) const;
    /// A square in the value's colour, crossed for bearing; nothing for a value of 0.
    void DrawReactionSymbol(const T_ZYR_POINT& centre, double value, double size, bool withText) const;
    /// A strip under the plate whose lower left corner and sizes are given.
    void DrawLegend(const T_ZYR_POINT& plateCorner, double plateWidth, double plateHeight) const;

protected:
    /// The nodes around an element; a triangle has its third node twice.
    using Corners = std::array<const Node*, 4>;

    const Node* FindNode(std::int64_t number) const;
    std::optional<Corners> FindCorners(const Plate& plate) const;
    int GetFormatIDbyValue(double value) const;

    CZyrDrawBase_Common& m_drawer;
    ValueRange m_bandRange; ///< from the first colour band to the last
    ValueRange m_fullRange; ///< what the legend's end labels read

private:
    CString GetValue(double value) const;
    void DrawLegend_Hatch(const T_ZYR_POINT& lowerLeft, const T_ZYR_POINT& upperRight, int key) const;

    bool m_isReport;
    std::unordered_map<std::int64_t, const Node*> m_nodes;
};

} // namespace zyr::plates
