// Cross-sections of footings, and the analysis model. Lengths are millimetres unless said otherwise.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndrawhlx.h"

namespace zyr::samples {
namespace {

// Draws footing cross-sections with their bars, plain member outlines, a list of strips, a beam
// model and a pair of axes. GradeBeam and Slab produce reinforced sections for DrawFootingSection,
// whose template argument chooses the drawer class, while DrawMemberSection takes outlines without
// bars. ThreeStrips combines both kinds of data for the list. Each draw function creates its own
// drawer and gives it a canvas before drawing, so the pictures do not affect one another.
ZYRDRAW_SECT_FOUND_FDN GradeBeam(double width, double depth, double bars)
{
    // Sizes go in as depth, then width, the reverse of the parameters. GradeBeam(800, 1000, 7)
    // gives {1000, 800}, a centre at 400 and 500, and 7 - 3 = 4 tie legs. With three bars or fewer
    // no legs would be left.
    return {.strCode = L"SB",
            .bUnitWidth = false,
            .dSize = {depth, width},
            .dCenLeft = width / 2,
            .dCenBottom = depth / 2,
            .arrBarTop = {{.dCount = bars, .dDepth = 80}},
            .arrBarBottom = {{.dCount = bars, .dDepth = 100}, {.dCount = 2, .dDepth = 170}},
            .dSideCover = 80,
            .dTieLegs = bars - 3};
}

ZYRDRAW_SECT_FOUND_FDN Slab(bool unitWidth)
{
    // Bars are given by spacing here, so no counts are set. The centre is half of each size, 500
    // across and 250 up, and has to be changed along with them.
    return {.strCode = L"SB",
            .bUnitWidth = unitWidth,
            .dSize = {500, 1000},
            .dCenLeft = 500,
            .dCenBottom = 250,
            .nBarMode = ZYRDRAW_SECT_FOUND_FDN::BySpacing,
            .arrBarTop = {{.dSpace = 300, .dDepth = 70}},
            .arrBarBottom = {{.dSpace = 200, .dDepth = 90}},
            .dTrans1 = 16,
            .dTrans4 = 200};
}

template <class Drawer>
void DrawFootingSection(const Canvas& canvas, const ZYRDRAW_SECT_FOUND_FDN& found)
{
    // The class is fixed at compile time, so one set of data can be drawn by either drawer for
    // comparison.
    Drawer drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section_Found(canvas.dc, found, true, true, true, true, true, true, FdnBothLayers);
}

void DrawMemberSection(const Canvas& canvas, const ZYRDRAW_SECT_FDN& sect)
{
    CZyrDrawBase_FdnDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section(canvas.dc, sect, true, true, true, true);
}

// Parallel arrays: one index stands for the same strip in all three, so they must have equal
// length and order.
struct StripList {
    CArray<CString> names;
    CArray<ZYRDRAW_SECT_FDN> sects;
    CArray<ZYRDRAW_SECT_FOUND_FDN> founds;
};

StripList ThreeStrips()
{
    StripList list{.names = {L"FG1", L"FG2", L"FG3"},
                   .founds = {GradeBeam(600, 900, 5), GradeBeam(800, 1000, 7), GradeBeam(500, 800, 5)}};
    // Derives the outlines from the reinforced sections, which keeps the two in step. Only sects
    // grows, so the reference into founds stays valid. Two sizes are copied because GradeBeam sets
    // just two.
    for (const ZYRDRAW_SECT_FOUND_FDN& found : list.founds) {
        list.sects.Add({.strCode = found.strCode,
                        .dSize = {found.dSize[0], found.dSize[1]},
                        .dCenLeft = found.dCenLeft,
                        .dCenBottom = found.dCenBottom});
    }
    return list;
}

void DrawStripList(const Canvas& canvas, const StripList& list)
{
    CanvasSettings settings = canvas.Settings();
    settings.areaRatio = 0.9;
    CZyrDrawBase_FdnDraw drawer;
    drawer.Set_Canvas(settings);
    // The colour is set on the drawer, not in the settings, and applies to this one picture.
    drawer.SetCanvasColor(CanvasRole::SecondFaint, kBlack);
    drawer.Draw_Strip_Section_List(canvas.dc, list.names, list.sects, list.founds, true, true, true, true, true, true,
                                   FdnBothLayers);
}

/// In centimetres.
ZYRDRAW_ANALYSIS_MODEL BeamOnThreeSupports()
{
    // Node positions are the running sums of the element lengths: 100, 360, 620 and 720, the last
    // being the total length. Supports at nodes 2, 3 and 4 leave an overhang of 100 at each end.
    return {.dLength = 720,
            .arrNodeNo = {1, 2, 3, 4, 5},
            .arrElemList = {1, 2, 3, 4},
            .arrSupport = {2, 3, 4},
            .arrNode = {{0}, {100}, {360}, {620}, {720}},
            .arrElem = {{1, 100}, {2, 260}, {3, 260}, {4, 100}}};
}

void DrawAnalysisModel(const Canvas& canvas, const ZYRDRAW_ANALYSIS_MODEL& model)
{
    CZyrDrawBase_FdnDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Anlysis_Model_Shape(canvas.dc, model, true, false, false, false, false, false, 0);
}

void DrawAxes(const Canvas& canvas)
{
    // Takes no model, since the axes depend on the settings alone.
    CanvasSettings settings = canvas.Settings();
    settings.axisStyle = AxisArrowsAtCentroid;
    CZyrDrawBase_FdnDraw drawer;
    drawer.Set_Canvas(settings);
    drawer.Draw_AxisYZOnly(canvas.dc);
}

const Family kFootingSections("foundation", [](const Family& family) {
    family.Add("footing_section_grade_beam", GradeBeam(800, 1000, 7), DrawFootingSection<CZyrDrawBase_FdnDraw>);
    family.Add("footing_section_transverse_bar", Slab(false), DrawFootingSection<CZyrDrawBase_FdnDraw>);
    family.Add("footing_section_unit_width", Slab(true), DrawFootingSection<CZyrDrawBase_FdnDrawHlx>);
    // The same beam as in the first sample, drawn by the other class.
    family.Add("footing_section_without_ties", GradeBeam(800, 1000, 7), DrawFootingSection<CZyrDrawBase_FdnDrawHlx>);
    // The points are corners measured from the middle of the 1000 depth: 250 to each side is half
    // the 500 stem at the top, 750 half the 1500 flange at the bottom.
    family.Add("footing_section_inverted_tee",
               ZYRDRAW_SECT_FDN{.strCode = L"T",
                                .dSize = {1000, 1500, 500, 350},
                                .arrChkPoint = {{-250, 500}, {250, 500}, {750, -500}, {-750, -500}}},
               DrawMemberSection);
    // The points lie on the circle at 45 degrees: 450 * 0.7071 is about 318.
    family.Add("footing_section_round_pier",
               ZYRDRAW_SECT_FDN{.strCode = L"SR", .dSize = {900}, .arrChkPoint = {{318, 318}, {-318, 318}}},
               DrawMemberSection);
    family.Add("footing_section_track_pier", ZYRDRAW_SECT_FDN{.strCode = L"STRK", .dSize = {900, 2000}},
               DrawMemberSection);
    family.Add("footing_section_list", ThreeStrips(), DrawStripList, {1200, 420});
    family.Add("footing_analysis_model", BeamOnThreeSupports(), DrawAnalysisModel, {1000, 130});
    family.Add("footing_axes", DrawAxes, {240, 240});
});

} // namespace
} // namespace zyr::samples
