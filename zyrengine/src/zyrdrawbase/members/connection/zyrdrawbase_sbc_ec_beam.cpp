// A beam on a fin plate or an end plate: elevation and section.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_ec.h"

#include "base/zyrbase_secttool.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/connection/sbc_ec_entries.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::sbc;

namespace {

// Caps the clearance that CopeLength adds, otherwise half the beam's flange thickness: a tf of 14
// gives 7, and a tf of 28 gives 10.
constexpr double kLargestCopeClearance = 10;

bool Is(const ZYRDRAW_STL_SECT& section, ZYR_SECT_SHAPE::Index shape)
{
    return static_cast<int>(CZyrDrawBase_Common::GetSectionShape(section.shape)) == shape;
}

/// The outer width of a section that is seen facing its flange.
double FaceWidth(const ZYRDRAW_STL_SECT& section)
{
    return Is(section, ZYR_SECT_SHAPE::P) ? section.H : section.B;
}

/// The distance from the axis of the hidden lines in that view; none for shapes that have no such view.
std::optional<double> WebLineOffset(const ZYRDRAW_STL_SECT& section)
{
    if (Is(section, ZYR_SECT_SHAPE::H))
        return section.tw / 2;
    if (Is(section, ZYR_SECT_SHAPE::B))
        return section.B / 2 - section.tw / 2;
    if (Is(section, ZYR_SECT_SHAPE::P))
        return section.H / 2 - section.B / 2;
    // Callers have to test for this empty result, and they leave the line pair out when they get
    // it.
    return std::nullopt;
}

T_ZYR_POINT BeamTop(const ZYRDRAW_SBC_EC& connection, const T_ZYR_POINT& origin)
{
    // A positive beamDrop puts the beam's top below the support's level, which is y = 0 at the
    // origin.
    return {origin.x, origin.y - connection.beamDrop};
}

/// The middle of the beam's web between the two cope depths, from which the bolts count.
T_ZYR_POINT ConnectionLevel(const ZYRDRAW_SBC_EC& connection, const T_ZYR_POINT& top)
{
    // A beam with H 400 and a top cope of 30 has its web between -30 and -400, so the level is
    // (400 + 30) / 2 = 215 below the top. An equal cope at the bottom moves it back to 200.
    const double copes = connection.detail[TopCopeDepth] - connection.detail[BottomCopeDepth];
    return {top.x, top.y - (connection.section1.H + copes) / 2};
}

/// From the elevation's origin to the face that carries the plate.
double SupportFace(const ZYRDRAW_SBC_EC& connection)
{
    // A girder is drawn with its web centred on the origin, while a column is placed with its
    // connected face on the origin and needs no offset.
    return IsOnGirder(connection) ? connection.section2.tw / 2 : 0;
}

/// From that face to the beam's end.
double BeamGap(const ZYRDRAW_SBC_EC& connection)
{
    // An end plate fills the gap, so its thickness is the gap; a fin plate leaves the setback
    // open.
    return HasFinPlate(connection) ? connection.detail[Setback] : connection.plateThick;
}

/// The thickness of the support where an end plate's bolts pass through it.
double SupportThickness(const ZYRDRAW_SBC_EC& connection)
{
    if (IsOnGirder(connection) || connection.supportSide == SupportSide::Web)
        return connection.section2.tw;
    return connection.supportSide == SupportSide::Flange ? connection.section2.tf : 0;
}

/// A cope clears the flange of a girder.
double CopeLength(const ZYRDRAW_SBC_EC& connection)
{
    const double outstand = (connection.section2.B - connection.section2.tw) / 2;
    const double gap = BeamGap(connection);
    // A column needs no cope, and neither does a beam on a fin plate whose setback already takes
    // it past the girder's flange.
    if (!IsOnGirder(connection) || (HasFinPlate(connection) && outstand <= gap))
        return 0;
    // The length counts from the beam's end, hence the gap is taken off. For a girder with B 300
    // and tw 10, a beam tf of 14 and a gap of 10, it is 145 + 7 - 10 = 142, which ends the cope 7
    // beyond the flange tip.
    return outstand + std::min(connection.section1.tf / 2, kLargestCopeClearance) - gap;
}

ZYRDRAW_NOTCH NotchOf(const ZYRDRAW_SBC_EC& connection)
{
    // endGap counts from the elevation's origin and so includes half the girder's web, whereas
    // notchLength counts from the beam's end. DrawElevWithNotch adds the two.
    return {.topNotch = connection.topCope,
            .bottomNotch = connection.bottomCope,
            .notchLength = connection.topCope || connection.bottomCope ? CopeLength(connection) : 0,
            .topDepth = connection.topCope ? connection.detail[TopCopeDepth] : 0,
            .bottomDepth = connection.bottomCope ? connection.detail[BottomCopeDepth] : 0,
            .endGap = SupportFace(connection) + BeamGap(connection)};
}

} // namespace

// The support is placed from the origin, the beam from its top after the drop, and the plate and
// bolts from the connection level. A change to beamDrop or to a cope depth therefore moves the
// plate and the bolts together.
void CZyrDrawBase_SBC_EC::DrawFinEndElev(const T_ZYR_POINT& origin)
{
    if (IsOnGirder(m_data))
        DrawSubBeamSect(origin);
    else if (m_data.supportSide == SupportSide::Flange)
        DrawSubColumnElevConnToFlg(origin);
    else if (m_data.supportSide == SupportSide::Web)
        DrawSubColumnElevConnToWeb(origin);

    const T_ZYR_POINT top = BeamTop(m_data, origin);
    const T_ZYR_POINT level = ConnectionLevel(m_data, top);
    DrawMainBeamElev(top);
    if (HasFinPlate(m_data)) {
        DrawFinElevPlate(level);
        DrawFinElevBolt(level);
    } else {
        DrawEndElevPlate(level);
        DrawEndElevBolt(level);
    }
}

// Follows the same steps as DrawFinEndElev, seen along the beam. For an end plate, endPlateInFront
// decides whether the plate goes in before or after the beam, and only that case adds the
// support's hidden lines inside a box beam.
void CZyrDrawBase_SBC_EC::DrawFinEndSect(const T_ZYR_POINT& origin)
{
    if (IsOnGirder(m_data))
        DrawSubBeamElev(origin);
    else if (m_data.supportSide == SupportSide::Flange)
        DrawSubColumnSectConnToFlg(origin);
    else if (m_data.supportSide == SupportSide::Web)
        DrawSubColumnSectConnToWeb(origin);

    const T_ZYR_POINT top = BeamTop(m_data, origin);
    const T_ZYR_POINT level = ConnectionLevel(m_data, top);
    if (HasFinPlate(m_data)) {
        DrawMainBeamSect(top);
        DrawFinSectPlate(level);
        DrawFinSectBolt(level);
    } else if (m_data.endPlateInFront) {
        DrawEndSectPlate(level);
        DrawMainBeamSect(top);
        DrawSteelHiddenLine(top);
        DrawEndSectBolt(level);
    } else {
        DrawMainBeamSect(top);
        DrawEndSectPlate(level);
        DrawEndSectBolt(level);
    }
}

// The supporting member

void CZyrDrawBase_SBC_EC::DrawSubBeamSect(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& girder = m_data.section2;
    DrawSteelShape_H({origin.x, origin.y - girder.H / 2}, girder, FmtSteelSection);
    // The drop is dimensioned at the tip of the girder's flange, from the beam's top up to the
    // girder's; a beam that is flush gets no dimension.
    if (!IsZero(m_data.beamDrop))
        DrawSpan(ChainLine::Upright(origin.x + girder.B / 2, origin.y), -m_data.beamDrop, 0, DimFmtMidNeg);
}

void CZyrDrawBase_SBC_EC::DrawSubBeamElev(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& girder = m_data.section2;
    const double length = GetWidthForBeamElevation(girder);
    // DrawSupportPiece lays its length out upright, so the girder's depth goes in as the width and
    // a turn of 90 degrees makes it level.
    DrawSupportPiece({origin.x, origin.y - girder.H / 2}, girder.H, length, 90);

    T_ZYR_LINE_R_GROUP flanges;
    // These lines mark the inner faces of the flanges. They are given in final coordinates,
    // because the turn applies to the cut piece alone.
    for (const double y : {origin.y - girder.tf, origin.y - girder.H + girder.tf})
        flanges.Add({{origin.x - length / 2, y}, {origin.x + length / 2, y}});
    AddUnit(FmtSteelSection, std::move(flanges));
}

void CZyrDrawBase_SBC_EC::DrawSubColumnElevConnToFlg(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& column = m_data.section2;
    const bool isH = Is(column, ZYR_SECT_SHAPE::H);
    // Stays empty for shapes other than H, B and P, and the column is then drawn without inner
    // lines.
    std::optional<double> innerFace;
    if (isH || Is(column, ZYR_SECT_SHAPE::B))
        innerFace = column.H / 2 - column.tf;
    else if (Is(column, ZYR_SECT_SHAPE::P))
        innerFace = column.H / 2 - column.B;
    // Half the depth to the left puts the connected flange's outer face on the origin, where
    // SupportFace expects it. The piece is centred on the beam's mid-depth, without regard to
    // beamDrop.
    DrawSupportColumn({origin.x - column.H / 2, origin.y - m_data.section1.H / 2}, column.H, innerFace,
                      isH ? FmtSteelSection : FmtSteelHidden);
}

void CZyrDrawBase_SBC_EC::DrawSubColumnElevConnToWeb(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& column = m_data.section2;
    const std::optional<double> webLine = WebLineOffset(column);
    if (!webLine)
        return DrawSupportColumn(origin, 0, webLine, FmtSteelHidden);
    // The plate meets an H column at its web, so the axis lies just half a web thickness behind
    // the origin. The other shapes are met at their outer face, half their width from the axis.
    const double face = Is(column, ZYR_SECT_SHAPE::H) ? column.tw / 2 : FaceWidth(column) / 2;
    DrawSupportColumn({origin.x - face, origin.y - m_data.section1.H / 2}, FaceWidth(column), webLine, FmtSteelHidden);
}

// Here the view is along the beam, so the column is centred on the origin instead of being moved
// aside by half its size.
void CZyrDrawBase_SBC_EC::DrawSubColumnSectConnToFlg(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& column = m_data.section2;
    DrawSupportColumn({origin.x, origin.y - m_data.section1.H / 2}, FaceWidth(column), WebLineOffset(column),
                      FmtSteelHidden);
}

void CZyrDrawBase_SBC_EC::DrawSubColumnSectConnToWeb(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& column = m_data.section2;
    // The inner lines stand half the web length to either side of the axis. A box hides them
    // behind its own wall; other shapes show them solid.
    DrawSupportColumn({origin.x, origin.y - m_data.section1.H / 2}, column.H, GetWebLength(column) / 2,
                      Is(column, ZYR_SECT_SHAPE::B) ? FmtSteelHidden : FmtSteel);
}

void CZyrDrawBase_SBC_EC::DrawSupportColumn(const T_ZYR_POINT& centre, double width, std::optional<double> lineOffset,
                                            int lineKey)
{
    // The beam, section1, sets how much of the column is shown, so the piece reaches past the
    // connection whatever the column's own size.
    const double height = GetWidthForColumnElevation(m_data.section1);
    DrawSupportPiece(centre, width, height, 0);
    // The line pair runs over the full height between the two cut ends.
    if (lineOffset)
        DrawLinePair(centre.x, *lineOffset, centre.y + height / 2, centre.y - height / 2, lineKey);
}

// The overhang and the break sizes come from section2, so this serves the support only. `width`
// lies across the member and `length` along it, before the turn.
void CZyrDrawBase_SBC_EC::DrawSupportPiece(const T_ZYR_POINT& centre, double width, double length, double angle)
{
    DrawCuttingRect2(GetExtensionLengthBySection(m_data.section2), GetCutlineSizeFromSection(m_data.section2), width,
                     length, centre, angle, FmtSteelSection);
}

void CZyrDrawBase_SBC_EC::DrawLinePair(double x, double offset, double fromY, double toY, int key)
{
    // Both lines go in as one unit, in final coordinates; the order of fromY and toY only sets
    // their direction.
    AddUnit(key,
            T_ZYR_LINE_R_GROUP{{{x - offset, fromY}, {x - offset, toY}}, {{x + offset, fromY}, {x + offset, toY}}});
}

// The beam

void CZyrDrawBase_SBC_EC::DrawMainBeamElev(const T_ZYR_POINT& top)
{
    const ZYRDRAW_STL_SECT& beam = m_data.section1;
    const ZYRDRAW_NOTCH notch = NotchOf(m_data);
    // Measured from the origin, not from the beam's end, which is why half the support's width is
    // added. A bolted width of 100, a beam B of 200 and a support B of 300 give 200 + 150 = 350.
    const double length = std::max(BoltedWidth(), beam.B) + m_data.section2.B / 2;
    DrawElevWithNotch(beam, notch, GetCutlineSizeFromSection(beam), top, length, 0, FmtSteel, FmtSteelHidden);

    // Both cope dimensions stand where the copes end. The upper one measures down from the beam's
    // top and the lower one up from its bottom edge.
    const ChainLine copeEnd = ChainLine::Upright(top.x + notch.endGap + notch.notchLength, top.y);
    if (notch.topNotch)
        DrawSpan(copeEnd, -notch.topDepth, 0, DimFmtMidNeg);
    if (notch.bottomNotch)
        DrawSpan(copeEnd, -beam.H, -beam.H + notch.bottomDepth, DimFmtMidNeg);
}

void CZyrDrawBase_SBC_EC::DrawMainBeamSect(const T_ZYR_POINT& top)
{
    const ZYRDRAW_STL_SECT& beam = m_data.section1;
    const T_ZYR_POINT centre{top.x, top.y - beam.H / 2};
    // Shapes other than H and B get no outline here, though their cope lines are still drawn.
    if (Is(beam, ZYR_SECT_SHAPE::H))
        DrawSteelShape_H(centre, beam, FmtSteel);
    else if (Is(beam, ZYR_SECT_SHAPE::B))
        DrawSteelShape_B(centre, beam, FmtSteel, FmtSteelSection);

    // Seen along the beam, a cope shows as a line across the web at the depth to which the flange
    // is cut away. With H 400 and a bottom depth of 30 it lies 370 below the top.
    const auto drawCope = [&](double y) { DrawLine(top.x - beam.tw / 2, y, top.x + beam.tw / 2, y, FmtSteel); };
    if (m_data.topCope)
        drawCope(top.y - m_data.detail[TopCopeDepth]);
    if (m_data.bottomCope)
        drawCope(top.y - beam.H + m_data.detail[BottomCopeDepth]);
}

// The offset comes from the support, section2, but the lines are cut to the inside of the beam,
// between its two flanges. They appear only when the beam is a box and the support has such lines.
void CZyrDrawBase_SBC_EC::DrawSteelHiddenLine(const T_ZYR_POINT& top)
{
    const ZYRDRAW_STL_SECT& beam = m_data.section1;
    const std::optional<double> offset = WebLineOffset(m_data.section2);
    if (Is(beam, ZYR_SECT_SHAPE::B) && offset)
        DrawLinePair(top.x, *offset, top.y - beam.H + beam.tf, top.y - beam.tf, FmtSteelHidden);
}

// The fin plate

void CZyrDrawBase_SBC_EC::DrawFinElevPlate(const T_ZYR_POINT& level)
{
    const PlateSize plate = WebPlateSize();
    const double left = level.x + SupportFace(m_data);
    const double beamEnd = left + m_data.detail[Setback];
    // The plate's width counts from the beam's end, so the setback comes on top. With the face at
    // 5, a setback of 10 and a width of 80, the plate runs from 5 to 95.
    const double right = beamEnd + plate.width;
    const double top = level.y + m_data.detail[FinPlateOffset] + plate.length / 2;
    const double bottom = top - plate.length;
    DrawRect(left, top, right, bottom, FmtPlate2);
    // Marks the beam's end, as a hidden line across the plate.
    DrawLine(beamEnd, top, beamEnd, bottom, FmtSteelHidden);
    DrawDimension(left, bottom, right, bottom, false, DimFmtMidNeg);
    DrawDimension(right, top, right, bottom, true, DimFmtMidNeg);
}

void CZyrDrawBase_SBC_EC::DrawFinElevBolt(const T_ZYR_POINT& level)
{
    const double face = level.x + SupportFace(m_data);
    // Here x counts from the support's face and y from the connection level.
    for (const auto& [x, y] : m_data.webBolts)
        Draw_HTBolt_Plan({face + x, level.y + y}, m_data.bolt, FmtBolt, m_data.webBoltFlag);

    const BoltGrid grid = GetGridInfoFromBoltPosition(m_data.webBolts);
    const double offset = m_data.detail[ChainOffset];
    DrawDimensionByPosY(grid.ys, {level.x + grid.minX, level.y}, m_data.detail[WebEdge], DimFmtMid);
    // The chain stands one offset above the top row, and its total one more offset above that.
    // With an offset of 50 and the top row at 60 they lie at 110 and 160.
    DrawDimensionByPosX(grid.xs, {face, level.y + offset + grid.maxY}, offset, DimFmtMid);
}

void CZyrDrawBase_SBC_EC::DrawFinSectPlate(const T_ZYR_POINT& level)
{
    const double length = WebPlateSize().length;
    // The fin plate lies against the left face of the web, so its right edge is the web's left
    // face and it grows to the left from there.
    const double right = level.x - m_data.section1.tw / 2;
    const double left = right - m_data.plateThick;
    const double bottom = level.y + m_data.detail[FinPlateOffset] - length / 2;
    DrawRect(right, bottom, left, bottom + length, FmtPlate2);
    DrawDimension(left, bottom, left, bottom + length, true, DimFmtMid);
    DrawDimension(left, bottom, right, bottom, false, DimFmtNearNegA);
}

void CZyrDrawBase_SBC_EC::DrawFinSectBolt(const T_ZYR_POINT& level)
{
    // The bolts pass through the plate and the web, and the datum is the middle of the two. With a
    // plate of 9 and a web of 8 they run from -13 to 4, so the middle is -4.5, half the plate's
    // thickness left of the axis.
    DrawWebBoltRows({level.x - m_data.plateThick / 2, level.y}, m_data.plateThick + m_data.section1.tw);
}

// The end plate

void CZyrDrawBase_SBC_EC::DrawEndElevPlate(const T_ZYR_POINT& level)
{
    const double length = WebPlateSize().length;
    const double left = level.x + SupportFace(m_data);
    // The plate is seen edge-on and fills the space between the support and the beam's end, which
    // matches the gap used for the beam.
    const double right = left + m_data.plateThick;
    const double bottom = level.y + m_data.detail[EndPlateOffset] - length / 2;
    const double top = bottom + length;
    DrawRect(left, bottom, right, top, FmtPlate2);
    DrawDimension(left, bottom, left, top, true, DimFmtMid);
    DrawDimension(left, top, right, top, false, DimFmtNearA);
}

void CZyrDrawBase_SBC_EC::DrawEndElevBolt(const T_ZYR_POINT& level)
{
    const double grip = SupportThickness(m_data) + m_data.plateThick;
    // The grip ends at the plate's face on the beam's side and reaches back through the support.
    // With a plate of 12 and a support of 10 it runs from -10 to 12 about the face, so its middle
    // is 12 - 11 = 1.
    DrawWebBoltRows({level.x + SupportFace(m_data) + m_data.plateThick - grip / 2, level.y}, grip);
}

void CZyrDrawBase_SBC_EC::DrawEndSectPlate(const T_ZYR_POINT& level)
{
    const PlateSize plate = WebPlateSize();
    const double web = m_data.section1.tw / 2;
    // The plate's width covers one side, from the web's face outward. A width of 80 with a tw of
    // 10 spans -85 to 85 in all.
    const double left = level.x - web - plate.width;
    const double right = level.x + web + plate.width;
    const double bottom = level.y + m_data.detail[EndPlateOffset] - plate.length / 2;
    const double top = bottom + plate.length;
    // A plate in front is one rectangle across the web. Otherwise it is drawn as two parts that
    // leave the web's thickness free between them.
    if (m_data.endPlateInFront) {
        DrawRect(left, bottom, right, top, FmtPlate2);
    } else {
        DrawRect(level.x + web, top, right, bottom, FmtPlate2);
        DrawRect(level.x - web, top, left, bottom, FmtPlate2);
    }
    DrawDimension(right, bottom, right, top, true, DimFmtMidNeg);
    DrawDimension(left, bottom, right, bottom, false, DimFmtMidNeg);
}

void CZyrDrawBase_SBC_EC::DrawEndSectBolt(const T_ZYR_POINT& level)
{
    const double web = m_data.section1.tw / 2;
    for (const auto& [x, y] : m_data.webBolts) {
        // The bolts are stored for one side and counted from the web's face, so each is drawn
        // twice: x = 40 with a tw of 10 lands at 45 and -45.
        for (const double side : {1, -1})
            Draw_HTBolt_Plan({level.x + side * (web + x), level.y + y}, m_data.bolt, FmtBolt, m_data.webBoltFlag);
    }

    const BoltGrid grid = GetGridInfoFromBoltPosition(m_data.webBolts);
    CArray<double> bothSides;
    for (const double x : grid.xs) {
        // Putting the negative values at the front keeps the list in order for the chain: xs {40,
        // 100} with a half web of 5 becomes {-105, -45, 45, 105}.
        bothSides.InsertAt(0, -(web + x));
        bothSides.Add(web + x);
    }
    const double offset = m_data.detail[ChainOffset];
    DrawDimensionByPosY(grid.ys, {level.x - (web + grid.minX), level.y}, m_data.detail[WebEdge], DimFmtMid);
    DrawDimensionByPosX(bothSides, {level.x, level.y + offset + grid.maxY}, offset, DimFmtMid);
}

// Draws one bolt for each distinct row, since bolts at the same height cover one another when seen
// from the side. `datum` is the middle of the grip, and without bolts nothing is drawn.
void CZyrDrawBase_SBC_EC::DrawWebBoltRows(const T_ZYR_POINT& datum, double grip)
{
    for (const double row : GetGridInfoFromBoltPosition(m_data.webBolts).ys)
        DrawSection_HTBolt({datum.x, datum.y + row}, m_data.bolt, grip, 90, true, FmtBolt);
}
