// A section's axes and check points, which the member drawers and the section drawers share.

#include "zyrdrawbase/frame/section_axes.h"

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <algorithm>
#include <cmath>

namespace zyr {

namespace {

/// Moves the ends of the axis onto those of the box's two borders across `along` that it meets between the corners.
void StretchToBorders(T_ZYR_LINE_R& axis, const T_ZYR_RECT_R& box, double T_ZYR_POINT::*along,
                      double T_ZYR_POINT::*across)
{
    // Both crossings are worked out from the line as it came in, because stretch writes into the
    // axis while the second one is still to be found.
    const T_ZYR_LINE_R line = axis;
    // The end further along goes to the far border and the other to the near one, so the axis
    // keeps its direction.
    const bool firstIsHigher = line.p1.*along > line.p2.*along;
    const auto stretch = [&](T_ZYR_POINT& end, double border) {
        // Giving both corners the same coordinate along the axis flattens the box to one of its
        // sides.
        T_ZYR_LINE_R edge = box;
        edge.p1.*along = edge.p2.*along = border;
        // If no crossing is found, or it lies beyond the corners, the end stays where it was,
        // which lets a second call try the other pair of borders.
        T_ZYR_POINT crossing;
        if (CZyrMathFunc::mathIntersectLine2D(line.p1, line.p2, edge.p1, edge.p2, crossing) &&
            crossing.*across >= box.p1.*across && crossing.*across <= box.p2.*across)
            end = crossing;
    };
    stretch(firstIsHigher ? axis.p1 : axis.p2, box.p2.*along);
    stretch(firstIsHigher ? axis.p2 : axis.p1, box.p1.*along);
}

} // namespace

// Starts with a short line through the centroid and stretches it to the upper and lower borders,
// then to the side ones. In a box from (-2, -1) to (2, 1) about the centroid, an axis at 45
// degrees ends at (1, 1) and (-1, -1) in the first step; the side borders are met at y = 2 and -2,
// outside the box, and change nothing. A level axis is stretched by the second step alone.
T_ZYR_LINE_R PrincipalAxis(const T_ZYR_POINT& centroid, double angle, const T_ZYR_RECT_R& box)
{
    const T_ZYR_POINT direction{std::cos(angle), std::sin(angle)};
    T_ZYR_LINE_R axis{centroid + direction, centroid - direction};
    StretchToBorders(axis, box, &T_ZYR_POINT::y, &T_ZYR_POINT::x);
    StretchToBorders(axis, box, &T_ZYR_POINT::x, &T_ZYR_POINT::y);
    return axis;
}

double AxisOverhang(double width, double height, int textHeight, const T_ZYR_PAPER_FORMAT& paper)
{
    // A section of 400 by 600 gives 1000 / 20 = 50. The text height limits this, turned by the
    // scale from canvas units into model lengths.
    const double overhang = (width + height) / 20;
    return textHeight > 0 ? std::min(overhang, textHeight * paper.scaleX) : overhang;
}

// The box is given relative to the crossing of the axes: with a width of 400, fromLeft 150 and an
// overhang of 20 it reaches from x = -170 to x = 270.
T_ZYR_RECT_R AxisBox(double width, double height, double fromLeft, double fromBottom, double overhang)
{
    return {{-fromLeft - overhang, -fromBottom - overhang},
            {width - fromLeft + overhang, height - fromBottom + overhang}};
}

void AddSectionAxes(CZyrDrawBase_DrawCtrl& model, const T_ZYR_POINT& crossing, const T_ZYR_RECT_R& box,
                    const AxesLook& look)
{
    // Every unit below gets the same shift, so axes, names and label move together.
    const UnitOptions moved{.moveX = look.shift.x, .moveY = look.shift.y};
    const auto addText = [&](int key, const CString& text, const T_ZYR_POINT& position) {
        model.AddDrawUnit(key, T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{text, position}}, moved);
    };

    // The comparison relies on the order of the enumerators; a mode placed between these two gets
    // section axes as well.
    if (look.mode >= SectionAxes && look.mode <= AxesAlone) {
        const T_ZYR_POINT left{box.p1.x, crossing.y}, right{box.p2.x, crossing.y};
        const T_ZYR_POINT bottom{crossing.x, box.p1.y}, top{crossing.x, box.p2.y};
        // Plain lines cross the whole box, whereas arrows cover only the halves from the crossing
        // to the right and to the top, with the outer end as their first point.
        if (look.style == AxisLines)
            model.AddDrawUnit(look.lineKey, T_ZYR_LINE_R_GROUP{{right, left}, {top, bottom}}, moved);
        else
            model.AddDrawUnit(look.lineKey, T_ZYR_ARROWLINE_R_GROUP{{right, crossing}, {top, crossing}}, moved);

        const T_ZYR_PAPER_FORMAT& paper = model.m_paperFormat;
        // Names stand half a text height beyond the ends of the axes. The scale turns that height
        // into a model length, so the paper format must be set before.
        addText(look.horizontalNameKey, look.horizontalName, {right.x + look.textHeight * paper.scaleX / 2, right.y});
        addText(look.verticalNameKey, look.verticalName, {top.x, top.y + look.textHeight * paper.scaleY / 2});
    }
    if (look.mode == SectionAndPrincipalAxes)
        model.AddDrawUnit(look.principalKey, T_ZYR_LINE_R_GROUP{PrincipalAxis(crossing, look.angle, box)}, moved);
    if (!look.label.IsEmpty())
        addText(look.labelKey, look.label, crossing);
}

// Gives each place one label, so that numbers of points lying together do not overprint. If the
// first and third of three points coincide, the labels are "1,3" and "2". Numbers follow the order
// of the input and count merged points too.
CArray<NumberedPoint> NumberCheckPoints(const CArray<T_ZYR_POINT>& points, double mergeDistance)
{
    CArray<NumberedPoint> places;
    int number = 0;
    for (const T_ZYR_POINT& point : points) {
        ++number;
        const auto place = std::ranges::find_if(places, [&](const NumberedPoint& known) {
            // The distance is taken to the point that opened the place, which does not move as
            // others join. Equality counts, so coinciding points merge even at a distance of 0.
            return CZyrMathFunc::mathLength(known.position, point) <= mergeDistance;
        });
        if (place == places.end())
            places.Add({point, Format(L"%d", number)});
        else
            place->label += Format(L",%d", number);
    }
    return places;
}

void AddCheckPoints(CZyrDrawBase_DrawCtrl& model, const CArray<T_ZYR_POINT>& points, double sectionSize,
                    const CheckPointLook& look)
{
    const double mergeDistance = sectionSize * look.tolerance;
    // Marks and shifts use the larger of the two scales, so that neither comes out smaller than
    // asked when the directions differ.
    const double scale = std::max(model.m_paperFormat.scaleX, model.m_paperFormat.scaleY);
    const double radius = look.markSize * scale / 2;
    const double leftShift = look.textHeight * scale / 2;

    T_ZYR_CIRCLE_R_GROUP marks;
    T_ZYR_TEXT_R_GROUP rightLabels, leftLabels;
    for (const auto& [position, label] :
         NumberCheckPoints(points, mergeDistance != 0 ? mergeDistance : look.tolerance)) {
        marks.Add({position, radius});
        // Labels are split by the side of the origin because each side has its own key and thus
        // its own format; those on the left also start half a text height further left.
        if (position.x >= 0)
            rightLabels.Add({label, position + T_ZYR_POINT{radius, radius}});
        else
            leftLabels.Add({label, position + T_ZYR_POINT{radius - leftShift, radius}});
    }
    const UnitOptions moved{.moveX = look.shift.x, .moveY = look.shift.y};
    model.AddDrawUnit(look.markKey, std::move(marks), moved);
    model.AddDrawUnit(look.rightLabelKey, std::move(rightLabels), moved);
    model.AddDrawUnit(look.leftLabelKey, std::move(leftLabels), moved);
}

} // namespace zyr
