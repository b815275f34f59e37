// A moment connection: a girder whose end plate is bolted to a column's flange.

#pragma once

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

/// A pair of stiffeners on the column's web. Sizes that exceed the room between the flanges are cut back.
struct ZYRDRAW_KUSMC_COLM_STIF {
    bool exists = false;
    bool fullDepth = false; ///< from flange to flange, whatever `depth` says
    double thickness = 0;
    double width = 0; ///< outward from the web's face
    double depth = 0; ///< from the inner face of the connected flange
};

/// The bolts at one flange of the girder, told once for each view.
struct ZYRDRAW_KUSMC_BOLT_D {
    /// Side view: x from the web; y up from half a flange thickness below (upper group) or above (lower group) the
    /// girder's centre line.
    CArray<ZYRDRAW_POINT> points;
    CArray<double> gauges; ///< plan: from the web
    CArray<double> rows;   ///< elevation: up from the middle of the flange

    void Init() { *this = {}; }
};

/// The two bolt groups, and the sizes of a bolt as in `ZYRDRAW_SBC_EC_BOLT`.
struct ZYRDRAW_KUSMC_BOLT {
    ZYRDRAW_KUSMC_BOLT_D upper;
    ZYRDRAW_KUSMC_BOLT_D lower;
    double headHeight = 0;
    double diameter = 0;
    double headWidth = 0;
    double nutHeight = 0;
    double washerDiameter = 0;
    double washerThickness = 0;
};

/// Both members are H sections. All lengths share one unit.
struct ZYRDRAW_KUSMC {
    ZYRDRAW_STL_SECT column;
    ZYRDRAW_KUSMC_COLM_STIF columnStiffener1; ///< level with the girder's upper flange
    ZYRDRAW_KUSMC_COLM_STIF columnStiffener2; ///< level with its lower flange
    ZYRDRAW_STL_SECT girder;
    bool rib1 = false; ///< a rib stands on the upper flange, against the end plate
    bool rib2 = false; ///< one hangs from the lower flange
    double ribThickness = 0;
    double ribLength = 0;     ///< along the girder
    double ribFlatLength = 0; ///< of the level edge next to the plate
    double ribEndHeight = 0;  ///< at the tip; the rib also stops this much short of the plate's edge
    double plateThickness = 0;
    double plateEdgeAcross = 0; ///< beyond the outer gauge lines
    double plateEdgeAlong = 0;  ///< beyond the outermost rows
    ZYRDRAW_KUSMC_BOLT bolt;
    zyr::ConnectionView viewMode = zyr::ConnectionView::All; ///< All to Side
    bool drawDimensions = false;
};

/// Draws the plan, below it the elevation, and on the right of that the side view, which faces the column's flange.
class CZyrDrawBaseKUSMC : public CZyrDrawBase_SBC_Common {
public:
    /// Always true.
    bool DRAW_KUSMC(CDC* dc, const ZYRDRAW_KUSMC& connection);

private:
    /// Of the girder.
    enum Flange { Upper, Lower };

    void SetData(CDC* dc, const ZYRDRAW_KUSMC& connection);
    void DrawPreviewToDC();
    static bool IsDrawForPLAN(zyr::ConnectionView mode) { return Shows(mode, zyr::ConnectionView::Plan); }
    static bool IsDrawForELEV(zyr::ConnectionView mode) { return Shows(mode, zyr::ConnectionView::Elevation); }
    static bool IsDrawForSIDE(zyr::ConnectionView mode) { return Shows(mode, zyr::ConnectionView::Side); }

    // A view's `origin` lies on the column's axis. The girder's centre line meets that axis at `centre`, the column's
    // flange at `face` and the girder's end at `start`.

    void DRAW_PLAN(const T_ZYR_POINT& origin);
    void DrawPlanColm(const T_ZYR_POINT& origin);
    void DrawPlanColmStif(const T_ZYR_POINT& origin, Flange flange);
    void DrawPlanGird(const T_ZYR_POINT& start);
    void DrawPlanStif(const T_ZYR_POINT& start);
    void DrawPlanPlat(const T_ZYR_POINT& face);
    void DrawPlanBolt(const T_ZYR_POINT& origin);

    void DRAW_ELEV(const T_ZYR_POINT& origin);
    void DrawElevColm(const T_ZYR_POINT& origin);
    void DrawElevColmStif(const T_ZYR_POINT& centre, Flange flange);
    void DrawElevGird(const T_ZYR_POINT& start);
    void DrawElevStif(const T_ZYR_POINT& start);
    void DrawElevRib(const T_ZYR_POINT& start, Flange flange, bool dimensioned);
    void DrawElevPlat(const T_ZYR_POINT& face);
    void DrawElevBolt(const T_ZYR_POINT& centre, Flange flange);

    void DRAW_SIDE(const T_ZYR_POINT& origin);
    void DrawSideColm(const T_ZYR_POINT& origin);
    void DrawSideColmStif(const T_ZYR_POINT& centre, Flange flange);
    void DrawSideGird(const T_ZYR_POINT& centre);
    void DrawSidePlat(const T_ZYR_POINT& centre);
    void DrawSideStif(const T_ZYR_POINT& centre, Flange flange);
    void DrawSideBolt(const T_ZYR_POINT& centre, Flange flange);

    void DrawColumnPiece(const T_ZYR_POINT& origin, double width);
    void DrawGirderPiece(const T_ZYR_POINT& start, double width);
    /// Bolts from the side, at heights above a point of the column's axis.
    void DrawBoltStack(const T_ZYR_POINT& onAxis, const CArray<double>& heights);
    /// A dimension, if dimensions are shown.
    void Annotate(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);

    static double GetSectSizeH(const ZYRDRAW_STL_SECT& section) { return section.H; }
    static double GetSectSizeB(const ZYRDRAW_STL_SECT& section) { return section.B; }
    static double GetSectSizeW(const ZYRDRAW_STL_SECT& section) { return section.tw; }
    static double GetSectSizeF(const ZYRDRAW_STL_SECT& section) { return section.tf; }
    static double GetSectSizeR(const ZYRDRAW_STL_SECT& section) { return section.r; }
    /// How far the plate projects beyond the group's flange.
    double GetPlateExt(const ZYRDRAW_KUSMC_BOLT_D& group) const;
    /// The height of the group's rib at the plate.
    double GetStifSizeH(const ZYRDRAW_KUSMC_BOLT_D& group) const;
    static double GetBoltSizeB(const ZYRDRAW_KUSMC_BOLT_D& group);
    static double GetBoltSizeB(const ZYRDRAW_KUSMC_BOLT& bolt);
    double GetBoltSizeH(const ZYRDRAW_KUSMC_BOLT& bolt) const;
    double GetColmLength() const;
    double GetGirdLength() const;
    double GetColmStifDepthMax() const;
    double GetColmStifWidthMax() const;
    double GetGapPlanElev() const;
    double GetGapElevSide() const;
    ZYRDRAW_CUTLINE GetCutlineData(double factor) const;
    ZYRDRAW_BOLTCON GetBoltDrawData() const;

    static double Outward(Flange flange) { return flange == Upper ? 1 : -1; }
    const ZYRDRAW_KUSMC_BOLT_D& BoltsAt(Flange flange) const;
    /// The column's stiffener, cut back to the room that it has.
    ZYRDRAW_KUSMC_COLM_STIF StiffenerAt(Flange flange) const;
    /// The height of a flange's outer face, and of the plate's edge beyond it, above the girder's centre line.
    double FaceLevel(Flange flange) const;
    double PlateEdge(Flange flange) const;
    double PlateHalfWidth() const;
    /// Where the girder's centre line meets the column's axis, when the plate is centred on the origin.
    T_ZYR_POINT GirderCentre(const T_ZYR_POINT& origin) const;

    ZYRDRAW_KUSMC m_data;
    bool showDimensions = true;
};
