// Welded joints: a member with angles, and a beam on a column.

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/connection/zyrdrawbase_weldingdraw.h"

using namespace zyr;

namespace {

// Draws two kinds of welded joint as groups of views. DrawSection_Ang sets an elevation beside a
// section, and DrawSection_Col sets a plan above an elevation and a section. Both work out a
// reference point for each view from m_data and m_member and hand it down to shared helpers, which
// add an outline with its cut end and then the lines inside it. The helpers describe their points
// upright, and Placing moves and turns them. The weld sizes are shared state, so DrawSection_Ang
// sets them anew before each of its views.
constexpr double kToTheRight = -90;
constexpr double kColumnLength = 1.5; ///< in depths of the beam

/// Where a member stands: its points are given upright and relative to `base`.
struct Placing {
    T_ZYR_POINT base;
    double angle = 0;

    // The offset is added first and the turn is made about base, so base itself stays put. With
    // base (100, 50) and an angle of -90, the offset (0, 10) ends at (110, 50): what was up now
    // points right.
    T_ZYR_POINT operator()(double x, double y) const { return Rotated(base + T_ZYR_POINT{x, y}, angle, base); }

    T_ZYR_LINE_R_GROUP Uprights(double x1, double x2, double length) const
    {
        return {{(*this)(x1, 0), (*this)(x1, length)}, {(*this)(x2, 0), (*this)(x2, length)}};
    }

    /// The cut edge's extensions beyond both sides.
    CArray<T_ZYR_LINE_R> Overhangs(double side, double overhang, double y) const
    {
        return {{(*this)(-side - overhang, y), (*this)(-side, y)}, {(*this)(side + overhang, y), (*this)(side, y)}};
    }
};

// Round shapes keep their width in the first dimension and the others in the second, so the shape
// has to be tested before dDim is read.
double WidthOf(const ZYRDRAW_SECT& section)
{
    const bool isRound = section.strShape == L"P" || section.strShape == L"SR";
    return section.dDim[isRound ? 0 : 1];
}

bool HasWebAndFlanges(const ZYRDRAW_SECT& section)
{
    return section.strShape == L"H" || section.strShape == L"B" || section.strShape == L"C";
}

} // namespace

void CZyrDrawBase_WeldingDraw::DrawSection_Ang(const T_ZYR_POINT& origin)
{
    // The elevation is drawn under the second weld size and the section under the first. The two
    // members keep their value between calls, so moving a view across these assignments would
    // change its weld size.
    m_levelWeld = m_uprightWeld = m_data.secondWeldSize;
    DrawAngleElev(origin);

    // Half the member's depth is left as a space after the elevation's cut end, and half its width
    // brings the point from the section's edge to its middle. With H = 400, B = 200 and a view
    // length of 600 the centre lies 900 to the right of origin.
    const T_ZYR_POINT centre{origin.x + m_member.H / 2 + m_data.viewLength + m_member.B / 2, origin.y};
    m_levelWeld = m_uprightWeld = m_data.firstWeldSize;
    if (m_data.member.strShape == L"P") { // its weld is a solid disc, which would hide the section
        DrawAngleWeld(centre);
        DrawSectionSect(centre);
    } else {
        DrawSectionSect(centre);
        DrawAngleWeld(centre);
    }
    DrawAngleSect(centre);
    DrawDimension(centre);
}

void CZyrDrawBase_WeldingDraw::DrawAngleElev(const T_ZYR_POINT& end)
{
    // The gap lies between the support's face and the member's end, so the plate, the weld and the
    // angle are placed from face, while the member starts at end.
    const double face = end.x - m_data.gap;
    DrawRect(face - m_data.plateThickness, end.y + 0.7 * m_member.H, face, end.y - 0.7 * m_member.H, Support);
    DrawMemberElevation(end);
    DrawSectionWeld({face, end.y});

    const Sizes angle = Sizes::Of(m_data.angle);
    const double half = m_data.angleLength / 2;
    // Two rectangles from the same face show the angle: the full leg, and within it the thickness
    // of the leg that lies on the support.
    for (const double width : {angle.H, angle.tf})
        DrawRect(face, end.y - half, face + width, end.y + half, Angle);
    // With a gap the member's end no longer coincides with the support's face, and it lies behind
    // the angle, so it gets a hidden line over the angle's length.
    if (m_data.gap > 0)
        DrawLine(end.x, end.y - half, end.x, end.y + half, HiddenEnd);
}

void CZyrDrawBase_WeldingDraw::DrawAngleWeld(const T_ZYR_POINT& centre)
{
    // A channel's web is not in the middle of its width, so its welds are shifted to the web's
    // centre line. With B = 80 and tw = 8 the shift is -36, which is where DrawAngleSect has the
    // web too, between -40 and -32.
    DrawWelds(centre, m_data.angleWelds, m_data.member.strShape == L"C" ? (m_member.tw - m_member.B) / 2 : 0);
}

void CZyrDrawBase_WeldingDraw::DrawAngleSect(const T_ZYR_POINT& centre)
{
    if (!HasWebAndFlanges(m_data.member))
        return;
    // The angles hold the web, or a box as a whole.
    const CString& shape = m_data.member.strShape;
    // Left and right are the faces the angles touch. An H of tw = 10 gives -5 and 5 about the
    // centre, a box of B = 200 gives -100 and 100, and a channel has its web at the left edge,
    // from -B/2 to -B/2 + tw. A single angle goes on the right face.
    const double left = centre.x - (shape == L"H" ? m_member.tw : m_member.B) / 2;
    const double right = left + (shape == L"B" ? m_member.B : m_member.tw);
    if (m_data.angleCount >= 1)
        DrawAngleSect_Each({right, centre.y}, true);
    if (m_data.angleCount >= 2)
        DrawAngleSect_Each({left, centre.y}, false);
}

// The heel is the point at mid-length on the face that is held. The widths are negated for the
// left side, which mirrors the angle without a second set of coordinates.
void CZyrDrawBase_WeldingDraw::DrawAngleSect_Each(const T_ZYR_POINT& heel, bool toRight)
{
    const Sizes angle = Sizes::Of(m_data.angle);
    const double half = m_data.angleLength / 2;
    for (const double width : {angle.B, angle.tw})
        DrawRect(heel.x, heel.y - half, heel.x + (toRight ? width : -width), heel.y + half, Angle);
}

void CZyrDrawBase_WeldingDraw::DrawSection_Col(const T_ZYR_POINT& origin)
{
    // The elevation and the section share this level, so the beam appears at the same height in
    // both.
    const double lowerViews = origin.y - 1.4 * m_member.H;
    DrawColmPlan(origin);
    DrawColmElev({origin.x, lowerViews});
    DrawColmSect({origin.x + m_data.viewLength + Sizes::Of(m_data.column).H + 1.5 * m_member.B, lowerViews});
}

void CZyrDrawBase_WeldingDraw::DrawColmPlan(const T_ZYR_POINT& centre)
{
    // The stiffeners are laid out with the column's web upright, and turn with its section.
    const Sizes column = Sizes::Of(m_data.column);
    if (m_data.stiffeners) {
        // The stiffener fills the clear depth between the column's flanges. With H = 400 and tf =
        // 20 it reaches 180 to either side of the centre.
        const double clear = column.H / 2 - column.tf;
        for (const double width : {m_data.stiffenerWidth, -m_data.stiffenerWidth})
            DrawRect(centre.x, centre.y - clear, centre.x + width, centre.y + clear, Stiffener);
    }
    const T_ZYR_POINT centroid{m_data.column.dCentroidX, m_data.column.dCentroidY};
    DrawSectionGen(m_data.column, Support, centre - centroid, false, 90);

    // Once turned by 90 degrees the column has its depth along x, so the beam starts half a depth
    // to the right of the centre.
    const T_ZYR_POINT face{centre.x + column.H / 2, centre.y};
    DrawCuttingRect(NotchOf(m_member.B, m_member.tw), m_member.B, m_data.viewLength, face, kToTheRight, Member);
    DrawSteelPlan(m_data.member, kToTheRight, face, m_data.viewLength);
}

void CZyrDrawBase_WeldingDraw::DrawColmElev(const T_ZYR_POINT& centre)
{
    DrawColmElev_Column(centre);
    DrawColmElev_Stiff(centre);
    DrawColmElev_Beam(centre);
}

void CZyrDrawBase_WeldingDraw::DrawColmElev_Column(const T_ZYR_POINT& centre)
{
    DrawColumnOutline(centre, Sizes::Of(m_data.column).H);
    // The lines run from the centre to one end, so a second pass turned by 180 degrees covers the
    // other half. They lie symmetrically about the axis, which makes the two halves meet in line.
    for (const double angle : {0, 180})
        DrawSteelElev(m_data.column, angle, centre, kColumnLength * m_member.H / 2);
}

void CZyrDrawBase_WeldingDraw::DrawColmElev_Stiff(const T_ZYR_POINT& centre)
{
    if (!m_data.stiffeners)
        return;
    const Sizes column = Sizes::Of(m_data.column);
    // The stiffeners continue the beam's flanges, so they are centred on the flanges'
    // mid-thickness. With H = 400 and tf = 20 that is 190 above and below the beam's axis.
    const T_ZYR_POINT toFlange{0, (m_member.H - m_member.tf) / 2};
    for (const T_ZYR_POINT& middle : {centre + toFlange, centre - toFlange})
        DrawRect(middle, column.H - 2 * column.tf, m_data.stiffenerThickness, Stiffener);
}

void CZyrDrawBase_WeldingDraw::DrawColmElev_Beam(const T_ZYR_POINT& centre)
{
    DrawMemberElevation({centre.x + Sizes::Of(m_data.column).H / 2, centre.y});
}

void CZyrDrawBase_WeldingDraw::DrawColmSect(const T_ZYR_POINT& centre)
{
    DrawColumnOutline(centre, WidthOf(m_data.column));
    for (const double angle : {0, 180})
        DrawSteelPlan(m_data.column, angle, centre, kColumnLength * m_member.H / 2);
    DrawSection_Dir(centre);
}

// Serves both joints. The point is the middle of the member's uncut end, and the member runs to
// the right from it for the view length.
void CZyrDrawBase_WeldingDraw::DrawMemberElevation(const T_ZYR_POINT& end)
{
    DrawCuttingRect(NotchOf(m_member.H, m_member.tw), m_member.H, m_data.viewLength, end, kToTheRight, Member);
    DrawSteelElev(m_data.member, kToTheRight, end, m_data.viewLength);
}

void CZyrDrawBase_WeldingDraw::DrawColumnOutline(const T_ZYR_POINT& centre, double width)
{
    const Notch notch = NotchOf(width, Sizes::Of(m_data.column).tw);
    DrawCuttingRect_2Way(notch, width, kColumnLength * m_member.H, centre, 0, Support);
}

// The overhang depends on the drawn width and also on the beam's depth, while the break follows
// the web and the width. With a width and a depth of 400 the overhang is (200 + 80) / 4 = 70 and
// the half depth of the break is 40.
CZyrDrawBase_WeldingDraw::Notch CZyrDrawBase_WeldingDraw::NotchOf(double width, double web) const
{
    return {.overhang = (width / 2 + m_member.H / 5) / 4, .halfLength = web, .halfDepth = 0.1 * width};
}

void CZyrDrawBase_WeldingDraw::DrawCuttingRect(const Notch& notch, double width, double length, const T_ZYR_POINT& foot,
                                               double angle, int key)
{
    const Placing at{foot, angle};
    // The binding goes by position, so it relies on the order of the fields in Notch. Reordering
    // them would swap the values here without an error.
    const auto [overhang, reach, peak] = notch;
    const double side = width / 2;
    // The outline starts at the foot's left corner and crosses the cut end from left to right. At
    // the axis it dips below the edge by peak and rises as far above it, which makes the break
    // symbol.
    AddPolygon(key, {at(-side, 0), at(-side, length), at(-reach, length), at(0, length - peak), at(0, length + peak),
                     at(reach, length), at(side, length), at(side, 0)});
    AddUnit(key, T_ZYR_LINE_R_GROUP(at.Overhangs(side, overhang, length)));
}

// Differs from DrawCuttingRect in its reference point: the rectangle extends half its length both
// ways from the centre, and both ends are cut.
void CZyrDrawBase_WeldingDraw::DrawCuttingRect_2Way(const Notch& notch, double width, double length,
                                                    const T_ZYR_POINT& centre, double angle, int key)
{
    const Placing at{centre, angle};
    const auto [overhang, reach, peak] = notch;
    const double side = width / 2;
    const double end = length / 2;
    // The points at height 0 lie on the straight sides and do not alter the shape. The lower end
    // is crossed from right to left, since the outline runs round in one direction.
    AddPolygon(key, {at(-side, 0), at(-side, end), at(-reach, end), at(0, end - peak), at(0, end + peak),
                     at(reach, end), at(side, end), at(side, 0), at(side, -end), at(reach, -end), at(0, -end - peak),
                     at(0, -end + peak), at(-reach, -end), at(-side, -end)});
    T_ZYR_LINE_R_GROUP overhangs(at.Overhangs(side, overhang, end));
    overhangs.items.Append(at.Overhangs(side, overhang, -end));
    AddUnit(key, std::move(overhangs));
}

// Adds the inner faces of the flanges, H/2 - tf from the axis: 187 for H = 400 and tf = 13. Shapes
// without web and flanges add nothing and return false.
bool CZyrDrawBase_WeldingDraw::DrawSteelElev(const ZYRDRAW_SECT& section, double angle, const T_ZYR_POINT& foot,
                                             double length)
{
    if (!HasWebAndFlanges(section))
        return false;
    const Sizes sizes = Sizes::Of(section);
    const double face = sizes.H / 2 - sizes.tf;
    AddUnit(section.strShape == L"H" ? Member : HiddenFlange, Placing{foot, angle}.Uprights(-face, face, length));
    return true;
}

bool CZyrDrawBase_WeldingDraw::DrawSteelPlan(const ZYRDRAW_SECT& section, double angle, const T_ZYR_POINT& foot,
                                             double length)
{
    if (!HasWebAndFlanges(section))
        return false;
    const Sizes sizes = Sizes::Of(section);
    // An H shows both faces of its middle web, at 5 either side for tw = 10. A box shows the inner
    // faces of its walls, at 90 for B = 200 and tw = 10. A channel has one web, so both lines are
    // given the same place.
    const double face = section.strShape == L"H" ? sizes.tw / 2 : sizes.B / 2 - sizes.tw;
    AddUnit(HiddenWeb, Placing{foot, angle}.Uprights(section.strShape == L"C" ? face : -face, face, length));
    return true;
}
