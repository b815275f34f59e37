// Cuts a polygon with holes into pieces without holes, for fills that cannot show holes.
#pragma once

#include "base/point.h"
#include "framework/array.h"

using PVL_3dp = T_ZYR_POINT;

struct PVL_Line3d {
    PVL_3dp start;
    PVL_3dp end;
};

/// Set the slicing lines and the polygons, call MakeSlicedPolygons, then read the pieces. Polygons may be concave and
/// of either winding; holes may overlap each other and the outline. Only x and y are read.
class CPolyMaker {
public:
    using Polygon = CArray<PVL_3dp>;

    /// Each line cuts along its whole unbounded length.
    void SetSlicingLines(CArray<PVL_Line3d> lines) { m_slicingLines = std::move(lines); }
    void SetOutterPoly(Polygon outline) { m_outline = std::move(outline); }
    void AddInnerPoly(Polygon hole) { m_holes.Add(std::move(hole)); }
    void RemoveAllInnerPolys() { m_holes.RemoveAll(); }

    /// Makes counter-clockwise pieces that together cover the outline less its holes. A hole that no slicing line
    /// opens gets a level cut of its own. False when nothing is left, or when a vertex is not finite.
    bool MakeSlicedPolygons();

    int GetResultPolyCount() const { return m_pieces.GetSize(); }
    const Polygon& GetResultPoly(int index) const { return m_pieces[index]; }

private:
    CArray<PVL_Line3d> m_slicingLines;
    Polygon m_outline;
    CArray<Polygon> m_holes;
    CArray<Polygon> m_pieces;
};
