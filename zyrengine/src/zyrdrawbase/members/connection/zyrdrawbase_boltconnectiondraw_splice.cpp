// What the splices of girders and of columns share: the members, plates and bolts of their three views.

#include "zyrdrawbase/members/connection/splice_axis.h"

using namespace zyr;

namespace {

// Returning 0 for a splice without inner plates lets the grip and the bolt level use one formula
// for both cases.
double InnerPlateThickness(const ZYRDRAW_BOLTCON& splice)
{
    return splice.noInnerPlates ? 0 : splice.innerPlateThick;
}

// The pack that a flange bolt clamps: tf 15, an outer plate of 12 and an inner one of 10 give 37,
// or 27 without inner plates.
double FlangeGrip(const ZYRDRAW_BOLTCON& splice)
{
    return splice.tf + splice.flangePlateThick + InnerPlateThickness(splice);
}

double WebGrip(const ZYRDRAW_BOLTCON& splice)
{
    return 2 * splice.webPlateThick + splice.tw;
}

/// From the member's axis to the middle of a flange with its plates.
double FlangeBoltLevel(const ZYRDRAW_BOLTCON& splice)
{
    // The pack is measured inward from the outer plate's face. With H 400, an outer plate of 12
    // and a grip of 37, it reaches from 212 to 175 and its middle is 193.5.
    return splice.H / 2 + splice.flangePlateThick - FlangeGrip(splice) / 2;
}

/// From the joint to the end of a plate.
double FlangePlateReach(const ZYRDRAW_BOLTCON& splice)
{
    // The plate length counts from a member's end, on one side. A length of 200 and a gap of 10
    // reach 205, so the whole plate is 410 long.
    return splice.flangePlateLength + splice.gap / 2;
}

// Web plates have a gap of their own, so their reach must not be taken from the flange plates'
// gap.
double WebPlateReach(const ZYRDRAW_BOLTCON& splice)
{
    return splice.webPlateLength + splice.webGap / 2;
}

} // namespace

// Both members start half a gap from the joint and point away from it. The shape is checked before
// anything is drawn, so callers can stop on false with nothing left on the drawing.
bool CZyrDrawBase_BoltConnectionDraw::DrawMemberPair(const SpliceAxis& axis, double width, double breakDepth)
{
    if (m_data.shape != L"H")
        return false;
    const double first = axis.upright ? 1 : -1; // the upper or the left member
    for (const double side : {first, -first})
        DrawMember(axis.At(side * m_data.gap / 2, 0), width, breakDepth, axis.MemberAngle(side));
    return true;
}

// The list describes the bolts of one member, and each is repeated on the other side of the joint.
// With a gap of 10, a bolt with y 45 appears at 50 and -50 along the axis, at the same x across
// it.
void CZyrDrawBase_BoltConnectionDraw::DrawMirroredBolts(const SpliceAxis& axis, const CArray<ZYRDRAW_POINT>& bolts,
                                                        bool slotsAlong)
{
    for (const ZYRDRAW_POINT& bolt : bolts) {
        for (const double side : {1, -1})
            Draw_HTBolt_Plan(axis.At(side * (m_data.gap / 2 + bolt.y), bolt.x), m_data, FmtBolt,
                             slotsAlong != axis.upright);
    }
}

// The steel elevation starts from the same two points and angles as the member outlines, so a
// change to the gap or the angle must be made in both.
bool CZyrDrawBase_BoltConnectionDraw::DrawWebFaceMembers(const SpliceAxis& axis)
{
    if (!DrawMemberPair(axis, m_data.H, 0.1 * m_data.H))
        return false;
    for (const double side : {1, -1})
        DrawSteelElevation_H(axis.MemberAngle(side), axis.At(side * m_data.gap / 2, 0), GetMemberLength());
    return true;
}

void CZyrDrawBase_BoltConnectionDraw::DrawWebFaceWebPlate(const SpliceAxis& axis)
{
    const double reach = WebPlateReach(m_data);
    const double half = m_data.webPlateHeight / 2;
    DrawRect(axis.At(-reach, half), axis.At(reach, -half), FmtPlate2);
}

// Plate faces are given as distances from the member's axis, and FirstFlange supplies the sign
// that decides at which flange the drawing begins. With H 400, tf 15, outer plates of 12 and inner
// ones of 10, the plates cover 212 to 200, 175 to 185, -185 to -175 and -200 to -212.
void CZyrDrawBase_BoltConnectionDraw::DrawWebFaceFlangePlates(const SpliceAxis& axis)
{
    const double reach = FlangePlateReach(m_data);
    const auto drawPlate = [&](double from, double to) {
        DrawRect(axis.At(-reach, axis.FirstFlange() * from), axis.At(reach, axis.FirstFlange() * to), FmtPlate);
    };
    const double outerFace = m_data.H / 2;
    const double innerFace = outerFace - m_data.tf;
    drawPlate(outerFace + m_data.flangePlateThick, outerFace);
    if (!m_data.noInnerPlates) {
        drawPlate(innerFace - m_data.innerPlateThick, innerFace);
        drawPlate(-innerFace, -innerFace + m_data.innerPlateThick);
    }
    drawPlate(-outerFace, -outerFace - m_data.flangePlateThick);
}

void CZyrDrawBase_BoltConnectionDraw::DrawWebFaceBolts(const SpliceAxis& axis)
{
    // The level is the middle of the pack, because DrawSection_HTBolt lays half of the grip on
    // each side of the point it gets.
    const double level = axis.FirstFlange() * FlangeBoltLevel(m_data);
    const auto drawPair = [&](double pitch, double across, double angle) {
        for (const double side : {1, -1}) {
            DrawSection_HTBolt(axis.At(side * (m_data.gap / 2 + pitch), across), m_data, FlangeGrip(m_data), angle,
                               true, FmtBolt);
        }
    };
    // A girder has the heads outside, a column the nuts.
    for (const double pitch : m_data.flangeBoltPitches) {
        // The angles of the two flanges differ by 180 degrees, so their bolts mirror each other
        // about the axis.
        drawPair(pitch, level, axis.upright ? 270 : 0);
        drawPair(pitch, -level, axis.upright ? 90 : 180);
    }
    DrawMirroredBolts(axis, m_data.webBolts, m_data.webBoltFlag);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawFlangeFaceMembers(const SpliceAxis& axis)
{
    return DrawMemberPair(axis, m_data.B, 0.2 * m_data.B);
}

void CZyrDrawBase_BoltConnectionDraw::DrawFlangeFaceFlangePlates(const SpliceAxis& axis)
{
    const double reach = FlangePlateReach(m_data);
    const double half = m_data.flangePlateWidth / 2;
    // The same rectangle is drawn twice: first the fill, whose border is dotted, then a solid
    // outline without fill that leaves the colour visible.
    for (const DrawKey key : {FmtPlate2Hidden, FmtPlainOutline})
        DrawRect(axis.At(-reach, half), axis.At(reach, -half), key);
    if (m_data.noInnerPlates)
        return;
    // The inner plates share their outer edges with the outer plate, so just their inner edges are
    // missing. An outer plate 200 wide and inner plates 80 wide put the dotted lines at 20 and
    // -20.
    const double edge = half - m_data.innerPlateWidth;
    AddUnit(FmtPlateHidden,
            T_ZYR_LINE_R_GROUP{axis.LineAlong(-reach, reach, edge), axis.LineAlong(-reach, reach, -edge)});
}

void CZyrDrawBase_BoltConnectionDraw::DrawFlangeFaceWebPlates(const SpliceAxis& axis)
{
    const double reach = WebPlateReach(m_data);
    const double inner = m_data.tw / 2;
    const double outer = inner + m_data.webPlateThick;
    // The open side is the one that lies against the web, so no plate edge is drawn along the
    // web's face.
    DrawRectOpen(axis.At(-reach, outer), axis.At(reach, inner), axis.upright ? OpenSide::Left : OpenSide::Bottom,
                 FmtPlate2Hidden);
    DrawRectOpen(axis.At(-reach, -inner), axis.At(reach, -outer), axis.upright ? OpenSide::Right : OpenSide::Top,
                 FmtPlate2Hidden);
}

void CZyrDrawBase_BoltConnectionDraw::DrawFlangeFaceBolts(const SpliceAxis& axis)
{
    DrawMirroredBolts(axis, m_data.flangeBolts, m_data.flangeBoltFlag);
    // The web bolts are seen from the side here, where the bolts of a column coincide, so one per
    // column is enough.
    for (const double column : m_data.webBoltColumns) {
        for (const double side : {1, -1}) {
            const Point centre = axis.At(side * (m_data.gap / 2 + column), 0);
            if (axis.upright)
                DrawSection_HTBolt(centre, m_data, WebGrip(m_data), 90, false, FmtBolt);
            else
                DrawSection_HTBolt(centre, m_data, WebGrip(m_data), 0, true, FmtBoltHidden);
        }
    }
}

void CZyrDrawBase_BoltConnectionDraw::DrawSectionWebPlates(const Point& centre)
{
    const double half = m_data.webPlateHeight / 2;
    for (const double side : {-1, 1}) {
        const double face = centre.x + side * m_data.tw / 2;
        DrawRect(face + side * m_data.webPlateThick, centre.y + half, face, centre.y - half, FmtPlate2);
    }
}

// The factor outward mirrors the top flange to the bottom. The two inner plates start at the edges
// of the outer plate and leave the middle free for the web: widths of 200 and 80 give -100 to -20
// and 20 to 100.
void CZyrDrawBase_BoltConnectionDraw::DrawSectionFlangePlates(const Point& centre)
{
    const double left = centre.x - m_data.flangePlateWidth / 2;
    const double right = centre.x + m_data.flangePlateWidth / 2;
    for (const double outward : {1, -1}) {
        const double outerFace = centre.y + outward * m_data.H / 2;
        DrawRect(left, outerFace + outward * m_data.flangePlateThick, right, outerFace, FmtPlate);
        if (m_data.noInnerPlates)
            continue;
        const double innerFace = outerFace - outward * m_data.tf;
        const double plateFace = innerFace - outward * m_data.innerPlateThick;
        DrawRect(left, plateFace, left + m_data.innerPlateWidth, innerFace, FmtPlate);
        DrawRect(right - m_data.innerPlateWidth, plateFace, right, innerFace, FmtPlate);
    }
}

void CZyrDrawBase_BoltConnectionDraw::DrawSectionBolts(const Point& centre, bool reversed)
{
    const double level = FlangeBoltLevel(m_data);
    // Adding half a turn swaps head and nut. The top flange goes from 0 to 180, the bottom one
    // from 180 to 0 and the web bolts from -90 to 90, so the whole set is reversed together.
    const double turn = reversed ? 180 : 0;
    for (const double gauge : m_data.flangeBoltGauges) {
        DrawSection_HTBolt(centre + Point{gauge, level}, m_data, FlangeGrip(m_data), turn, true, FmtBolt);
        DrawSection_HTBolt(centre + Point{gauge, -level}, m_data, FlangeGrip(m_data), 180 - turn, true, FmtBolt);
    }
    for (const ZYRDRAW_POINT& bolt : m_data.webBolts)
        DrawSection_HTBolt(centre + Point{0, bolt.x}, m_data, WebGrip(m_data), turn - 90, true, FmtBolt);
}
