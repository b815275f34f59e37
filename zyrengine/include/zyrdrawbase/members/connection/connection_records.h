// The records that the drawers of bolted connections share. All lengths of a record are in one unit.

#pragma once

#include "framework/array.h"
#include "zyrdrawbase/records/steel_parts.h"

#include <array>

namespace zyr {

/// Any other value draws no head.
enum class BoltHead : int { Hexagon = 0, Round = 1 };

/// A standard hole is not drawn, nor is one of any other value.
enum class BoltHoleType : int { Standard = 0, Oversized = 1, ShortSlot = 2, LongSlot = 3 };

/// What a slot's length measures. Any other value counts as the straight part.
enum class SlotLengthMode : int { StraightPart = 0, Overall = 1 };

/// Which views of a connection are drawn; each record says which values it knows. Any other value draws none.
enum class ConnectionView : int { All = 0, Plan = 1, Elevation = 2, Side = 3, ElevationWithForces = 4 };

/// Whether a view mode includes the plan, the elevation, or the side view or section.
constexpr bool Shows(ConnectionView mode, ConnectionView view)
{
    return mode == ConnectionView::All || mode == view;
}

/// Any other value draws nothing.
enum class BoltConnectionType : int { GirderSplice = 0, ColumnSplice = 1, Shear = 2 };

} // namespace zyr

/// A steel section.
struct ZYRDRAW_STL_SECT {
    CString shape; ///< "H", "B" (box), "P" (pipe) ...
    CString name;  ///< kept for the host
    double H = 0;  ///< depth, or a pipe's outer diameter
    double B = 0;  ///< flange width, or a pipe's wall thickness
    double tw = 0; ///< web thickness
    double tf = 0; ///< flange thickness
    double r = 0;  ///< root radius
};

/// The sizes of a break symbol.
struct ZYRDRAW_CUTLINE {
    double breakLength = 0; ///< along the cut edge
    double breakDepth = 0;  ///< across it
    double overhang = 0;    ///< of the cut edge beyond the member's sides
};

/// A member's end that is closed by a break symbol.
struct ZYRDRAW_CUTLINE_RECT {
    double breakLength = 0;
    double breakDepth = 0;
    double overhang = 0;
    CString shape;
    double width = 0;     ///< across the member
    double height = 0;    ///< along it
    double sectWidth = 0; ///< takes the place of breakLength for some shapes
    double angle = 0;     ///< degrees; at 0 the member is upright
};

/// The copes of a beam's end.
struct ZYRDRAW_NOTCH {
    bool topNotch = false;
    bool bottomNotch = false;
    double notchLength = 0; ///< along the beam
    double topDepth = 0;
    double bottomDepth = 0;
    double endGap = 0; ///< from the reference point to the beam's end
};

/// A high-strength bolt.
struct ZYRDRAW_SBC_EC_BOLT {
    zyr::BoltHead headType = zyr::BoltHead::Hexagon;
    double headHeight = 0;
    double diameter = 0;  ///< of the shank
    double headWidth = 0; ///< of head and nut, across the corners
    double nutHeight = 0;
    double washerDiameter = 0;
    double washerThickness = 0;
};

/// A bolt with a hexagon head in its hole. The fields mean what they do in `ZYRDRAW_BOLTCON`.
struct ZYRDRAW_BOLT_HOLE {
    double headHeight = 0;
    double diameter = 0;
    double headWidth = 0;
    double nutHeight = 0;
    double washerDiameter = 0;
    double washerThickness = 0;
    zyr::BoltHoleType holeType = zyr::BoltHoleType::Standard;
    zyr::SlotLengthMode slotLengthMode = zyr::SlotLengthMode::StraightPart;
    double holeWidth = 0;
    double slotLength = 0;
    bool flangeBoltFlag = false;
    bool webBoltFlag = false;
};

/// A bolted splice or shear connection with its bolt and hole. "Along" is along the member, away from the joint;
/// positions "across" count from the member's axis. The reserved fields are kept for the host and never read.
struct ZYRDRAW_BOLTCON {
    CString shape;                                           ///< "H", or for a shear connection also "P"
    zyr::ConnectionView viewMode = zyr::ConnectionView::All; ///< All to Side
    zyr::BoltHead headType = zyr::BoltHead::Hexagon;
    double reserved1 = 0;
    double extraLength = 0; ///< added to the drawn length of a girder or beam
    double viewSpacing = 0; ///< between the views of a splice
    double reserved2 = 0;
    double reserved3 = 0;
    double reserved4 = 0;
    double cutSize = 0; ///< lengthens the overhang of the break symbols by a fifth of itself
    double reserved5 = 0;

    double flangeEdgeAcross = 0; ///< edge distances of the flange bolts
    double flangeEdgeAlong = 0;
    double gap = 0;               ///< between the members' ends; half of it offsets the bolts of a shear connection
    double flangePlateWidth = 0;  ///< of the outer plate
    double innerPlateWidth = 0;   ///< of each of the two inner plates
    double flangePlateLength = 0; ///< on each side of the gap
    double reserved6 = 0;
    double reserved7 = 0;

    double webEdgeAcross = 0; ///< edge distances of the web bolts
    double webEdgeAlong = 0;
    double webGap = 0;         ///< the gap that the web plate bridges
    double webPlateHeight = 0; ///< across the member
    double reserved8 = 0;
    double webPlateLength = 0; ///< on each side of the gap, or of a shear plate's bolted part
    double reserved9 = 0;

    double webPlateThick = 0;
    double flangePlateThick = 0; ///< of the outer plates
    double innerPlateThick = 0;

    double headHeight = 0;
    double diameter = 0;  ///< of the bolt's shank
    double headWidth = 0; ///< of head and nut, across the corners
    double nutHeight = 0;
    double washerDiameter = 0;
    double washerThickness = 0;

    zyr::BoltConnectionType connType = zyr::BoltConnectionType::GirderSplice;
    bool singleWebPlate = false; ///< a shear connection has one plate, left of the web
    bool noInnerPlates = false;  ///< a splice has outer flange plates only

    double H = 0; ///< the member's sizes, as in `ZYRDRAW_STL_SECT`
    double B = 0;
    double tw = 0;
    double tf = 0;
    double r = 0;

    CArray<double> webBoltRows;        ///< across
    CArray<double> webBoltColumns;     ///< along, from the member's end
    CArray<double> flangeBoltGauges;   ///< across
    CArray<double> flangeBoltPitches;  ///< along, from the member's end
    CArray<ZYRDRAW_POINT> webBolts;    ///< those of one member: x across, y along
    CArray<ZYRDRAW_POINT> flangeBolts; ///< those of one flange of one member: x across, y along
    std::array<double, 6> reserved10{};

    zyr::BoltHoleType holeType = zyr::BoltHoleType::Standard;
    zyr::SlotLengthMode slotLengthMode = zyr::SlotLengthMode::StraightPart;
    double holeWidth = 0; ///< diameter of an oversized hole or width of a slot; drawn no smaller than the bolt
    double slotLength = 0;
    bool flangeBoltFlag = false; ///< the slots of the flange bolts run along the member
    bool webBoltFlag = false;    ///< the same for the web bolts

    void Init() { *this = {}; }
};
