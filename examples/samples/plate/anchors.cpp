// Anchor groups with each kind of end, and their tension. Lengths are millimetres.

#include "samples/catalogue.h"
#include "samples/plate/analysis.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_anchordraw.h"

namespace zyr::samples {
namespace {

/// Six M20 anchors through a grouted plate of 500 x 400 x 25, near the lower left corner of a slab.
ZYRDRAW_ANCHOR Group(AnchorView view, AnchorEnd end)
{
    // The sizes have to agree with each other: 50 + 400 + 50 gives the plate's width of 500, and
    // 50 + 300 + 50 its height of 400. Anchor positions count from the lower left anchor, not from
    // the plate's centre.
    return {
        .sectionBeside = true,
        .view = view,
        .end = end,
        .diameter = 20,
        .embedment = 300,
        .hookSize = 80,
        .showDimensions = true,
        .hasEdge = {.left = true, .bottom = true},
        .hasDepth = true,
        .hasGrout = true,
        .extent = {150, 200, 200, 150},
        .depth = 500,
        .groutThickness = 30,
        .edgeDistance = {50, 50, 50, 50},
        .plateThickness = 25,
        .sectionOffset = 550,
        .groupWidth = 400,
        .groupHeight = 300,
        .nutWidth = 34.6,
        .nutHeight = 16,
        .washerWidth = 44,
        .washerThickness = 4.5,
        .anchors = {{0, 0, -6.4}, {200, 0, -2.1}, {400, 0, 0}, {0, 300, -48.2}, {200, 300, -39.5}, {400, 300, -27}}};
}

ZYRDRAW_ANCHOR PostInstalled()
{
    ZYRDRAW_ANCHOR group = Group(AnchorView::PlanAndSection, AnchorEnd::BoltHead);
    group.kind = AnchorKind::PostInstalled;
    group.embedment = 200;
    // The depth and grout thickness set by Group stay in the record; only their flags go off. With
    // the section no longer beside the plan, the picture is registered taller than it is wide.
    group.sectionBeside = group.hasDepth = group.hasGrout = false;
    return group;
}

ZYRDRAW_ANCHOR Analysed()
{
    ZYRDRAW_ANCHOR group = Group(AnchorView::Tension, AnchorEnd::BoltHead);
    // The size repeats the plate that Group describes, so a change there must be made here too.
    // Only the mesh is taken from the analysis; the anchor forces remain the fixed figures from
    // Group.
    const PlateAnalysis analysis(500, 400);
    group.nodes = analysis.Result().nodes;
    group.plates = analysis.Result().plates;
    return group;
}

const Family kAnchors("plate", [](const Family& plate) {
    constexpr auto kDraw = &CZyrDrawBase_AnchorDraw::Draw_Anchor;
    // The two views lie side by side here, hence a canvas twice as wide as it is high.
    plate.Add("anchor_headed", Group(AnchorView::PlanAndSection, AnchorEnd::BoltHead), kDraw, {1300, 650});
    plate.Add("anchor_plan", Group(AnchorView::Plan, AnchorEnd::BoltHead), kDraw, {800, 700});
    plate.Add("anchor_hook_l", Group(AnchorView::SectionAlongX, AnchorEnd::HookL), kDraw);
    plate.Add("anchor_hook_j", Group(AnchorView::SectionAlongY, AnchorEnd::HookJ), kDraw);
    plate.Add("anchor_stud", Group(AnchorView::SectionAlongX, AnchorEnd::StudHead), kDraw);
    plate.Add("anchor_post_installed", PostInstalled(), kDraw, {800, 1000});
    plate.Add("anchor_result", Analysed(), kDraw);
});

} // namespace
} // namespace zyr::samples
