// Interaction diagrams of a section: axial force against moment (P-M) in four layouts, and moment against moment (M-M).

#pragma once

#include "zyrdrawbase/chart/graph_drawer.h"
#include "zyrdrawbase/records/pm_curve.h"

#include <functional>

namespace zyr {

/// How a load grows until it meets the design curve: the `mode` of the Pqn and M-M diagrams.
enum CapacityPath : int {
    RadialPath = 0,  ///< from the origin; so does any other value
    LevelPath = 1,   ///< at constant axial force, or at constant moment about y
    UprightPath = 2, ///< at constant moment, or at constant moment about z
};

} // namespace zyr

/// Every entry point builds its figure afresh, and paints nothing for a record without curve points.
///
///     CZyrDrawBase_PMCurveDraw drawer;
///     drawer.Set_Canvas({.canvas = rect});
///     drawer.Draw_PMCurve(dc, curve, true, false, false);
///
/// The text sizes that an entry point chooses stay in force until the next `Set_Canvas`. Of the canvas colours, Steel
/// is that of the load path, Bar that of the grid and Line that of the texts.
class CZyrDrawBase_PMCurveDraw : public zyr::GraphDrawer {
public:
    CZyrDrawBase_PMCurveDraw();

    /// The standard layout. Without `build` the model is only emptied. A `report` figure has larger texts and no
    /// margins; a `picture` has still larger texts.
    void Draw_PMCurve(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool build, bool report, bool picture);
    /// The standard layout as a report figure that fills the rectangle.
    void Draw_PMCurve_QReport(CDC* dc, const CRect& rect, const ZYRDRAW_PMCURVE_D& curve, bool build);
    /// The standard layout with smaller texts. It keeps the axial title of the last `Draw_PMCurve`.
    void Draw_PMCurve_Vomu(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool build, bool unused);

    /// The Hlx layout, which can show named loads. Its `table` is that of the last `Draw_PMCurve_Convert_EmfImage`,
    /// and at first the results below the plot.
    void Draw_PMCurve(CDC* dc, const CRect& rect, const ZYRDRAW_PMCURVE_D& curve, bool build, bool table);
    /// Writes the Hlx layout into an enhanced metafile with the layout's frame and table. `style` is the canvas's axis
    /// mode. False when the file cannot be written.
    bool Draw_PMCurve_Convert_EmfImage(const CString& path, int style, const ZYRDRAW_PMCURVE_D& curve,
                                       enPMTable layout);
    /// Writes a metafile too, but the layout chooses only the frame and whether there is a table, not which.
    bool Draw_PMCurve_Convert_BmpImage(const CString& path, int style, const ZYRDRAW_PMCURVE_D& curve,
                                       enPMTable layout);
    /// Draws that picture on a context in MM_HIMETRIC.
    void Draw_PMCurve_forPrint(CDC* dc, int style, const ZYRDRAW_PMCURVE_D& curve, enPMTable layout);

    /// The Pqn layout: a cut through the interaction surface, with signed moments. `show` adds the load, its path
    /// (`mode`, a zyr::CapacityPath) and its ratio.
    void Draw_PMCurve_Pqn(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);
    /// The design curve at one axial force, Mz to the right and My upwards. `show` and `mode` as above.
    void Draw_MMCurve(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);
    /// These two only add the units of their diagram to the model.
    void Draw_PMCurve_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);
    void Draw_MMCurve(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);

    void Set_EntityFormat() override;

    /// Degrees from the x axis, folded into 0 to 90. With `full`, a falling slope gives 270 to 360, and straight down
    /// gives 180.
    static double GetRotationAngle(double x, double y, bool full);

protected:
    void ApplyCanvas(const zyr::CanvasSettings& settings) override;

    void Draw_PMCurve(const ZYRDRAW_PMCURVE_D& curve);
    void Set_Size(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Axis(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Nominal(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Design(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PhiPnMn(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PuMu(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_emin(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PhiPnMax(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PbMb(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Origin(const ZYRDRAW_PMCURVE_D& curve);

    void Draw_PMCurve_Hlx(const ZYRDRAW_PMCURVE_D& curve, bool table);
    void Set_Size_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Nominal_Hlx(const ZYRDRAW_PMCURVE_D& curve) { Draw_PM_Nominal(curve); }
    void Draw_PM_Design_Hlx(const ZYRDRAW_PMCURVE_D& curve) { Draw_PM_Design(curve); }
    void Draw_PM_PhiPnMn_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PuMu_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PuMu_Hlx(double force, double moment, double forceFactor, double momentFactor, int kind,
                          const CString& name);
    void Draw_PM_emin_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PhiPnMax_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PbMb_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Origin_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Res_Table_Hlx(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Res_Table(const ZYRDRAW_PMCURVE_D& curve);

    void Set_Size_Pqn(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Axis_Pqn(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_Nominal_Pqn(const ZYRDRAW_PMCURVE_D& curve) { DrawSignedCurve(curve, false); }
    void Draw_PM_Design_Pqn(const ZYRDRAW_PMCURVE_D& curve) { DrawSignedCurve(curve, true); }
    void Draw_PM_PhiPnMax_Pqn(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_PM_PhiPnMn_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);
    void Draw_PM_PuMu_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show);
    void Draw_PM_Origin_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);

    void Set_Size_MM(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_MM_Axis(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_MM_Nominal(const ZYRDRAW_PMCURVE_D& curve);
    void Draw_MM_PhiMyMz(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);
    void Draw_MM_PuMu(const ZYRDRAW_PMCURVE_D& curve, bool show);
    void Draw_MM_Origin(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode);

private:
    /// The numbers of the level and the upright grid line of one index, and where the upright one stands.
    struct GridStep {
        double rowNumber = 0;
        double columnX = 0;
        double columnNumber = 0;
    };
    using PointPlacer = std::function<T_ZYR_POINT(const ZYRDRAW_PMCURVE_UNIT&)>;

    void ScaleTexts(double factor);
    void BeginBiaxialDrawing(CDC* dc);
    void FitAndDrawWithNumbers();
    void IncludeCurve(const ZYRDRAW_PMCURVE_D& curve);
    void IncludeLoad(double force, double moment);

    void DrawGrid(double left, double right, int firstNumberedColumn, const std::function<GridStep(int)>& stepOf);
    void DrawCurve(const ZYRDRAW_PMCURVE_D& curve, int key, const PointPlacer& placeStart, const PointPlacer& place);
    void DrawSignedCurve(const ZYRDRAW_PMCURVE_D& curve, bool design);
    void DrawLoadPath(const T_ZYR_POINT& origin, double capacityX, double capacityY, bool withinCapacity, int mode);
    void DrawCapacityPoint(const T_ZYR_POINT& point, const CString& label, int textKey);
    void DrawLoadPoint(const T_ZYR_POINT& point, const CString& label);
    void DrawMinimumEccentricity(const ZYRDRAW_PMCURVE_D& curve, const T_ZYR_LINE_R& pointer, int textKey);

    int m_titleHeight = 0; ///< of the axis numbers
    int m_labelHeight = 0;
    bool m_bNTitle = false;
    enPMTable m_tableLayout = enPMTable::ResultsBelow;
    CMap<int, double> m_signs; ///< by curve key: the side of the neutral axis on which a point of the Pqn layout lies
};
