// The record of an end-plate moment connection with brackets, stiffeners and bolt forces.
// The connection zone is the height that the girder and its brackets take up at the column's face. All lengths share
// one unit. The reserved fields are kept for the host and never read.

#pragma once

#include "zyrdrawbase/members/connection/connection_records.h"

namespace zyr {

enum class GirderBracketKind : int { Tee = 0, Plate = 1 };

} // namespace zyr

/// A steel section; its cross-section is drawn only for the shape "H".
struct ZYRDRAW_KESMC_STLSECT {
    CString shape;
    CString reservedText;
    double H = 0;  ///< depth
    double B = 0;  ///< flange width
    double tw = 0; ///< web thickness
    double tf = 0; ///< flange thickness
    double r = 0;  ///< root radius
};

struct ZYRDRAW_KESMC_SECT1 {
    double angle = 0; ///< the member's slope, in degrees
    ZYRDRAW_KESMC_STLSECT section;
};

/// A tapered bracket on the girder.
struct ZYRDRAW_KESMC_BRACKET {
    bool present = false;
    zyr::GirderBracketKind kind = zyr::GirderBracketKind::Tee;
    CString reservedText1;
    CString reservedText2;
    std::array<double, 5> reservedValues{};
    ZYRDRAW_KESMC_STLSECT section; ///< the section that a tee is cut from
    double plateThick = 0;         ///< of a plate bracket
    double length = 0;             ///< along the girder
    double faceHeight = 0;         ///< at the column's face
    double tipHeight = 0;          ///< at the far end
};

/// A stiffener between the column's flanges.
struct ZYRDRAW_KESMC_STIF_FLG {
    bool present = false;
    double thick = 0;
    double width = 0; ///< outward from the web's face
    double clip = 0;  ///< of the corners between web and flange
};

/// A doubler plate on the column's web.
struct ZYRDRAW_KESMC_STIF_WEB {
    bool present = false;
    int reserved = 0;
    UINT sides = 0; ///< 1: on one side of the web; 2: on both
    double thick = 0;
    double x1 = 0; ///< opposite corners: x from the column's centre line, y from the foot of the connection zone
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

/// A line or a row of bolts.
struct ZYRDRAW_KESMC_BOLT_POINT1 {
    double pos = 0;
    double reserved = 0;
    double force = 0; ///< of a row
    CString label;    ///< written in place of the force, unless empty
};

struct ZYRDRAW_KESMC_BOLT1 {
    double x = 0;
    double y = 0;
};

struct ZYRDRAW_KESMC {
    /// The entries of `endPlate` that are read.
    enum EndPlateEntry {
        TopProjection = 0, ///< half of the difference of these two moves drawn column from below the zone to above it
        BottomProjection = 1,
        PlateX1 = 6, ///< opposite corners: x from the column's centre line, y from the foot of the connection zone
        PlateY1 = 7,
        PlateX2 = 8,
        PlateY2 = 9,
    };

    int reserved1 = 0;
    int reserved2 = 0;
    ZYRDRAW_KESMC_SECT1 column;
    ZYRDRAW_KESMC_SECT1 column2;      ///< not drawn
    ZYRDRAW_KESMC_SECT1 girder;       ///< as the plan and the elevation show it
    ZYRDRAW_KESMC_SECT1 girder2;      ///< not drawn
    ZYRDRAW_KESMC_SECT1 jointGirder;  ///< the girder as the column's face cuts it
    ZYRDRAW_KESMC_SECT1 jointGirder2; ///< not drawn
    double endPlateThick = 0;
    std::array<double, 3> reserved3{};
    ZYRDRAW_KESMC_BRACKET topBracket; ///< takes up room, but is not drawn
    ZYRDRAW_KESMC_BRACKET bottomBracket;
    ZYRDRAW_KESMC_STIF_FLG topStiffener;
    ZYRDRAW_KESMC_STIF_FLG bottomStiffener;
    ZYRDRAW_KESMC_STIF_WEB webPlate;

    CString boltName;                                ///< kept for the host
    zyr::BoltHead headType = zyr::BoltHead::Hexagon; ///< the bolt, as in `ZYRDRAW_SBC_EC_BOLT`
    double headHeight = 0;
    double diameter = 0;
    double headWidth = 0;
    double nutHeight = 0;
    double washerDiameter = 0;
    double washerThickness = 0;
    int reserved4 = 0;

    std::array<double, 10> endPlate{};
    CArray<ZYRDRAW_KESMC_BOLT_POINT1> boltGauges; ///< from the column's centre line
    CArray<ZYRDRAW_KESMC_BOLT_POINT1> boltRows;   ///< up from the middle of the zone's lowest flange
    CArray<ZYRDRAW_KESMC_BOLT1> bolts;            ///< every bolt: x as the gauges, y as the rows
    zyr::ConnectionView viewMode = zyr::ConnectionView::All;
    bool showDimensions = false;
};
