// Section outlines from shape codes and sizes, and the section values of those outlines.
#include "base/zyrbase_tool.h"

#include "base/detail/general_shapes.h"
#include "base/detail/regular_shapes.h"

#include <tuple>

using namespace zyr::outline;
using zyr::SectionFamily;

namespace {

// Turns shape codes, sizes and general section records into polygons, and integrates such polygons
// into section values. Regular shapes come from PlacedShape, which builds a figure, moves it to
// the wanted corner and gives nothing if the result is not finite; ShapeWithArea also demands a
// real extent. General sections go through Query, which settles success, outlines and boxes once,
// after which each public method copies out the parts its caller asked for. StiffnessOf works on
// figures from either path, but they must be cornered at the origin.
MaybeFigure PlacedShape(const CString& code, const ShapeInput& input, double x = 0.0, double y = 0.0)
{
    MaybeFigure figure = RegularShape(code.View(), input);
    return figure && figure->Move(x, y).IsFinite() ? std::move(figure) : std::nullopt;
}

// With the corner at the origin, maxX and maxY are the width and the height, so testing them
// rejects a shape that has collapsed to a line or a point.
MaybeFigure ShapeWithArea(const CString& code, const ShapeInput& input)
{
    MaybeFigure figure = PlacedShape(code, input);
    return figure && Positive(figure->Box().maxX, figure->Box().maxY) ? std::move(figure) : std::nullopt;
}

/// A general section as the queries hand it out: empty when it has no outlines.
struct Query : Section {
    // A failed build becomes an empty Section, so the callers copy empty arrays without a branch
    // of their own. Both boxes then hold just the requested corner.
    Query(const ZYR_GSEC_SHAPE_D& shape, SectionFamily family, double x, double y, bool flip = false)
        : Section(GeneralSection(shape, family, x, y, flip).value_or(Section{})), found(!main.outer.IsEmpty()),
          box(found ? Box() : ZYR_GSEC_BOX{x, y}), mainBox(found ? main.Box() : box)
    {
    }

    CArray<ZYR_GSEC_VERTEXLINE> LinesByCoordinates() const
    {
        CArray<ZYR_GSEC_VERTEXLINE> result;
        for (const ZYR_GSEC_LINE& line : lines) {
            const Path& path = main.outer[0].arVertex;
            // Line ends are indices into the first main outline. A line with either end out of
            // range is dropped, so the result can be shorter than `lines` and need not match it
            // index by index.
            if (path.IsValidIndex(line.nStart) && path.IsValidIndex(line.nEnd))
                result.Add({path[line.nStart].x, path[line.nStart].y, path[line.nEnd].x, path[line.nEnd].y});
        }
        return result;
    }

    // Members are initialised in the order of declaration: `box` reads `found`, and `mainBox`
    // reads both. Reordering them would read values not yet set.
    bool found;
    ZYR_GSEC_BOX box, mainBox;
};

// Openings get no entry, so the indices run parallel to the outer outlines alone.
void AppendPartIndices(CArray<int>& indices, const Figure& figure, CZyrBase_Tool::PartIndex part)
{
    for (int i = 0; i < figure.outer.GetSize(); ++i)
        indices.Add(part);
}

/// The integrals of 1, x, y, x², y² and xy over an area.
struct AreaIntegrals {
    /// Adds the inside of counter-clockwise outlines, or with the sign -1 takes it away.
    void Add(const zyr::SectionPolygons& polygons, double sign)
    {
        for (const auto& [path] : polygons) {
            // The remainder joins the last vertex to the first, so a path must not repeat its
            // first vertex to be closed.
            for (int i = 0; i < path.GetSize(); ++i)
                AddTriangle(path[i], path[(i + 1) % path.GetSize()], sign);
        }
    }

    /// The triangle from the origin to an edge.
    void AddTriangle(Vertex a, Vertex b, double sign)
    {
        // The signed area, half the cross product. Edges that run clockwise as seen from the
        // origin count negative, which cancels what the other triangles cover outside the outline.
        // The edge from (4, 0) to (4, 2) gives (4 * 2 - 4 * 0) / 2 = 4.
        const double triangle = sign * (a.x * b.y - b.x * a.y) / 2;
        area += triangle;
        x += triangle * (a.x + b.x) / 3;
        y += triangle * (a.y + b.y) / 3;
        // Closed formulas for a triangle with one corner at the origin, so the sums are exact for
        // a polygon apart from rounding.
        xx += triangle * (a.x * a.x + a.x * b.x + b.x * b.x) / 6;
        yy += triangle * (a.y * a.y + a.y * b.y + b.y * b.y) / 6;
        xy += triangle * (2 * a.x * a.y + a.x * b.y + b.x * a.y + 2 * b.x * b.y) / 12;
    }

    double area = 0.0, x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
};

/// For a figure whose lower-left corner is the origin.
ZYR_SECT_STIFFNESS StiffnessOf(const Figure& figure, const CString& name)
{
    AreaIntegrals sum;
    sum.Add(figure.outer, +1.0);
    sum.Add(figure.inner, -1.0);
    // The net area is the divisor, so a figure without area must not get this far.
    const double centroidX = sum.x / sum.area, centroidY = sum.y / sum.area;
    // The parallel axis theorem moves the second moments from the origin to the centroid. For a
    // rectangle 4 wide and 2 high, the area is 8, sum.x is 16 and sum.xx is 42.67, so dIzz is
    // 42.67 - 16 * 2 = 10.67, which equals 2 * 4³ / 12.
    return {.strName = name,
            .dArea = sum.area,
            .dCentroidX = centroidX,
            .dCentroidY = centroidY,
            .dIyy = sum.yy - sum.y * centroidY,
            .dIzz = sum.xx - sum.x * centroidX,
            .dIyz = sum.xy - sum.x * centroidY};
}

} // namespace

bool CZyrBase_Tool::Get_SectionPolygonData16(const CString& code, Sizes sizes, Polygons& outer, Polygons& inner,
                                             ZYR_GSEC_BOX& box, double x, double y, bool flip, int option1, int option2)
{
    Figure figure = PlacedShape(code, {sizes, flip, option1, option2}, x, y).value_or(Figure{});
    box = figure.Box();
    // The requested corner is written on failure too, so the box tells where the shape would have
    // stood.
    box.x = x;
    box.y = y;
    // The outlines are moved out only now because Box() above still needed them.
    outer = std::move(figure.outer);
    inner = std::move(figure.inner);
    return !outer.IsEmpty();
}

bool CZyrBase_Tool::Get_SectionPolygonData16(int index, Sizes sizes, Polygons& outer, Polygons& inner,
                                             ZYR_GSEC_BOX& box, double x, double y, bool flip, int option1, int option2)
{
    return Get_SectionPolygonData16(Get_SectShapeString(index), sizes, outer, inner, box, x, y, flip, option1, option2);
}

bool CZyrBase_Tool::Get_SectionPolygonData(const CString& code, Sizes sizes, Polygons& outer, Polygons& inner,
                                           ZYR_GSEC_BOX& box, double x, double y, bool flip, int option1)
{
    return Get_SectionPolygonData16(code, sizes, outer, inner, box, x, y, flip, option1);
}

bool CZyrBase_Tool::Get_SectionPolygonData(int index, Sizes sizes, Polygons& outer, Polygons& inner, ZYR_GSEC_BOX& box,
                                           double x, double y, bool flip, int option1)
{
    return Get_SectionPolygonData16(index, sizes, outer, inner, box, x, y, flip, option1);
}

int CZyrBase_Tool::CheckData_RegularSection(const CString& code, Sizes sizes, int option1, int option2)
{
    // Builds the shape in full and keeps only whether that worked, so the check follows the same
    // size rules as the outline queries.
    return ShapeWithArea(code, {sizes, false, option1, option2}).has_value();
}

bool CZyrBase_Tool::Calc_SectRegular(const CString& code, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness,
                                     const CString& name)
{
    const MaybeFigure figure = ShapeWithArea(code, {sizes});
    // Failure resets the whole record, the name included.
    stiffness = figure ? StiffnessOf(*figure, name) : ZYR_SECT_STIFFNESS{};
    return figure.has_value();
}

bool CZyrBase_Tool::Calc_SectRegular(int index, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness, const CString& name)
{
    return Calc_SectRegular(Get_SectShapeString(index), sizes, stiffness, name);
}

bool CZyrBase_Tool::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                           ZYR_GSEC_BOX& box, double dx, double dy)
{
    CArray<int> partIndices;
    Lines lines;
    VertexLines vertexLines;
    // The second part comes first in `outer` because the callee orders it so. The indices and
    // lines are dropped.
    return Get_SectionPolygonData_SOD(shape, partIndices, outer, inner, lines, vertexLines, box, dx, dy);
}

bool CZyrBase_Tool::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                           Polygons& secondOuter, Polygons& secondInner, Lines& lines,
                                           ZYR_GSEC_BOX& box, double dx, double dy)
{
    CArray<int> partIndices;
    VertexLines vertexLines;
    Polygons filling;
    return Get_SectionPolygonData(shape, partIndices, outer, inner, secondOuter, secondInner, lines, vertexLines,
                                  filling, box, dx, dy, false);
}

bool CZyrBase_Tool::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                           Polygons& inner, Polygons& secondOuter, Polygons& secondInner, Lines& lines,
                                           VertexLines& vertexLines, Polygons& filling, ZYR_GSEC_BOX& box, double dx,
                                           double dy, bool flip)
{
    const Query query(shape, zyr::SectionFamilyOf(shape.nSectKind), dx, dy, flip);
    partIndices.RemoveAll();
    // The main part goes first, unlike in the SOD form: one girder outline and two slab outlines
    // give 0, 1, 1.
    AppendPartIndices(partIndices, query.main, MainPart);
    AppendPartIndices(partIndices, query.second, SecondPart);
    outer = query.main.outer;
    inner = query.main.inner;
    secondOuter = query.second.outer;
    secondInner = query.second.inner;
    lines = query.lines;
    vertexLines = query.LinesByCoordinates();
    // Reads `inner`, so it must come after that has been assigned. A filled core is handed out
    // twice, as an opening and as filling.
    filling = IsFillConcret_SRC(shape.strShape) ? inner : Polygons{};
    box = query.box;
    return query.found;
}

bool CZyrBase_Tool::Get_SectionPolygonData_SOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                               Polygons& inner, Lines& lines, VertexLines& vertexLines,
                                               ZYR_GSEC_BOX& box, double dx, double dy)
{
    const Query query(shape, zyr::SectionFamilyOf(shape.nSectKind), dx, dy);
    partIndices.RemoveAll();
    // The indices must be appended in the same order as the outlines below: one slab outline and
    // two main ones give 1, 0, 0.
    AppendPartIndices(partIndices, query.second, SecondPart);
    AppendPartIndices(partIndices, query.main, MainPart);
    outer = query.second.outer;
    outer.Append(query.main.outer);
    // The second part's openings are left out. Those of an encasement are the steel's outlines,
    // and painted over the material they would hide the steel.
    inner = query.main.inner;
    lines = query.lines;
    vertexLines = query.LinesByCoordinates();
    box = query.box;
    return query.found;
}

bool CZyrBase_Tool::Get_SectionPolygonData_Composite(const ZYR_GSEC_SHAPE_D& shape, Polygons& slab, Polygons& girder,
                                                     Polygons& slabOpenings, Polygons& girderOpenings, Lines& slabLines,
                                                     Lines& girderLines, VertexLines& slabVertexLines,
                                                     VertexLines& girderVertexLines, ZYR_GSEC_BOX& slabBox,
                                                     ZYR_GSEC_BOX& girderBox, double dx, double dy)
{
    // The caller's choice of method fixes the family; nSectKind is not consulted here.
    const Query query(shape, SectionFamily::Composite, dx, dy);
    girder = query.main.outer;
    girderOpenings = query.main.inner;
    girderLines = query.lines;
    girderVertexLines = query.LinesByCoordinates();
    girderBox = query.mainBox;

    slab = query.second.outer;
    slabOpenings.RemoveAll();
    slabLines.RemoveAll();
    slabVertexLines.RemoveAll();
    slabBox = slab.IsEmpty() ? girderBox : query.second.Box();
    // Flattens the copied girder box onto its top edge: a girder from 0 to 600 gives a slab box
    // with y, minY and maxY all 600. A failed query keeps the plain corner box.
    if (query.found && slab.IsEmpty())
        slabBox.y = slabBox.minY = girderBox.maxY;
    return query.found;
}

bool CZyrBase_Tool::Get_SectionPolygonData_SRC(const ZYR_GSEC_SHAPE_D& shape, Polygons& encasement,
                                               Polygons& encasementOpenings, Polygons& steel, Polygons& core,
                                               ZYR_GSEC_BOX& encasementBox, ZYR_GSEC_BOX& steelBox, double dx,
                                               double dy)
{
    const Query query(shape, SectionFamily::SteelReinforced, dx, dy);
    encasement = query.second.outer;
    encasementOpenings = query.second.inner;
    steel = query.main.outer;
    core = query.main.inner;
    // The box of the whole section stands for the encasement, which yields the steel's box when
    // there is none.
    encasementBox = query.box;
    steelBox = query.mainBox;
    return query.found;
}

bool CZyrBase_Tool::Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base)
{
    // Reset first, so that both failing ways out leave zeros.
    base = {};
    const SectionFamily family = zyr::SectionFamilyOf(shape.nSectKind);
    if (family != SectionFamily::SteelGirder)
        return false;
    // The corner must be the origin, as StiffnessOf expects; the centroid is measured from there.
    const Query query(shape, family, 0.0, 0.0);
    if (query.found)
        base = {query.box.Height(), query.box.Width(), StiffnessOf(query.main, shape.strShape)};
    return query.found;
}

bool CZyrBase_Tool::Get_SectionBoundary(const ZYR_GSEC_SHAPE_D& shape, double& maxX, double& minX, double& maxY,
                                        double& minY)
{
    // A failed query at the origin has an all-zero box, so the extents need no separate reset.
    const Query query(shape, zyr::SectionFamilyOf(shape.nSectKind), 0.0, 0.0);
    maxX = query.box.maxX;
    minX = query.box.minX;
    maxY = query.box.maxY;
    minY = query.box.minY;
    return query.found;
}

void CZyrBase_Tool::GetCombinedSize(Sizes dim, Sizes dim2, double& s1, double& s2, double& s3, double& s4, double& s5,
                                    double& s6, double& s7, double& s8, double& s9, double& s10, double& s11,
                                    double& s12)
{
    // Slots stands in for the bare span so that missing sizes read as 0: with four sizes in `dim`,
    // s5 and s6 become 0.
    const auto firstSix = [](Slots size) { return std::tuple(size[0], size[1], size[2], size[3], size[4], size[5]); };
    std::tie(s1, s2, s3, s4, s5, s6) = firstSix(dim);
    std::tie(s7, s8, s9, s10, s11, s12) = firstSix(dim2);
}

bool CZyrBase_Tool::IsFillConcret_SRC(const CString& code)
{
    // Goes by the code alone, without looking at sizes or whether the section can be built.
    return IsFilledTube(code.View());
}
