// A steel plate cast into a concrete face, with its studs, bars and the member that it carries.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/plate/plate_records.h"

namespace zyr {

/// Any other value is drawn as Welded, but without the member's depth in the elevation.
enum class EmbPlateConnection : int { ShearPlate = 0, Welded = 1 };

} // namespace zyr

/// All lengths share one unit. The plan looks at the plate's face; positions are from the plate's centre.
struct ZYRDRAW_EMBPLATE {
    zyr::PlateView view = zyr::PlateView::PlanAndSection;
    zyr::EmbPlateConnection connection = zyr::EmbPlateConnection::ShearPlate;

    double plateThickness = 0;
    double plateHeight = 0;
    double plateWidth = 0;

    double memberDepth = 0; ///< of the H section, along y
    double memberWidth = 0;
    double webThickness = 0;
    double flangeThickness = 0;
    double rootRadius = 0;

    double gap = 0; ///< between the plate and the end of a member on a shear plate
    double shearPlateThickness = 0;
    double shearPlateHeight = 0; ///< drawn no higher than the straight part of the web
    double shearPlateLap = 0;    ///< past the end of the member

    ZYRDRAW_SECT_STUDBOLT stud;
    CArray<ZYRDRAW_POINT> studs;

    bool hasBars = false; ///< shows the bent bars of a welded connection in the elevation; the plan always has them
    double barDiameter = 0;
    CArray<ZYRDRAW_POINT> bars;

    bool hasRibs = false;     ///< of a welded connection
    bool ribsAlongX = false;  ///< four that continue the flanges
    bool ribsAlongY = false;  ///< two that continue the web
    double ribGap = 0;        ///< that the ribs keep from the plate's edges
    double ribProjection = 0; ///< from the plate's face
    double ribThickness = 0;
    CArray<ZYRDRAW_BASEPLATE_RIB> ribs; ///< kept for the host; the ribs are placed by the fields above

    zyr::PlateSides<bool> hasEdge; ///< the concrete ends on that side; else it is broken off. None: no concrete in plan
    double concreteThickness = 0;
    zyr::PlateSides<double> extent; ///< from the plate's edge to the concrete's, where that ends

    bool showContours = false; ///< results: the coloured elements and the ordinary bearing symbols
    bool showLegend = false;   ///< results: the legend and the values at the symbols
    bool showMesh = false;
    ZYRDRAW_BASEPLATE_RESULT result; ///< its two marks belong to the views PlateMoment1 and PlateMoment2
};

/// Draws an embedded plate in plan and in elevation, or the results of its analysis.
class CZyrDrawBase_EmbPlateDraw : public CZyrDrawBase_Common {
public:
    /// The elevation stands `below` the plan, or else to its right.
    void DrawEmbPlate(CDC* dc, const ZYRDRAW_EMBPLATE& plate, bool below);
    /// The same with the margins of a report, which the drawer keeps from then on.
    void DrawEmbPlateForReport(CDC* dc, const ZYRDRAW_EMBPLATE& plate, bool below);

    void Set_EntityFormat() override;

private:
    void SetFormatDraw();
    void SetFormatText();
    void SetFormatDimm();

    void DrawSection(const ZYRDRAW_EMBPLATE& plate, bool below);
    void DrawResult(const ZYRDRAW_EMBPLATE& plate);

    // The plan; its origin is the plate's centre. It breaks off, with false, at a member that has no outline.
    bool DrawDetail_Plan(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Plan_RCMemb(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Plan_Plate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    bool DrawDetail_Plan_ShearPlate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Plan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    bool DrawDetail_Plan_SteelSect(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Plan_RBar(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Plan_RibPL_Dim(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Plan_Stud(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDim_Plan_Column(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawPlan_Rbar(const T_ZYR_POINT& centre, double diameter);
    void DrawPlan_Stud(const T_ZYR_POINT& centre, const ZYRDRAW_EMBPLATE& plate);

    // The elevation; its origin is the middle of the plate's outer face, and the concrete lies to the right.
    void DrawDetail_Elev(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_RCMemb(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_Beam(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_Stud(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_Plate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_ShearPlate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawDetail_Elev_RBar(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawFlangeRibsEdgeOn(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);
    void DrawWebRibProfiles(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate);

    zyr::PlateView m_view = zyr::PlateView::PlanAndSection;
    bool m_isReport = false;
};
