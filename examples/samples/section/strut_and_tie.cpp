// A corbel and frame corners with their strut-and-tie models. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corbel.h"
#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corner.h"

namespace zyr::samples {
namespace {

using Corner = ZYRDRAW_STM_CORNER;
using CornerDrawer = CZyrDrawBase_STMDraw_Corner;

/// Under a load of 300 kN; its forces are kilonewtons.
ZYRDRAW_STM_CORBEL Corbel()
{
    // The forces balance, so change them together. Struts are negative and ties positive. Strut CD
    // carries the load: 336.9 x sin 62.9° is about 300. Strut DB balances both ties at B: 353.9 x
    // sin 52.9° is about 282.4 and 353.9 x cos 52.9° about 213.3. Tie DA takes the difference of
    // the horizontal parts, 213.3 - 153.5, about 60, and strut D the sum 282.4 + 300.
    return {.shape = {.b1 = 300, .b2 = 450, .h1 = 250, .h2 = 250, .dc1 = 50, .dc2 = 60, .bp = 150, .wp = 300, .e = 170},
            .mainBarName = L"D19",
            .mainBarCount = 4,
            .tieBarName = L"D10",
            .tieBarCount = 3,
            .tieBarSpacing = 100,
            .shearBarCount = 4,
            .shearBarSpacing = 90,
            .result = {.angleStrutCD = Radians(62.9),
                       .angleStrutDB = Radians(52.9),
                       .forceStrutDB = -353.9,
                       .forceStrutCD = -336.9,
                       .forceStrutD = -582.4,
                       .forceTieCB = 213.3,
                       .forceTieDA = 60,
                       .forceTieAB = 282.4,
                       .widthStrutDB = 70,
                       .widthStrutCD = 66,
                       .widthStrutD = 100}};
}

// A callable whose switches are named and off by default, so a sample lists just what it turns on.
// It has to stay an aggregate, without constructors, for that to compile, and the switches must be
// named in the order declared here.
struct CorbelView {
    bool dimShape = false;
    bool dimValues = false;
    bool rebar = false;
    bool model = false;
    bool forces = false;
    bool struts = false;
    bool loads = false;
    bool detail = false;

    // Passes on the result of the drawer, where the other views return nothing. The corbel is not
    // const, so a caller needs a record that may be modified.
    bool operator()(const Canvas& canvas, ZYRDRAW_STM_CORBEL& corbel) const
    {
        CanvasSettings settings = canvas.Settings();
        settings.areaRatio = 0.8;
        CZyrDrawBase_STMDraw_Corbel drawer;
        drawer.Set_Canvas(settings);
        // The arguments are a row of plain bools, so two in the wrong order would still compile.
        // The first is fixed, and rebar is passed twice, which turns both of its switches on or
        // off together.
        return drawer.Draw_Section_Corbel(canvas.dc, corbel, true, dimShape, dimValues, rebar, rebar, model, forces,
                                          struts, loads, detail);
    }
};

Corner FrameCorner(Corner::MomentType momentType)
{
    // Turns the forces round for an opening moment. Closing gives AB -382000, AC 495000 and CD
    // -341000; opening gives the same sizes with opposite signs. BD stays at -468000 in both
    // cases, and the moment itself stays positive, the direction being told by momentType.
    const double sign = momentType == Corner::Closing ? 1 : -1;
    return {.cornerBars = {{L"D25", 4}, {L"D16", 0, 150}},
            .openingBarName = L"D16",
            .openingBarCount = 3,
            .openingBarSpacing = 50,
            .horzDepth = 700,
            .vertDepth = 600,
            .vertOuterCover = 70,
            .vertInnerCover = 70,
            .horzOuterCover = 70,
            .horzInnerCover = 70,
            .momentType = momentType,
            .moment = 230e6,
            .widthStrutAB = 90,
            .widthStrutBD = 110,
            .widthStrutCD = 90,
            .widthStrutAC = 80,
            .forceAB = -382'000 * sign,
            .forceAC = 495'000 * sign,
            .forceBD = -468'000,
            .forceCD = -341'000 * sign};
}

// Starts from FrameCorner, so bars, covers and forces are those of the plain corner, and adds the
// haunch and the rule for the strut angle.
Corner HaunchedCorner(Corner::MomentType momentType, Corner::StrutAngleType angle)
{
    Corner corner = FrameCorner(momentType);
    corner.haunchHeight = 250;
    corner.haunchWidth = 300;
    corner.strutAngleType = angle;
    return corner;
}

// Both flags default to false, so most samples name just a view mode.
auto CornerView(CornerDrawer::ViewMode mode, bool numeric = false, bool showModel = false)
{
    return [=](Canvas canvas, Corner& corner) {
        // Shrinks this callable's own canvas by 20 on each side, before Settings() is asked of it.
        canvas.rect.DeflateRect(20, 20);
        CornerDrawer drawer;
        drawer.Set_Canvas(canvas.Settings());
        drawer.Draw_Section_Corner(canvas.dc, corner, mode, numeric, showModel);
    };
}

// Adds eight samples for one moment type, with names made of the prefix and an ending, such as
// stm_closing_model. Each call needs a prefix of its own, or the names would repeat.
void AddCorners(const Family& section, const std::string& name, Corner::MomentType momentType)
{
    // The corner without a haunch serves the _rebar sample alone; the others use one of the two
    // haunched corners.
    const Corner plain = FrameCorner(momentType);
    const Corner haunched = HaunchedCorner(momentType, Corner::ByGeometry);
    const Corner at45 = HaunchedCorner(momentType, Corner::At45Degrees);
    section.Add(name + "_model", haunched, CornerView(CornerDrawer::ModelView));
    section.Add(name + "_struts", haunched, CornerView(CornerDrawer::StrutView), {1200, 1000});
    section.Add(name + "_rebar", plain, CornerView(CornerDrawer::RebarView));
    // The one sample that shows the model over another view: the first flag is given just to reach
    // the second.
    section.Add(name + "_outline", haunched, CornerView(CornerDrawer::OutlineView, false, true));
    section.Add(name + "_model_45", at45, CornerView(CornerDrawer::SmallModelView, true));
    section.Add(name + "_forces", haunched, CornerView(CornerDrawer::ForceView));
    section.Add(name + "_struts_45", at45, CornerView(CornerDrawer::LargeStrutView));
    section.Add(name + "_rebar_45", at45, CornerView(CornerDrawer::OtherRebarView));
}

// Corbel() is called anew for each sample, so a drawer that modifies its record cannot affect the
// next one.
const Family kStrutAndTie("section", [](const Family& section) {
    section.Add("stm_corbel_symbols", Corbel(), CorbelView{.dimShape = true, .loads = true, .detail = true},
                {1100, 600});
    // The same outline dimensions as in the sample before, now with dimValues on as well.
    section.Add("stm_corbel_sizes", Corbel(), CorbelView{.dimShape = true, .dimValues = true, .model = true});
    section.Add("stm_corbel_rebar", Corbel(), CorbelView{.rebar = true}, {1100, 600});
    section.Add("stm_corbel_forces", Corbel(), CorbelView{.model = true, .forces = true, .loads = true});
    section.Add("stm_corbel_struts", Corbel(), CorbelView{.model = true, .struts = true});
    AddCorners(section, "stm_closing", Corner::Closing);
    AddCorners(section, "stm_opening", Corner::Opening);
});

} // namespace
} // namespace zyr::samples
