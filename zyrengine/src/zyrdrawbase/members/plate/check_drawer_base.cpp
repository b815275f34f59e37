// What the bolt-check drawer and the stiffener-check drawer share: section sketches, check points and stress diagrams.

#include "zyrdrawbase/members/plate/check_drawer_base.h"

#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/plate/check_aids.h"

#include <algorithm>
#include <cmath>

namespace zyr {

using namespace checks;

namespace {

constexpr int kNewton = 2;

// Takes the lower left corner, which x and y repeat beside minX and minY. Sizes are expected to be
// positive, as a negative width would leave maxX below minX.
ZYR_GSEC_BOX BoxAt(double x, double y, double width, double height)
{
    return {.x = x, .y = y, .maxX = x + width, .minX = x, .maxY = y + height, .minY = y};
}

} // namespace

CheckDrawerBase::CheckDrawerBase()
{
    m_nForceUnit = kNewton;
}

// Adds keys 18 to 22 to the general sketch formats; Unformatted and Disc have no row here. The
// canvas colours are read once, at the time of the call.
void CheckDrawerBase::SetCheckFormats()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    SetSketchFormats(OpenArrowFormat());
    StoreDrawFormats(
        {
            {Borderless, line, concrete, true, NoLine, 0},
            {DashDotted, line, concrete, false, DashDotLine},
            {Dashed, line, concrete, false, DashLine},
            {Solid, line, concrete, false},
            {Dotted, line, concrete, false, DotLine},
        },
        OpenArrowFormat());
}

// The callback runs between BeginDrawing and ConvertAndDraw, because units are first collected and
// then converted together. It is called before this method returns, so a lambda may capture its
// caller's arguments by reference. With `draw` false the frame is still begun and finished, only
// without those units.
void CheckDrawerBase::Paint(CDC* dc, bool draw, const std::function<void()>& addUnits)
{
    BeginDrawing(dc);
    // Clears any angle that an earlier drawing left in this object.
    m_dAxisAngle = 0;
    if (draw)
        addUnits();
    ConvertAndDraw();
}

// Puts the origin in the middle of the shape, so 400 by 600 covers x from -200 to 200 and y from
// -300 to 300. The margins count only when dimensions are shown; otherwise the shape's own box is
// fitted.
void CheckDrawerBase::FitCentred(double width, double height, bool dimensions, const Margins& room)
{
    if (dimensions)
        CalcCanvasRange(width, height, width / 2, height / 2, room.left, room.bottom, room.right, room.top, true);
    else
        CalcScaleFactor(-width / 2, height / 2, width / 2, -height / 2);
}

void CheckDrawerBase::Draw_Section(CDC* dc, const CheckSection& section, bool outline, bool dimensions, bool fill,
                                   bool checkPoints)
{
    Paint(dc, true, [&] {
        // The outline goes first because this call, with its last argument true, also fits the
        // scale to the section.
        if (outline)
            Draw_Shape_sRect(section, dimensions, fill, true);
        if (checkPoints)
            Draw_ChkPoint(section);
    });
}

void CheckDrawerBase::Draw_Shape(const CheckSection& section, bool dimensions, bool fill, bool fit)
{
    Draw_Shape_sRect(section, dimensions, fill, fit);
}

void CheckDrawerBase::Draw_Shape_sRect(const CheckSection& section, bool dimensions, bool fill, bool fit)
{
    DrawBoxedShape(section, dimensions, fill, fit, false);
}

void CheckDrawerBase::Draw_Shape_sTrck(const CheckSection& section, bool dimensions, bool fill, bool fit)
{
    DrawBoxedShape(section, dimensions, fill, fit, true);
}

// The common body of the sRect and sTrck shapes, which differ only in whether the axes are drawn.
// The first dimension is the height and the second the width.
void CheckDrawerBase::DrawBoxedShape(const CheckSection& section, bool dimensions, bool fill, bool fit, bool axes)
{
    const double height = section.dims[0];
    const double width = section.dims[1];
    // The left margin is the widest because the height is dimensioned from the left edge.
    if (fit)
        FitCentred(width, height, dimensions, {.top = 1, .bottom = 2, .left = 3.5, .right = 1});
    ZYR_GSEC_BOX extent;
    // The section call fills `extent`, and the dimensions below measure that box rather than the
    // record, so they follow any change the shape's drawing makes to it.
    Draw_Shape_Sect(section, extent, -width / 2, -height / 2, dimensions, fill, axes);
    if (dimensions) {
        AddWidth(CloseBehind, LetterOrLength(L"B", extent.Width()), {extent.minX, extent.minY}, extent.Width());
        AddHeight(Ahead, LetterOrLength(L"H", extent.Height()), {extent.minX, extent.minY}, extent.Height());
    }
}

// Only the first dimension counts, as the diameter, and a single D dimension replaces the B and H
// pair.
void CheckDrawerBase::Draw_Shape_sCirc(const CheckSection& section, bool dimensions, bool fill, bool fit)
{
    const double diameter = section.dims[0];
    if (fit)
        FitCentred(diameter, diameter, dimensions, {.top = 1, .bottom = 2, .left = 2, .right = 1});
    ZYR_GSEC_BOX extent;
    Draw_Shape_Sect(section, extent, -diameter / 2, -diameter / 2, dimensions, fill, true);
    if (dimensions)
        AddWidth(CloseBehind, LetterOrLength(L"D", extent.Width()), {extent.minX, extent.minY}, extent.Width());
}

// Places the section with its box's lower left corner at (x0, y0) and returns the box in `extent`.
// The box is first set from the second dimension as width and the first as height; the round
// shapes P and SR then replace it with a square on the diameter. GEN gets no outline but keeps the
// box. The unnamed flags have no effect.
void CheckDrawerBase::Draw_Shape_Sect(const CheckSection& section, ZYR_GSEC_BOX& extent, double x0, double y0, bool,
                                      bool fill, bool axes, bool, bool)
{
    extent = BoxAt(x0, y0, section.dims[1], section.dims[0]);
    if (section.shape == L"P")
        Draw_Shape_Sect_vCirc(section, extent, x0, y0, fill);
    else if (section.shape == L"SR")
        Draw_Shape_Sect_sCirc(section, extent, x0, y0, fill, false);
    else if (section.shape != L"GEN")
        DrawRegularShape(section, extent, fill);
    // The negated corner is the distance from the corner to the origin: a 400 by 600 section
    // placed at (-200, -300) passes 200 and 300, its centre.
    if (axes)
        Draw_AxisYZ(extent.Width(), extent.Height(), -x0, -y0, false);
}

// Adds nothing at this level, so a shape other than P, SR and GEN gets no outline from this body
// and its extent stays the plain box.
void CheckDrawerBase::DrawRegularShape(const CheckSection&, ZYR_GSEC_BOX&, bool) {}

void CheckDrawerBase::Draw_Shape_Sect_sCirc(const CheckSection& section, ZYR_GSEC_BOX& extent, double x0, double y0,
                                            bool fill, bool highlight)
{
    const double diameter = section.dims[0];
    extent = BoxAt(x0, y0, diameter, diameter);
    // The cast gives both branches of the choice the type int, since the keys come from an
    // enumeration. A highlighted circle takes the centre line's format whatever `fill` says.
    AddCircle(highlight ? int{CentreLine} : OutlineKey(section, fill), {extent.CenterX(), extent.CenterY()},
              diameter / 2);
}

// The second dimension is the wall thickness: a diameter of 300 with a wall of 10 gives an inner
// radius of 150 - 10 = 140. The opening must follow the outer circle, or a filled outer circle
// would cover it.
void CheckDrawerBase::Draw_Shape_Sect_vCirc(const CheckSection& section, ZYR_GSEC_BOX& extent, double x0, double y0,
                                            bool fill)
{
    Draw_Shape_Sect_sCirc(section, extent, x0, y0, fill, false);
    AddCircle(OpeningKey(fill), {extent.CenterX(), extent.CenterY()}, section.dims[0] / 2 - section.dims[1]);
}

// An unfilled sketch ignores the material; a filled one falls back to Plain when the section is
// neither concrete nor steel.
int CheckDrawerBase::OutlineKey(const CheckSection& section, bool fill)
{
    if (!fill)
        return Unfilled;
    return section.type == CheckSection::Concrete ? Concrete : section.type == CheckSection::Steel ? Steel : Plain;
}

int CheckDrawerBase::OpeningKey(bool fill)
{
    return fill ? Opening : Unfilled;
}

void CheckDrawerBase::Draw_ChkPoint(const CheckSection& section)
{
    const double size = section.shape == L"GEN" ? 0 : section.dims[0] + section.dims[1];
    AddCheckPoints(
        *this, PointsOf(section.checkPoints), size,
        {.markSize = m_nMarkSize, .textHeight = m_nTextHeight, .tolerance = m_dTolerance, .shift = UnitShift()});
}

void CheckDrawerBase::AddWidth(int key, const CString& text, const T_ZYR_POINT& from, double width)
{
    AddDimension(key, text, from, {from.x + width, from.y});
}

void CheckDrawerBase::AddHeight(int key, const CString& text, const T_ZYR_POINT& from, double height)
{
    AddDimension(key, text, from, {from.x, from.y + height});
}

// Draws the stress along the height as a polygon with five arrows, scaled to fill `width`. Zero is
// always part of the range, so the zero line stays inside the box. With top 10, bottom -5 and
// width 90, the scale is 90 / 15 = 6, the zero line lies 30 from the corner, the top arrow ends at
// 90 and the bottom one at 0.
void CheckDrawerBase::DrawStressDiagram(const T_ZYR_POINT& corner, double width, double height, double top,
                                        double bottom)
{
    const double least = std::min({top, bottom, 0.0});
    const double range = std::max({top, bottom, 0.0}) - least;
    // Two zero stresses leave no range; a scale of 0 avoids the division and collapses the diagram
    // onto the corner's vertical.
    const double scale = range > 0 ? width / range : 0;

    T_ZYR_ARROWLINE_R_GROUP arrows;
    // The shares must run from 1 down to 0, because the outline below takes the first arrow as its
    // top edge and the last as its bottom edge.
    for (const double share : {1.0, 0.75, 0.5, 0.25, 0.0}) {
        const T_ZYR_POINT zero = corner + T_ZYR_POINT{-least * scale, share * height};
        arrows.Add({zero, zero + T_ZYR_POINT{std::lerp(bottom, top, share) * scale, 0}});
    }
    // Both edges are copied out here because the arrows are moved into their own unit at the end.
    // In each, p1 lies on the zero line and p2 on the stress line.
    const T_ZYR_LINE_R upper = arrows.items[0];
    const T_ZYR_LINE_R lower = arrows.items.GetLast();
    AddUnit(Solid, T_ZYR_LINE_R_GROUP{{lower.p1, upper.p1}, upper, {upper.p2, lower.p2}, {lower.p2, lower.p1}});
    AddUnit(ThinLine, std::move(arrows));
}

} // namespace zyr
