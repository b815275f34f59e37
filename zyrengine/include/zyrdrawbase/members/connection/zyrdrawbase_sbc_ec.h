// A beam on a fin plate or an end plate, or a column splice.

#pragma once

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

#include <cstdint>
#include <optional>

namespace zyr {

/// Any other value draws nothing.
enum class ShearConnectionType : int {
    FinPlateOnGirder = 0,
    FinPlateOnColumn = 1,
    EndPlateOnGirder = 2,
    EndPlateOnColumn = 3,
    ColumnSplice = 4,
};

/// The face of a column that a beam meets. Any other value draws no column.
enum class SupportSide : int { Flange = 0, Web = 1 };

/// The faces of the flanges that carry the splice plates. Any other value draws neither them nor their bolts.
enum class FlangePlateLayout : int { External = 0, Internal = 1 };

} // namespace zyr

/// A bolt's position.
///  - Splice: x across from the column's axis, y away from the column's end (or from the leg of its angle).
///  - Fin plate: x from the face that carries the plate, y up from the middle of the web between the cope depths.
///  - End plate: x from the face of the beam's web, for one side of it; y as for a fin plate.
struct ZYRDRAW_BOLT_COORD {
    double x = 0;
    double y = 0;
};

/// All lengths share one unit. A plate that is too small to hold two edge distances each way takes its size from its
/// bolts. The reserved fields, and the entries of the arrays that have no name, are kept for the host and never read.
struct ZYRDRAW_SBC_EC {
    enum WebPlateEntry {
        AngleToeToBolts = 2, ///< of the angles on a division plate
        WebPlateWidth = 5,   ///< of an end plate: on each side of the web; of a fin plate: without the setback
        WebPlateLength = 6,  ///< of a splice plate: on each side of the joint
    };

    enum FlangePlateEntry {
        ExternalWidth = 5,
        ExternalLength = 6, ///< over both columns
        InternalWidth = 7,
        InternalLength = 8, ///< on each side of the joint
    };

    enum DetailEntry {
        TopCopeDepth = 0,
        BottomCopeDepth = 1,
        Setback = 7,         ///< of a beam on a fin plate, from the support's face
        WebEdge = 8,         ///< edge distance of the web bolts
        ChainOffset = 9,     ///< of the level dimension chains
        FlangeEdge1 = 10,    ///< edge distance of the flange bolts, across the flange
        FlangeEdge2 = 11,    ///< their other edge distance; the larger of the two sizes the plates
        EndPlateOffset = 12, ///< of the plate's centre, upward
        FinPlateOffset = 13,
    };

    zyr::ShearConnectionType connType = zyr::ShearConnectionType::FinPlateOnGirder;
    int reserved1 = 1;
    zyr::SupportSide supportSide = zyr::SupportSide::Flange;
    ZYRDRAW_STL_SECT section1; ///< the beam, or the upper column
    ZYRDRAW_STL_SECT section2; ///< the girder or column that carries it, or the lower column
    double beamDrop = 0;       ///< of the beam's top below the girder's
    double reserved2 = 0;
    double reserved3 = 0;
    ZYRDRAW_SBC_EC_BOLT bolt;
    double webPlateThick = 0; ///< of a splice's web plates or angles
    double flangePlateThick = 0;
    zyr::FlangePlateLayout flangePlateLayout = zyr::FlangePlateLayout::External;
    double plateThick = 0; ///< of the fin plate or the end plate
    int reserved4 = 0;
    std::array<double, 6> reserved5{};
    int reserved6 = 0;
    int reserved7 = 0;
    double reserved8 = 0;
    std::int64_t reserved9 = 0;
    bool flangeBoltFlag = false; ///< slots would be horizontal; the bolts are drawn in standard holes
    bool webBoltFlag = false;
    bool hasDivisionPlate = false; ///< between the two columns; the web plates are then angles
    double divisionPlateThick = 0;
    /// All to Side, which is the section. A beam has no plan, and shows its elevation for that mode.
    zyr::ConnectionView viewMode = zyr::ConnectionView::All;
    bool reserved10 = false;
    std::array<double, 10> webPlate{};    ///< by WebPlateEntry; also the fin plate and the end plate
    std::array<double, 10> flangePlate{}; ///< by FlangePlateEntry
    CArray<double> reservedList1;
    CArray<double> reservedList2;
    CArray<double> flangeIntPositions; ///< the bolt lines of the internal plates, from the web; negative on the left
    CArray<double> reservedList3;
    CArray<ZYRDRAW_BOLT_COORD> webBolts; ///< also those of the fin plate and the end plate
    CArray<ZYRDRAW_BOLT_COORD> flangeBolts;
    bool topCope = false;
    bool bottomCope = false;
    std::array<double, 14> detail{}; ///< by DetailEntry
    bool reserved11 = false;
    bool endPlateInFront = false; ///< the section shows one whole plate under the beam, not two halves over it
};

/// Draws a beam's connection as an elevation with the section on its right; a splice has its plan above those.
class CZyrDrawBase_SBC_EC : public CZyrDrawBase_SBC_Common {
public:
    /// With a tenth of the canvas free on each side.
    void DRAW_PREVIEW(CDC* dc, const ZYRDRAW_SBC_EC& connection);
    /// With the narrower margins of a report's figure.
    void DRAW_REPORT(CDC* dc, const ZYRDRAW_SBC_EC& connection);

private:
    /// The distinct abscissas and ordinates of some bolts, ascending, and their extremes (0 without bolts).
    struct BoltGrid {
        CArray<double> xs, ys;
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    struct PlateSize {
        double width = 0, length = 0;
    };

    enum class EdgeKind { Web, Flange };

    /// The abscissas of an internal flange plate's edges.
    struct PlateEdges {
        double inner = 0, outer = 0;
    };

    struct InternalPlates {
        PlateEdges left, right;
    };

    /// The plies that a flange bolt holds: their thickness, and the distance of their middle from the column's axis.
    struct Plies {
        double grip = 0, middle = 0;
    };

    void BuildViews(CDC* dc, const ZYRDRAW_SBC_EC& connection);
    void SetVariables(const ZYRDRAW_SBC_EC& connection);
    void DrawFinEnd(const T_ZYR_POINT& origin);
    void DrawColumn(const T_ZYR_POINT& origin);
    double GetSpaceForPlanElev() const;
    double GetSpaceForSectElev() const;
    double GetHeightForColumnElevation(const ZYRDRAW_STL_SECT& section) const;

    // The splice facing the flanges. `joint` lies on the axis, midway between the columns.

    void DrawColumnElev(const T_ZYR_POINT& joint);
    void DrawColumnElevFlangeView(const T_ZYR_POINT& foot, const ZYRDRAW_STL_SECT& section, double angle, int key);
    void DrawColumnElevWebView(const T_ZYR_POINT& foot, const ZYRDRAW_STL_SECT& section, double angle, int key);
    void DrawColumnEnd(const T_ZYR_POINT& foot, const ZYRDRAW_STL_SECT& section, double width, double angle, int key,
                       double lineOffset, int lineKey);
    void DrawDivisionPlateElev(const T_ZYR_POINT& joint);
    void DrawColumnElevWebPlate(const T_ZYR_POINT& joint);
    void DrawColumnElevWebBolt(const T_ZYR_POINT& joint);
    void DrawColumnElevFlgPlateExt(const T_ZYR_POINT& joint);
    void DrawColumnElevFlgPlateInt(const T_ZYR_POINT& joint);
    void DrawColumnElevFlgBoltExt(const T_ZYR_POINT& joint);
    /// Lines through the points, which are mirrored by the two signs and then counted from the joint.
    void DrawMirroredLines(const T_ZYR_POINT& joint, double signX, double signY, CArray<T_ZYR_POINT> points, int key);
    /// Each bolt end-on, above and below the joint; their ordinates count from `datum` to either side of it.
    void DrawBoltsAboutJoint(const T_ZYR_POINT& joint, double datum, const CArray<ZYRDRAW_BOLT_COORD>& bolts,
                             bool horizontal);

    // The splice from above

    void DrawColumnPlan(const T_ZYR_POINT& axis);
    void DrawDivisionPlatePlan(const T_ZYR_POINT& axis);
    void DrawColumnPlanPlateOnDvPL(const T_ZYR_POINT& axis);
    void DrawColumnPlanBoltOnDvPL(const T_ZYR_POINT& axis);
    void DrawColumnPlanWebPlate(const T_ZYR_POINT& axis);
    void DrawColumnPlanWebBolt(const T_ZYR_POINT& axis);
    void DrawColumnPlanFlgPlateExt(const T_ZYR_POINT& axis);
    void DrawColumnPlanFlgPlateInt(const T_ZYR_POINT& axis);
    void DrawColumnPlanFlgBoltExt(const T_ZYR_POINT& axis);
    void DrawColumnPlanFlgBoltInt(const T_ZYR_POINT& axis);
    void DrawFlangeBoltsInPlan(const T_ZYR_POINT& axis, double filler);
    /// A filler on a face from `start` to `end`; the lower column's is hidden.
    void DrawFillerInPlan(const T_ZYR_POINT& start, const T_ZYR_POINT& end, const T_ZYR_POINT& thickness, bool onUpper);

    // The splice facing the web

    void DrawColumnSect(const T_ZYR_POINT& joint);
    void DrawDivisionPlateSect(const T_ZYR_POINT& joint);
    /// These two draw the parts, or else their dimensions.
    void DrawColumnSectWebPlate(const T_ZYR_POINT& joint, bool dimensions);
    void DrawColumnSectWebBolt(const T_ZYR_POINT& joint, bool dimensions);
    void DrawColumnSectFlgPlateExt(const T_ZYR_POINT& joint);
    void DrawColumnSectFlgPlateInt(const T_ZYR_POINT& joint);
    void DrawColumnSectFlgBoltExt(const T_ZYR_POINT& joint) { DrawFlangeBoltsInSection(joint); }
    void DrawColumnSectFlgBoltInt(const T_ZYR_POINT& joint) { DrawFlangeBoltsInSection(joint); }
    void DrawFlangeBoltsInSection(const T_ZYR_POINT& joint);
    /// A strip on each flange of one column, between two distances from its axis.
    void DrawFlangeStrips(const T_ZYR_POINT& joint, bool onUpper, double from, double to, double length, int key);

    // The beam. `origin` is level with the girder's top, `top` with the beam's, and `level` with the middle of its web.

    void DrawFinEndElev(const T_ZYR_POINT& origin);
    void DrawFinEndSect(const T_ZYR_POINT& origin);
    void DrawSubBeamSect(const T_ZYR_POINT& origin);
    void DrawSubBeamElev(const T_ZYR_POINT& origin);
    void DrawSubColumnElevConnToFlg(const T_ZYR_POINT& origin);
    void DrawSubColumnElevConnToWeb(const T_ZYR_POINT& origin);
    void DrawSubColumnSectConnToFlg(const T_ZYR_POINT& origin);
    void DrawSubColumnSectConnToWeb(const T_ZYR_POINT& origin);
    void DrawSupportColumn(const T_ZYR_POINT& centre, double width, std::optional<double> lineOffset, int lineKey);
    void DrawSupportPiece(const T_ZYR_POINT& centre, double width, double length, double angle);
    void DrawLinePair(double x, double offset, double fromY, double toY, int key);
    void DrawMainBeamElev(const T_ZYR_POINT& top);
    void DrawMainBeamSect(const T_ZYR_POINT& top);
    void DrawSteelHiddenLine(const T_ZYR_POINT& top);
    void DrawFinElevPlate(const T_ZYR_POINT& level);
    void DrawFinElevBolt(const T_ZYR_POINT& level);
    void DrawFinSectPlate(const T_ZYR_POINT& level);
    void DrawFinSectBolt(const T_ZYR_POINT& level);
    void DrawEndElevPlate(const T_ZYR_POINT& level);
    void DrawEndElevBolt(const T_ZYR_POINT& level);
    void DrawEndSectPlate(const T_ZYR_POINT& level);
    void DrawEndSectBolt(const T_ZYR_POINT& level);
    /// A bolt from the side in each row of the web bolts.
    void DrawWebBoltRows(const T_ZYR_POINT& datum, double grip);

    // Bolt grids, plate sizes and dimension chains

    static BoltGrid GetGridInfoFromBoltPosition(const CArray<ZYRDRAW_BOLT_COORD>& bolts);
    double EdgeDistance(EdgeKind kind) const;
    bool IsGiven(const PlateSize& size, EdgeKind kind) const;
    PlateSize GetPlateSizeFromBoltPosition(const CArray<ZYRDRAW_BOLT_COORD>& bolts, const PlateSize& given,
                                           EdgeKind kind) const;
    PlateSize WebPlateSize() const;
    /// As the plan and the elevation show it; its length is that on each side of the joint.
    PlateSize ExternalPlateSize() const;
    /// The same length as the section shows it, which asks twice as much of a given length.
    double ExternalPlateReach() const;
    /// The width that the web bolts need with their edge distances; 0 without either.
    double BoltedWidth() const;
    Plies FlangePlies(const ZYRDRAW_STL_SECT& column) const;
    /// The pitches; with three positions or more also their sum, `offset` above them or on their left.
    void DrawDimensionByPosX(const CArray<double>& positions, const T_ZYR_POINT& base, double offset, int key);
    void DrawDimensionByPosY(const CArray<double>& positions, const T_ZYR_POINT& base, double offset, int key);
    void DrawPitchesWithSum(const zyr::ChainLine& line, const CArray<double>& positions, const T_ZYR_POINT& shift,
                            int key);
    /// The positions nearest to 0 on either side of it. False, and both 0, unless each side has one.
    static bool GetNegativeMaxPositiveMin(const CArray<double>& positions, double& negMax, double& posMin);
    InternalPlates GetPositionForColumnFlangeInt(const T_ZYR_POINT& axis) const;
    static ZYRDRAW_CUTLINE GetCutlineSizeFromSection(const ZYRDRAW_STL_SECT& section);
    double GetGapOfUpperLowerColumn() const;
    double GetAngleThickForDvPL() const;
    /// The reach of an angle's level leg from the column's axis.
    double GetAngleWidthForDvPL() const;
    static double GetWebLength(const ZYRDRAW_STL_SECT& section) { return section.H - 2 * section.tf; }
    static double GetWidthForBeamElevation(const ZYRDRAW_STL_SECT& section) { return 2 * section.B; }
    static double GetWidthForColumnElevation(const ZYRDRAW_STL_SECT& section) { return section.B + section.H; }

    /// The larger of a size of the two sections.
    double Larger(double ZYRDRAW_STL_SECT::*size) const;

    ZYRDRAW_SBC_EC m_data;
};
