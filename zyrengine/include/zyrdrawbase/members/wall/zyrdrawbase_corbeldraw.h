// Elevation of a reinforced-concrete corbel on its column.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/members/wall/detail_drawer.h"

#include <cstdint>

/// All lengths share one unit.
struct ZYRDRAW_CORBEL {
    double dHeight = 0;     ///< total depth at the column face
    double dEffDepth = 0;   ///< from the underside at the column face up to the main bars
    double dLength = 0;     ///< projection from the column face; the column is drawn as wide
    double dPlateWidth = 0; ///< of the bearing plate
    double dLoadDist = 0;   ///< from the load line to the column face
    double dCover = 0;
    std::int64_t nTensionNum = 0; ///< number of main bars
    double dTensionDia = 0;       ///< their size; their bend has twice this radius
    CString strTension;           ///< their name, such as "D22"
    std::int64_t nStirrupNum = 0; ///< number of closed stirrups
    CString strStirrup;           ///< their name
};

/// Draws a corbel with a piece of its column, the bearing plate, the load, the dimensions and, on request, the bars.
///
/// `Draw_Corbel` makes a whole picture. The other operations add its parts, at the levels of the last `Draw_Shape`:
/// x runs from the corbel's free end, y up from the top of the column piece.
class CZyrDrawBase_CorbelDraw : public zyr::DetailDrawer<zyr::CanvasDrawer> {
public:
    CZyrDrawBase_CorbelDraw();

    /// As in the base, with the switch for the bars, which is off at first.
    void Set_Canvas(const zyr::CanvasSettings& settings, bool drawRebar);
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel, int drawKind,
                    int textHeight, int rebarPosiMode, int barMarkSize, int penWidth, int markSize, int lenUnit,
                    int dimLenUnit, int lenUnit2, double areaRatio, const CString& axisLabel, int textAnchor,
                    bool drawRebar);

    void Draw_Corbel(CDC* dc, const ZYRDRAW_CORBEL& corbel, bool noMargin);

    void Set_EntityFormat() override;
    void Draw_Shape(const ZYRDRAW_CORBEL& corbel);
    void Draw_OutLine(const ZYRDRAW_CORBEL&);
    void Draw_OutLineDim(const ZYRDRAW_CORBEL& corbel);
    void Draw_BearingPlate(const ZYRDRAW_CORBEL& corbel);
    void Draw_InnerRebar(const ZYRDRAW_CORBEL& corbel);
    void Draw_TensionRebar(const ZYRDRAW_CORBEL& corbel);
    /// The bar along the sloped underside; left out when that is level.
    void Draw_Rebar(const ZYRDRAW_CORBEL& corbel);
    void Draw_StirrupRebar(const ZYRDRAW_CORBEL& corbel);
    /// A slot that reaches `span` down on the left of the point, labelled with the record's stirrup count.
    void Draw_GroupLeaderLine(const ZYRDRAW_CORBEL& corbel, const T_ZYR_POINT& point, double span, std::int64_t);
    void Draw_LeaderLine(const T_ZYR_POINT& tip, double down, double across, const CString& text, int key);

protected:
    /// The crossing of two unbounded lines; false, with `out` untouched, when they are parallel.
    static bool GetCrossPoint(const T_ZYR_POINT& a1, const T_ZYR_POINT& a2, const T_ZYR_POINT& b1,
                              const T_ZYR_POINT& b2, T_ZYR_POINT& out);
    static double mathCos(double degrees);
    static double mathSin(double degrees);

private:
    struct Levels {
        double columnTop = 0;
        double top = 0;
        double mainBars = 0;
        double noseBottom = 0; ///< the lower corner of the free end
        double underside = 0;  ///< at the column face
        double columnBottom = 0;
        double mainBarEnd = 0;
        double nose = 0;    ///< x of the free end
        double face = 0;    ///< x of the column face
        double farFace = 0; ///< x of the column's other face
        double breakSize = 0;
        double cover = 0;
    };

    Levels m_levels;
    bool m_drawRebar = false;
};
