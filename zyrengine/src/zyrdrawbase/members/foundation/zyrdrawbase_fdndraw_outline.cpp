// The footing drawer: outlines of sections, with their dimensions and check points.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"
#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::footing;

namespace {

// Not filling overrides the material. otherKey is what a section that is neither concrete nor
// steel gets: the circle passes Plain, FillKey the key of the sub-kind.
int MaterialKey(const ZYRDRAW_SECT_FDN& sect, bool fill, int otherKey)
{
    if (!fill)
        return Unfilled;
    if (sect.nKind == ZYRDRAW_SECT_FDN::Concrete)
        return Concrete;
    return sect.nKind == ZYRDRAW_SECT_FDN::Steel ? Steel : otherKey;
}

int FillKey(const ZYRDRAW_SECT_FDN& sect, bool fill)
{
    return MaterialKey(sect, fill, SubKindKey(sect.nSubKind));
}

DrawKey OpeningKey(bool fill)
{
    return fill ? Opening : Unfilled;
}

// The binding takes the polygon's sole member by position, so one template serves both polygon
// types although their vertex arrays have different names. A second member in either type would
// stop it from compiling.
template <class Polygon>
T_ZYR_POLYGON_R_GROUP GroupOf(const CArray<Polygon>& polygons)
{
    T_ZYR_POLYGON_R_GROUP group;
    for (const auto& [vertices] : polygons)
        group.Add({PointsOf(vertices)});
    return group;
}

} // namespace

// Sets the scale for a section centred on the origin, so it must run before anything is drawn.
// Only a drawing with dimensions reserves room around the outline.
void CZyrDrawBase_FdnDraw::FitSection(double width, double height, bool bDims, double roomOnLeft)
{
    if (bDims)
        CalcCanvasRange(width, height, width / 2, height / 2, roomOnLeft, 2, 1, 1, true);
    else
        CalcScaleFactor(-width / 2, height / 2, width / 2, -height / 2);
}

// Picks the drawing method by the section's code. A code not listed here draws nothing and leaves
// the scale as it was.
void CZyrDrawBase_FdnDraw::Draw_Shape(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit)
{
    if (sect.strCode == L"SB" || sect.strCode == L"T")
        Draw_Shape_sRect(sect, bDims, bFill, bFit);
    else if (sect.strCode == L"SR")
        Draw_Shape_sCirc(sect, bDims, bFill, bFit);
    else if (sect.strCode == L"STRK")
        Draw_Shape_sTrck(sect, bDims, bFill, bFit);
}

void CZyrDrawBase_FdnDraw::Draw_Shape_sRect(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit)
{
    DrawUprightShape(sect, bDims, bFill, bFit, false);
}

void CZyrDrawBase_FdnDraw::Draw_Shape_sTrck(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit)
{
    DrawUprightShape(sect, bDims, bFill, bFit, true);
}

// Serves the rectangle, the track and the footing. dSize[0] is the height and dSize[1] the width;
// starting at minus half of each centres the shape on the origin. The dimensions are taken from
// the box that drawing returns, so Draw_Shape_Sect has to come first.
void CZyrDrawBase_FdnDraw::DrawUprightShape(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit, bool bAxes)
{
    const double height = sect.dSize[0];
    const double width = sect.dSize[1];
    if (bFit)
        FitSection(width, height, bDims);
    ZYR_GSEC_BOX box;
    Draw_Shape_Sect(sect, box, -width / 2, -height / 2, bFill, bAxes);
    if (!bDims)
        return;
    AddDimension(CloseBehind, LetterOrLength(L"B", box.Width()), {box.minX, box.minY}, {box.maxX, box.minY});
    AddDimension(Ahead, LetterOrLength(L"H", box.Height()), {box.minX, box.minY}, {box.minX, box.maxY});
}

// One size describes the circle, so the diameter is both width and height for the scale, and a
// single dimension is enough.
void CZyrDrawBase_FdnDraw::Draw_Shape_sCirc(const ZYRDRAW_SECT_FDN& sect, bool bDims, bool bFill, bool bFit)
{
    const double diameter = sect.dSize[0];
    if (bFit)
        FitSection(diameter, diameter, bDims, 2);
    ZYR_GSEC_BOX box;
    Draw_Shape_Sect(sect, box, -diameter / 2, -diameter / 2, bFill, true);
    if (bDims)
        AddDimension(CloseBehind, LetterOrLength(L"D", diameter), {box.minX, box.minY}, {box.maxX, box.minY});
}

// Draws a section with its corner at x0, y0 and reports through extent what it covers. Each branch
// fills extent, and both the axes below and the callers' dimensions rely on it.
void CZyrDrawBase_FdnDraw::Draw_Shape_Sect(const ZYRDRAW_SECT_FDN& sect, ZYR_GSEC_BOX& extent, double x0, double y0,
                                           bool bFill, bool bAxes, bool bSwap, bool bDash)
{
    if (sect.strCode == L"P")
        Draw_Shape_Sect_vCirc(sect, extent, x0, y0, bFill);
    else if (sect.strCode == L"SR")
        Draw_Shape_Sect_sCirc(sect, extent, x0, y0, bFill);
    else if (sect.strCode == L"GEN")
        extent = DrawGeneralShape(sect, {x0, y0}, bFill);
    else
        extent = DrawRegularShape(bDash ? CentreLine : FillKey(sect, bFill), sect.strCode, sect.dSize, {x0, y0}, bFill,
                                  bSwap);

    // A general section without an outline has drawn nothing, so it gets no axes either. The
    // negated corner is the way from the corner to the origin: a corner at -5 gives 5.
    if (bAxes && !(sect.strCode == L"GEN" && sect.arrOuter.IsEmpty()))
        Draw_AxisYZ(extent.Width(), extent.Height(), -x0, -y0, false, 0);
}

void CZyrDrawBase_FdnDraw::Draw_Shape_Sect_sCirc(const ZYRDRAW_SECT_FDN& sect, ZYR_GSEC_BOX& extent, double x0,
                                                 double y0, bool bFill, bool bDash)
{
    const double diameter = sect.dSize[0];
    // The order is corner x, corner y, then largest and smallest x, then largest and smallest y. A
    // diameter of 10 at corner -5, -5 gives limits of 5 and -5 both ways and a centre at 0.
    extent = {x0, y0, x0 + diameter, x0, y0 + diameter, y0};
    AddCircle(bDash ? CentreLine : MaterialKey(sect, bFill, Plain), {extent.CenterX(), extent.CenterY()}, diameter / 2);
}

// Draws the full disc first and the opening over it; the other order would hide the opening when
// filled. dSize[1] is the wall: a diameter of 400 with a wall of 10 leaves an opening of radius
// 190.
void CZyrDrawBase_FdnDraw::Draw_Shape_Sect_vCirc(const ZYRDRAW_SECT_FDN& sect, ZYR_GSEC_BOX& extent, double x0,
                                                 double y0, bool bFill)
{
    Draw_Shape_Sect_sCirc(sect, extent, x0, y0, bFill);
    AddCircle(OpeningKey(bFill), {extent.CenterX(), extent.CenterY()}, sect.dSize[0] / 2 - sect.dSize[1]);
}

/// The section keeps its own coordinates; the corner only goes into the extent.
ZYR_GSEC_BOX CZyrDrawBase_FdnDraw::DrawGeneralShape(const ZYRDRAW_SECT_FDN& sect, const T_ZYR_POINT& corner, bool bFill)
{
    // Nothing to draw: the result carries the corner alone.
    if (sect.arrOuter.IsEmpty())
        return {corner.x, corner.y};

    // Collects the vertices that really get drawn, since the box at the end is built from them.
    CArray<ZYR_GSEC_VERTEX> drawn;
    if (sect.arrLine.IsEmpty()) {
        for (const ZYRDRAW_GSEC_POLYGON_FDN& polygon : sect.arrOuter)
            drawn.Append(polygon.arrVertex);
        AddUnit(FillKey(sect, bFill), GroupOf(sect.arrOuter));
        if (!sect.arrInner.IsEmpty())
            AddUnit(OpeningKey(bFill), GroupOf(sect.arrInner));
    } else {
        // When lines are given, they replace the polygons. Their pairs are indices into the first
        // outer polygon; further polygons are not looked at.
        const CArray<ZYR_GSEC_VERTEX>& vertices = sect.arrOuter[0].arrVertex;
        T_ZYR_LINE_R_GROUP lines;
        for (const auto& [first, second] : sect.arrLine) {
            // A pair that points past the last vertex is skipped: with four vertices, 3 and 4
            // would read beyond the end.
            if (std::max(first, second) >= vertices.GetSize())
                continue;
            // A vertex that no line uses does not widen the box. One shared by two lines is added
            // twice, which leaves the box unchanged.
            drawn.Append({vertices[first], vertices[second]});
            lines.Add({{vertices[first].x, vertices[first].y}, {vertices[second].x, vertices[second].y}});
        }
        AddUnit(VertexLine, std::move(lines));
    }
    const ZYR_GSEC_BOX box = BoxOf(drawn);
    return {corner.x, corner.y, box.maxX, box.minX, box.maxY, box.minY};
}

ZYR_GSEC_BOX CZyrDrawBase_FdnDraw::DrawRegularShape(int key, const CString& code, std::span<const double> sizes,
                                                    const T_ZYR_POINT& corner, bool bFill, bool bSwap)
{
    SectionPolygons outlines, openings;
    ZYR_GSEC_BOX extent{corner.x, corner.y};
    // The tool fills the outlines, the openings and the extent for the given code and sizes. If it
    // fails, nothing is drawn.
    if (!CZyrBase_Tool::Get_SectionPolygonData(code, sizes, outlines, openings, extent, corner.x, corner.y, true, 1))
        return extent;

    if (bSwap) {
        for (ZYR_GSEC_POLYGON& outline : outlines) {
            for (auto& [x, y] : outline.arVertex)
                std::swap(x, y);
        }
    }
    AddUnit(key, GroupOf(outlines));
    // Openings follow the outlines so that they are painted over the fill.
    if (!openings.IsEmpty())
        AddUnit(OpeningKey(bFill), GroupOf(openings));
    return extent;
}

// A plain rectangle from its lower left corner. The sizes go in as height, then width, the order
// that code SB expects, while the parameters here run the other way. The temporary array lives
// until the call returns, long enough for the span.
void CZyrDrawBase_FdnDraw::DrawBlock(int key, const T_ZYR_POINT& corner, double width, double height)
{
    DrawRegularShape(key, L"SB", std::array{height, width}, corner);
}

void CZyrDrawBase_FdnDraw::Draw_Found(const ZYRDRAW_SECT_FOUND_FDN& found, bool bDims, bool bFill)
{
    if (found.bUnitWidth)
        Draw_Found_UWidth(found, bDims);
    else
        Draw_Found_Rect(found, bDims, bFill);
}

void CZyrDrawBase_FdnDraw::Draw_Found_Rect(const ZYRDRAW_SECT_FOUND_FDN& found, bool bDims, bool bFill)
{
    ZYRDRAW_SECT_FDN sect{.strCode = found.strCode, .dCenLeft = found.dCenLeft, .dCenBottom = found.dCenBottom};
    // Copies the whole size array, so the section's array must hold at least as many entries as
    // the footing's.
    std::ranges::copy(found.dSize, sect.dSize);
    DrawUprightShape(sect, bDims, bFill, true, true);
}

// A bare conversion factor between two length units serves as the strip's width. The slab and its
// bars both take it from here, which keeps them equally wide.
double CZyrDrawBase_FdnDraw::UnitWidth() const
{
    return LengthFactor(m_nLenUnit2, m_nLenUnit);
}

void CZyrDrawBase_FdnDraw::Draw_Found_UWidth(const ZYRDRAW_SECT_FOUND_FDN& found, bool bDims)
{
    const double width = UnitWidth();
    const double height = found.dSize[0];
    FitSection(width, height, bDims);

    // A cut face runs past both faces of the slab and zigzags at mid-height; the left one is the right one turned.
    const double right = width / 2;
    const double top = height / 2;
    const double kink = width / 17;
    CArray<T_ZYR_POINT> outline;
    // The eight points run along the bottom face and up the right cut. Multiplying them by -1
    // turns them half round, which gives the top face and the left cut; the sixteen points close
    // into one outline.
    for (const double side : {1, -1}) {
        for (const T_ZYR_POINT& point : CArray<T_ZYR_POINT>{{-right, -top},
                                                            {right, -top},
                                                            {right, -top - kink},
                                                            {right, -kink},
                                                            {right + kink, -kink},
                                                            {right - kink, kink},
                                                            {right, kink},
                                                            {right, top + kink}})
            outline.Add(point * side);
    }
    AddPolygon(ThinConcrete, std::move(outline));
    // The two faces are drawn once more with a key of their own, which sets them apart from the
    // cuts.
    AddUnit(Concrete, T_ZYR_LINE_R_GROUP{{{-right, -top}, {right, -top}}, {{-right, top}, {right, top}}});
    if (!bDims)
        return;
    AddDimension(CloseBehind, LetterOrLength(L"B", width), {-right, -top}, {right, -top});
    AddDimension(Ahead, LetterOrLength(L" H + h / 3 ", height), {-right, -top}, {-right, top});
}

void CZyrDrawBase_FdnDraw::Draw_ChkPoint(const ZYRDRAW_SECT_FDN& sect)
{
    // The sum of two sizes tells AddCheckPoints how large the section is. A general section keeps
    // these in its own fields, not in dSize.
    const double size = sect.strCode == L"GEN" ? sect.dGenSize1 + sect.dGenSize2 : sect.dSize[0] + sect.dSize[1];
    AddCheckPoints(*this, PointsOf(sect.arrChkPoint), size,
                   {.markSize = m_nMarkSize, .textHeight = m_nTextHeight, .shift = UnitShift()});
}
