// The strut-and-tie corbel: its entry point, layout, outlines and their dimensions.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corbel.h"

#include "language/zyrmsgfunction.h"

#include <algorithm>

using namespace zyr;

namespace {

// Draws a strut-and-tie corbel with its views and dimensions, in coordinates that start at x = 0
// on the corbel's end face and y = 0 at the lower cut of the column. The entry point first has
// GetData derive the layout into the shape and the nodes into stmPoint. The drawing methods read
// both, so they must come after it, and each does nothing when its switch is off. The canvas range
// is then worked out from the same switches, and ConvertAndDraw comes last. Break lines can run
// either way, so that they fit into closed outlines.
enum class Heading { Rightward, Leftward };

/// A level break line across a member whose left face is at `left`; it overshoots both faces.
CArray<T_ZYR_POINT> BreakLine(const T_ZYR_POINT& left, double width, double zigzag, Heading heading)
{
    const auto at = [&](double share, double rise = 0) { return left + T_ZYR_POINT{share * width, rise}; };
    // With left at (0, 0), a width of 10 and a zigzag of 1, the points are (-1.5, 0), (4.5, 0),
    // (4.75, 1), (5.25, -1), (5.5, 0) and (11.5, 0).
    CArray<T_ZYR_POINT> points{at(-0.15), at(0.45), at(0.475, zigzag), at(0.525, -zigzag), at(0.55), at(1.15)};
    // A polygon takes its points in order, so an edge that is walked from right to left needs the
    // same line reversed, or the outline would cross itself.
    if (heading == Heading::Leftward)
        std::ranges::reverse(points);
    return points;
}

// The side of the square that stands for the plate detail. The outline and its dimensions both
// take it from here, so they stay in step; the size does not depend on wp.
double DetailSize(const ZYRDRAW_STM_CORBEL_SHAPE& shape)
{
    return 2 * shape.bp;
}

} // namespace

// The record is not const because GetData stores the derived layout in its shape. The result is
// true in each case, even when nothing is switched on.
bool CZyrDrawBase_STMDraw_Corbel::Draw_Section_Corbel(CDC* dc, ZYRDRAW_STM_CORBEL& corbel, bool drawShape,
                                                      bool dimShape, bool dimValues, bool drawRebar, bool dimRebar,
                                                      bool drawModel, bool drawForces, bool drawStruts, bool drawLoads,
                                                      bool drawDetail)
{
    BeginPicture(dc);
    DefineDrawFormat();
    GetData(corbel);

    const Shape& shape = corbel.shape;
    Draw_Shape(shape, drawShape, drawDetail, drawRebar);
    Draw_Rebar(corbel, drawRebar);
    Draw_DimShape(shape, dimShape, dimValues, drawDetail);
    Draw_DimRebar(corbel, dimRebar);
    Draw_Strut(corbel, drawStruts);
    Draw_STM(shape, drawModel);
    Draw_STMFx(corbel.result, drawForces);
    Draw_Load(shape, drawLoads);

    Span span{};
    // The extents are estimated from the switches, not measured from what was added. Anything new
    // that reaches beyond the present picture also needs its share in GetDrawSize.
    GetDrawSize(shape, drawShape, dimShape, drawRebar, dimRebar, drawLoads, drawDetail, span.width, span.height,
                span.fromLeft, span.fromBottom);
    CalcCanvasRange(span.width, span.height, span.fromLeft, span.fromBottom, 1, 1, 1, 1, true);
    ConvertAndDraw();
    return true;
}

void CZyrDrawBase_STMDraw_Corbel::DefineDrawFormat()
{
    // A COLORREF holds red in its lowest byte, so 0x7D491F is red 0x1F, green 0x49 and blue 0x7D,
    // the reverse of the usual RGB notation.
    const auto line = [](COLORREF color, int width) {
        return T_ZYR_DRAW_FORMAT{.lineColor = color, .fillColor = 0xF1F0F0, .isFill = true, .lineWidth = width};
    };
    m_drawFormats[PlainKey] = line(kBlack, 1);
    m_drawFormats[TieGuideKey] = line(0x969696, 1);
    m_drawFormats[CompressionBarKey] = line(0x969696, 2);
    m_drawFormats[MainBarKey] = line(0x7D491F, 2);
    m_drawFormats[TieBarKey] = line(0xC6AC4B, 2);
    m_drawFormats[ShearBarKey] = line(0x0DC0C0, 2);
    m_dimensionFormats[BarLabelKey] = {
        .textColor = 0x333333, .lineColor = 0xC0C0C0, .ratio2 = 0, .textHeight = m_nTextHeight};
}

// Sizes the views in proportion to the corbel. With h1 = h2 = 300 and a width of 600, the column
// shows 420 below the corbel and 360 above it, the detail starts at x = -900 and section A-A at x
// = 1320.
void CZyrDrawBase_STMDraw_Corbel::GetData(ZYRDRAW_STM_CORBEL& corbel)
{
    Shape& shape = corbel.shape;
    const double depth = shape.h1 + shape.h2;
    const double width = shape.Width();
    shape.heightBelow = 0.7 * depth;
    shape.heightAbove = 0.6 * depth;
    shape.breadth = shape.b2;
    shape.detailX = -1.5 * width;
    shape.detailY = shape.Top();
    shape.viewGap = 0.2 * width;
    shape.sectionX = 2 * width + shape.viewGap;
    shape.sectionY = 0;
    shape.annotHeight = 0.2 * depth;
    // The test keeps 0 / 0 from giving NaN. With b1 = 0 and a positive h2 the quotient is infinite
    // and the angle 90 degrees; with h2 = b1 it is 45 degrees.
    shape.slopeAngle = shape.b1 == 0 && shape.h2 == 0 ? 0 : std::atan(shape.h2 / shape.b1);
    shape.drawCover = width / 14;
    shape.drawCoverSlope = shape.drawCover / std::sin(shape.slopeAngle);

    // Without a computed width, 0.3 * b2 stands in so that node D still has a place: for b2 = 400
    // it lies 60 inside the column face. Draw_Strut reads the result itself and not this
    // substitute.
    const double strutWidth = IsZero(corbel.result.widthStrutD) ? 0.3 * shape.b2 : corbel.result.widthStrutD;
    const double strutX = shape.b1 + strutWidth / 2;
    const double farBarX = width - shape.dc2;
    const double tieY = shape.Top() - shape.dc1;
    // A and B share the line of the far bar, and B and C the level of the main tie. C lies 0.2 *
    // dc1 beside the load because the load line leans by 0.2 to 1: for dc1 = 50 it is 10 to the
    // left, and the line through it meets the top exactly at LoadX().
    stmPoint = {.a = {farBarX, shape.heightBelow},
                .b = {farBarX, tieY},
                .c = {shape.LoadX() - 0.2 * shape.dc1, tieY},
                .d = {strutX, shape.heightBelow},
                .footA = {farBarX, 0},
                .footD = {strutX, 0}};
}

// Adds up the extent for each group of switches. Detail and bars count only along with the shape
// or its dimensions, and loads only along with the dimensions. With the shape and both dimension
// switches off, the four results are 0.
void CZyrDrawBase_STMDraw_Corbel::GetDrawSize(const Shape& shape, bool drawShape, bool dimShape, bool drawRebar,
                                              bool dimRebar, bool drawLoads, bool drawDetail, double& width,
                                              double& height, double& left, double& bottom)
{
    width = height = left = bottom = 0;
    // Space on the left counts twice, once in the total width and once as the offset of x = 0 from
    // the left edge.
    const auto extendLeft = [&](double distance) {
        width += distance;
        left += distance;
    };
    if (drawShape) {
        width += shape.Width();
        height += shape.Top() + shape.heightAbove + 0.1 * shape.b2;
        if (drawDetail)
            extendLeft(std::abs(shape.detailX) + 0.2 * shape.bp);
        if (drawRebar) {
            width += shape.sectionX;
            left += 2 * shape.viewGap;
        }
    }
    if (dimShape) {
        width += 0.7 * shape.Width();
        height += drawLoads ? 2 * shape.annotHeight : shape.annotHeight;
        if (drawDetail)
            extendLeft(shape.viewGap);
    }
    if (dimRebar) {
        width += 2 * shape.viewGap;
        // GetData sets sectionY to 0, so this and the next line add nothing unless the section
        // view is moved off the base line.
        height += shape.sectionY;
        bottom += shape.sectionY;
    }
    // The margins are 5 % of the finished sums, so these two lines must stay last.
    left += 0.05 * width;
    bottom += 0.05 * height;
}

// Walks the outline clockwise from the foot of the column's near face. Detail and section A-A hang
// on drawShape too: their own switches have no effect without it.
void CZyrDrawBase_STMDraw_Corbel::Draw_Shape(const Shape& shape, bool drawShape, bool drawDetail, bool drawRebar)
{
    if (!drawShape)
        return;

    const double face = shape.b1;
    const double columnTop = shape.Top() + shape.heightAbove;
    CArray<T_ZYR_POINT> outline{{face, 0},        {face, shape.heightBelow}, {0, shape.heightBelow + shape.h2},
                                {0, shape.Top()}, {face, shape.Top()},       {face, columnTop}};
    // The break line overshoots both faces by 0.15 * b2, so the next points return to the far face
    // before the outline goes down.
    outline.Append(BreakLine({face, columnTop}, shape.b2, 0.1 * shape.b2, Heading::Rightward));
    outline.Append({{shape.Width(), columnTop}, {shape.Width(), 0}});
    outline.Append(BreakLine({face, 0}, shape.b2, 0.1 * shape.b2, Heading::Leftward));
    AddPolygon(m_nKeyConcreteThin, std::move(outline));

    Draw_Shape_BasePlate(shape);
    if (drawDetail)
        Draw_Shape_Detail(shape);
    if (drawRebar)
        Draw_Shape_SectionAA(shape);
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Shape_BasePlate(const Shape& shape)
{
    // The plate is centred on the load and 0.1 * bp thick. Draw_Load adds the same thickness to
    // keep its arrow above the plate.
    AddRect(m_nKeyBackground, {shape.LoadX() - 0.5 * shape.bp, shape.Top()},
            {shape.LoadX() + 0.5 * shape.bp, shape.Top() + 0.1 * shape.bp});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Shape_Detail(const Shape& shape)
{
    const double size = DetailSize(shape);
    // Takes shares of the square: at(0, 0) is its lower left corner and at(1, 1) its upper right
    // one, whatever the size.
    const auto at = [&](double x, double y) { return T_ZYR_POINT{shape.detailX + x * size, shape.detailY + y * size}; };
    CArray<T_ZYR_POINT> outline{at(0, 0)};
    outline.Append(BreakLine(at(0, 0), size, 0.05 * size, Heading::Rightward));
    outline.Append({at(1, 0), at(1, 1)});
    outline.Append(BreakLine(at(0, 1), size, 0.05 * size, Heading::Leftward));
    outline.Add(at(0, 1));
    AddPolygon(m_nKeyConcreteThin, std::move(outline));
    AddText(m_nTextKeyNormal2, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_PRESS_PLATE"), at(0.5, 0.5));
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Shape_SectionAA(const Shape& shape)
{
    const T_ZYR_POINT origin{shape.sectionX, shape.sectionY};
    AddRect(m_nKeyConcreteThin, origin, origin + T_ZYR_POINT{shape.Width(), shape.breadth});
    AddText(m_nTextKeyNormal2, L"Section A-A", origin + T_ZYR_POINT{0.5 * shape.Width(), 1.3 * shape.breadth});

    const double level = stmPoint.c.y;
    T_ZYR_TEXT_R_GROUP letters;
    // The sign of `outward` picks the side. With a viewGap of 120, the left mark runs from x = -36
    // to -72 and the right one, from a face at 600, from 636 to 672.
    const auto addCutMark = [&](const wchar_t* letter, double face, double outward) {
        const double end = face + 0.6 * outward;
        AddLine(m_nKeyConcrete, {face + 0.3 * outward, level}, {end, level});
        AddArrow(m_nKeyLoadArrow, {end, level + 0.5 * shape.annotHeight}, {end, level});
        letters.Add({letter, {end, level + 0.8 * shape.annotHeight}});
    };
    addCutMark(L"A", 0, -shape.viewGap);
    addCutMark(L"A'", shape.Width(), shape.viewGap);
    AddUnit(m_nTextKeyNormal2, std::move(letters));
}

CString CZyrDrawBase_STMDraw_Corbel::SizeText(bool dimValues, double size, const wchar_t* symbol) const
{
    return dimValues ? LengthText(size) : CString(symbol);
}

void CZyrDrawBase_STMDraw_Corbel::Draw_DimShape(const Shape& shape, bool dimShape, bool dimValues, bool drawDetail)
{
    if (!dimShape)
        return;

    const double farFace = shape.Width();
    const double top = shape.Top();
    const double columnTop = top + shape.heightAbove;
    Draw_DimShape_B1B2H1H2(shape, dimValues);
    AddDimension(m_nDimKey2, SizeText(dimValues, shape.dc1, L"Dc1"), {farFace, stmPoint.c.y}, {farFace, top});
    AddUnit(m_nDimKey1, T_ZYR_DIMENSION_R_GROUP{
                            {SizeText(dimValues, shape.e, L"e"), {shape.LoadX(), columnTop}, {shape.b1, columnTop}},
                            {SizeText(dimValues, shape.dc2, L"dc2"), {farFace - shape.dc2, top}, {farFace, top}}});
    if (drawDetail)
        Draw_DimShape_Detail(shape, dimValues);
}

// Draw_DimRebar calls this as well and asks for values, whatever dimValues says. The knee is the
// height at which the end face meets the sloped bottom, so h1 and h2 join there.
void CZyrDrawBase_STMDraw_Corbel::Draw_DimShape_B1B2H1H2(const Shape& shape, bool dimValues)
{
    const double x = -shape.viewGap;
    const double knee = shape.heightBelow + shape.h2;
    AddUnit(m_nDimKey2,
            T_ZYR_DIMENSION_R_GROUP{{SizeText(dimValues, shape.h1, L"h1"), {x, shape.Top()}, {x, knee}},
                                    {SizeText(dimValues, shape.h2, L"h2"), {x, knee}, {x, shape.heightBelow}},
                                    {SizeText(dimValues, shape.b1, L"b1"), {0, 0}, {shape.b1, 0}},
                                    {SizeText(dimValues, shape.b2, L"b2"), {shape.b1, 0}, {shape.Width(), 0}}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_DimShape_Detail(const Shape& shape, bool dimValues)
{
    // Both dimensions span the drawn side of 2 * bp, while their texts give bp and wp, so the
    // detail must not be read to scale.
    const double size = DetailSize(shape);
    const T_ZYR_POINT origin{shape.detailX, shape.detailY};
    AddUnit(m_nDimKey2,
            T_ZYR_DIMENSION_R_GROUP{{SizeText(dimValues, shape.bp, L"bp"), origin, {origin.x + size, origin.y}},
                                    {SizeText(dimValues, shape.wp, L"wp"), {origin.x, origin.y + size}, origin}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_DimShape_SectionAA(const Shape& shape)
{
    // The levels here are written from 0, which agrees with the rectangle of section A-A only
    // while sectionY is 0.
    const T_ZYR_POINT nearFace{shape.sectionX + shape.b1, 0};
    const T_ZYR_POINT farFace{nearFace.x + shape.b2, 0};
    AddUnit(m_nDimKey2, T_ZYR_DIMENSION_R_GROUP{{LengthText(shape.b1), {shape.sectionX, 0}, nearFace},
                                                {LengthText(shape.b2), nearFace, farFace},
                                                {LengthText(shape.breadth), farFace, {farFace.x, shape.breadth}}});
}
