// The interaction diagrams and the check ratios of a column.

#include "graphics/dc.h"
#include "samples/catalogue.h"
#include "samples/chart/column_curves.h"
#include "zyrdrawbase/chart/zyrdrawbase_barcluster.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"

namespace zyr::samples {
namespace {

/// Runs `draw(drawer, canvas, curve)` on a new drawer with the typical settings.
template <class Draw>
auto OnCanvas(Draw draw)
{
    // The drawer is made anew at each call, so no setting passes from one drawing to the next. The
    // lambda returns nothing, which Family::Add counts as success.
    return [draw](const Canvas& canvas, const ZYRDRAW_PMCURVE_D& curve) {
        CZyrDrawBase_PMCurveDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        draw(drawer, canvas, curve);
    };
}

auto Pqn(CapacityPath path)
{
    // The path is captured by value because the sample is drawn long after this function has
    // returned.
    return OnCanvas([path](auto& drawer, const Canvas& canvas, const auto& curve) {
        drawer.Draw_PMCurve_Pqn(canvas.dc, curve, true, path);
    });
}

auto Biaxial(CapacityPath path)
{
    return OnCanvas([path](auto& drawer, const Canvas& canvas, const auto& curve) {
        drawer.Draw_MMCurve(canvas.dc, curve, true, path);
    });
}

auto Printed(enPMTable layout, const CRect& frame)
{
    // Everything is captured by value: `frame` refers to a temporary of the call that registers
    // the sample, and would dangle by the time of drawing.
    return [=](const Canvas& canvas, const ZYRDRAW_PMCURVE_D& curve) {
        CZyrDrawBase_PMCurveDraw drawer;
        // An export chooses the drawer's table, even one that has no file to write.
        drawer.Draw_PMCurve_Convert_EmfImage({}, 2, {}, layout);
        drawer.Draw_PMCurve_forPrint(&canvas.Show(frame), 2, curve, layout);
    };
}

/// A column whose negative side is the stronger, and so is drawn to the right; it is checked at constant force.
ZYRDRAW_PMCURVE_D UnsymmetricColumn()
{
    ZYRDRAW_PMCURVE_D curve = ColumnSignedInteraction();
    for (auto& [key, point] : curve.curvePoints) {
        // All three moments shrink together, so that the resultant still agrees with its
        // components; the force and the reduction factor stay.
        if (point.dMny > 0)
            point = {point.dPhi, point.dPn, 0.6 * point.dMn, 0.6 * point.dMny, 0.6 * point.dMnz};
    }
    // Load and capacity share one force, so the path between them is level and only the moment
    // differs, at 30 percent of its capacity.
    curve.dPu = curve.dPhiPn;
    curve.dMu = 0.3 * curve.dPhiMn;
    return curve;
}

ZYRDRAW_RC_COL_PM_DATA AsColumnData(const ZYRDRAW_PMCURVE_D& curve)
{
    // Designated initialisers must follow the order in which the record declares its fields, so a
    // new one has to go in at its place.
    ZYRDRAW_RC_COL_PM_DATA column{.nKind = curve.nKind,
                                  .dPu = curve.dPu,
                                  .dMu = curve.dMu,
                                  .dPhiPn = curve.dPhiPn,
                                  .dPhiMn = curve.dPhiMn,
                                  .dPhiMny = curve.dPhiMny,
                                  .dPhiMnz = curve.dPhiMnz,
                                  .dPhiPnMax = curve.dPhiPnMax,
                                  .dPemin = curve.dPemin,
                                  .dMemin = curve.dMemin,
                                  .dEmin = curve.dEmin,
                                  .dPb = curve.dPb,
                                  .dMb = curve.dMb,
                                  .dEb = curve.dEb,
                                  .dPhiPnMaxSwitch = 0.8,
                                  .dNAAngle = curve.dNAAngle,
                                  .dForceFactor = curve.dForceFactor,
                                  .dMomentFactor = curve.dMomentFactor,
                                  .strLenUnit = curve.strLenUnit,
                                  .strForceUnit = curve.strForceUnit,
                                  .strMomentUnit = curve.strMomentUnit,
                                  .loadPoints = curve.loadPoints};
    // The keys move up by one, so a curve keyed from 0 to 18 arrives keyed from 1 to 19. The
    // resultant moment is dropped and only its two components go over.
    for (const auto& [key, point] : curve.curvePoints)
        column.curvePoints[key + 1] = {point.dPhi, point.dPn, point.dMny, point.dMnz};
    return column;
}

/// The nominal and the design curve in kN·m.
ZYRDRAW_MN_CURVE_D AsPointLists(const ZYRDRAW_PMCURVE_D& curve)
{
    // The factor is applied to the values here, at 1e-6 for newton millimetres, so 250e6 becomes
    // 250. Mz comes first and My second, in the load as in the points.
    const double factor = curve.dMomentFactor;
    ZYRDRAW_MN_CURVE_D lists{curve.dDirZ * factor, curve.dDirY * factor};
    for (const auto& [key, point] : curve.curvePoints) {
        lists.firstCurve.Add({point.dMnz * factor, point.dMny * factor});
        lists.secondCurve.Add({point.dPhi * point.dMnz * factor, point.dPhi * point.dMny * factor});
    }
    return lists;
}

void AddLayouts(const Family& chart)
{
    constexpr CSize kSize{900, 750};
    const ZYRDRAW_PMCURVE_D column = ColumnInteraction();
    chart.Add("pm_standard", column, OnCanvas([](auto& drawer, const Canvas& canvas, const auto& curve) {
                  drawer.Draw_PMCurve(canvas.dc, curve, true, false, false);
              }),
              kSize);
    chart.Add("pm_report", column, OnCanvas([](auto& drawer, const Canvas& canvas, const auto& curve) {
                  // On the canvas of 900 by 750 this leaves a figure of 900 by 670, with 30 free
                  // above and 50 below.
                  const CRect figure(0, 30, canvas.rect.right, canvas.rect.bottom - 50);
                  drawer.Draw_PMCurve_QReport(canvas.dc, figure, curve, true);
              }),
              kSize);
    chart.Add("pm_picture", column, OnCanvas([](auto& drawer, const Canvas& canvas, const auto& curve) {
                  drawer.Draw_PMCurve(canvas.dc, curve, true, false, true);
              }),
              kSize);
    chart.Add("pm_vomu", column, OnCanvas([](auto& drawer, const Canvas& canvas, const auto& curve) {
                  drawer.Draw_PMCurve_Vomu(canvas.dc, curve, true, false);
              }),
              kSize);

    const auto hlx = OnCanvas([](auto& drawer, const Canvas& canvas, const auto& curve) {
        drawer.Draw_PMCurve(canvas.dc, canvas.rect, curve, true, false);
    });
    // The load is 1.25 times the capacity, so its point falls outside the design curve.
    chart.Add("pm_hlx_overloaded", ColumnInteraction(1.25), hlx, kSize);
    chart.Add("pm_hlx_named_loads", ColumnInteractionWithNamedLoads(), hlx, kSize);
    // Each print frame has the proportions of its sample's size, here 12.5 units per pixel both
    // ways, then 30 and 15 for the next two. Show keeps units square, so a frame of other
    // proportions would not fill the canvas.
    chart.Add("pm_print_small", column, Printed(enPMTable::None, {0, 0, 10500, 7425}), {840, 594});
    chart.Add("pm_print_result_table", column, Printed(enPMTable::ResultsBelow, {0, 0, 21000, 29700}), {700, 990});
    chart.Add("pm_print_point_table", column, Printed(enPMTable::PointsBeside, {0, 0, 21000, 11880}), {1400, 792});

    chart.Add("pm_pqn", ColumnSignedInteraction(), Pqn(RadialPath), kSize);
    chart.Add("pm_pqn_mirrored", UnsymmetricColumn(), Pqn(LevelPath), kSize);
    ZYRDRAW_PMCURVE_D constantMoment = ColumnSignedInteraction();
    // The load now has the full moment of the capacity but still 72 percent of its force, so the
    // path between them is upright.
    constantMoment.dMu = constantMoment.dPhiMn;
    chart.Add("pm_pqn_constant_moment", constantMoment, Pqn(UprightPath), kSize);
}

void AddBiaxialDiagrams(const Family& chart)
{
    using Diagram = CZyrDrawBase_PMDiagram;
    const ZYRDRAW_PMCURVE_D column = ColumnBiaxialInteraction();
    chart.Add("mm_radial", column, Biaxial(RadialPath), {900, 750});
    ZYRDRAW_PMCURVE_D constantMy = column;
    // In these curves the force field carries My and the moment field Mz. My is put at its
    // capacity and Mz at a quarter of it, which makes the path level; the next sample swaps the
    // two roles for an upright one.
    constantMy.dPu = column.dPhiMny;
    constantMy.dMu = 0.25 * column.dPhiMnz;
    chart.Add("mm_constant_my", constantMy, Biaxial(LevelPath), {900, 750});
    ZYRDRAW_PMCURVE_D constantMz = column;
    constantMz.dPu = 0.25 * column.dPhiMny;
    constantMz.dMu = column.dPhiMnz;
    chart.Add("mm_constant_mz", constantMz, Biaxial(UprightPath), {900, 750});

    for (const auto& [name, mode] : {std::pair{"metafile_mm_load", 0}, {"metafile_mm_components", 1}}) {
        // The mode is copied into the lambda, since the loop's own variable is gone when the
        // sample is drawn.
        chart.Add(name, column,
                  [mode = mode](const Canvas& canvas, const auto& curve) {
                      Diagram::PaintMMDiagram(canvas.Show(Diagram::kBiaxialFrame), curve, mode);
                  },
                  {750, 750});
    }
    chart.Add(
        "metafile_mm_point_lists", AsPointLists(column),
        [](const Canvas& canvas, const auto& lists) {
            Diagram::PaintMMDiagram(canvas.Show(Diagram::kPointListFrame), {{}, L"Mz (kN·m)", L"My (kN·m)"}, lists);
        },
        {684, 650});
}

void AddColumnDiagrams(const Family& chart)
{
    const auto paint = [](const Canvas& canvas, const ZYRDRAW_RC_COL_PM_DATA& column) {
        CZyrDrawBase_PMDiagram::PaintPMDiagram(canvas.Show(CZyrDrawBase_PMDiagram::kColumnFrame), column);
    };
    // The conversion happens at registration, so an alteration works on the fields of the
    // converted record and not on those of the curve it came from.
    chart.Add("metafile_pm", AsColumnData(ColumnInteraction()), paint, {900, 800});
    chart.Add("metafile_pm_named_loads", AsColumnData(ColumnInteractionWithNamedLoads()), paint, {900, 800});
}

void AddClusters(const Family& chart)
{
    for (const auto& [name, picture] : {std::pair{"bar_cluster_page", false}, {"bar_cluster_picture", true}}) {
        chart.Add(name, ColumnCheckRatios(),
                  [picture = picture](const Canvas& canvas, const auto& cluster) {
                      // The picture uses units ten times finer. The drawer's canvas and the frame
                      // grow by the same scale, so both samples get the same layout, with margins
                      // of 25 and 20 in page units. The frame of 1600 by 440 has the proportions
                      // of the 1200 by 330 canvas.
                      const int scale = picture ? 10 : 1;
                      CZyrDrawBase_BarCluster drawer;
                      drawer.Set_Canvas({25 * scale, 20 * scale, 1575 * scale, 420 * scale});
                      drawer.Draw_Cluster(&canvas.Show({0, 0, 1600 * scale, 440 * scale}), cluster, 1, picture);
                  },
                  {1200, 330});
    }
}

// Constructing this object at program start is what registers the samples. Nothing refers to it by
// name, so they appear only in programs that link this file. The order of the four calls does not
// matter, as the catalogue sorts by path.
const Family kInteraction("chart", [](const Family& chart) {
    AddLayouts(chart);
    AddBiaxialDiagrams(chart);
    AddColumnDiagrams(chart);
    AddClusters(chart);
});

} // namespace
} // namespace zyr::samples
