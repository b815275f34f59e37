// Slab panels in plan, and slabs on a steel deck.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/rc/zyrdrawbase_deckslabdraw.h"
#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

namespace zyr::samples {
namespace {

using enum SlabBarScheme;

// The values are positional, so they must stay in the order in which the record declares its
// members. Between the two-way samples, just the scheme, the edge case and the extra bars vary.
ZYRDRAW_SECT_SLAB TwoWay(SlabBarScheme scheme, int edgeCase, bool extraBars = false)
{
    return {4800, 6600, scheme, SlabSpan::TwoWay, edgeCase, 400, 400, 350, 350, extraBars};
}

// The list ends at the edge case, and the members after it keep their defaults, unlike in TwoWay.
ZYRDRAW_SECT_SLAB OneWay(SlabBarScheme scheme, int edgeCase)
{
    return {3600, 5400, scheme, SlabSpan::OneWay, edgeCase};
}

/// The long side is carried by two beams of different widths.
ZYRDRAW_SECT_SLAB Polygonal(SlabBarScheme scheme, double rebarAngle)
{
    // The two widths that meet along the long side are 500 here and 300 in the next record.
    const ZYRDRAW_SECT_SLAB_GEN_BEAM girder{true, 1, 500, 700};
    const ZYRDRAW_SECT_SLAB_GEN_BEAM beam{true, 1, 300, 600};
    const ZYRDRAW_SECT_SLAB_GEN_BEAM edgeBeam{true, 0, 300, 500};
    // Corners and beams are two lists of six that must stay in step, one beam to each edge. The
    // corner at (3600, 0) lies on a straight side and is there to split it: 3600 on the girder,
    // then 4200 on the beam. The last girder belongs to the edge that closes the outline from (0,
    // 5700) to (0, 0).
    return {.rebarType = scheme,
            .isGeneral = true,
            .general = {rebarAngle,
                        {{0, 0}, {3600, 0}, {7800, 0}, {7800, 3300}, {5400, 5700}, {0, 5700}},
                        {girder, beam, beam, edgeBeam, edgeBeam, girder}}};
}

auto Panel(bool detail)
{
    // The flag is captured by value because the callable outlives this call.
    return [detail](const Canvas& canvas, ZYRDRAW_SECT_SLAB& slab) {
        CZyrDrawBase_SlabDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        drawer.Draw_Section_Slab(canvas.dc, slab, detail);
    };
}

void ReportPanel(const Canvas& canvas, ZYRDRAW_SECT_SLAB& slab)
{
    CZyrDrawBase_SlabDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section_Slab_QReport(canvas.dc, slab, true);
}

/// A host's own picture: the panel is drawn unseen, and then again with its supports.
void PanelWithSupports(const Canvas& canvas, ZYRDRAW_SECT_SLAB& slab)
{
    CZyrDrawBase_SlabDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    // With no context this pass shows nothing, but it has to come first so that the supports join
    // a panel that is already there.
    drawer.Draw_Section_Slab(nullptr, slab, true);
    drawer.DrawSupport(slab);
    drawer.Auto_PaperFormat(canvas.rect, Margins::All(0.1));
    drawer.ConvertDrawData();
    // The first pass was given a null context, so the real one must be set before Draw.
    drawer.SetCDC(canvas.dc);
    drawer.Draw();
}

auto Deck(bool withBars)
{
    return [withBars](const Canvas& canvas, const ZYRDRAW_SECT_DECKSLAB& deck) {
        CZyrDrawBase_DeckSlabDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        drawer.Draw_Section_DeckSlab(canvas.dc, deck, withBars);
    };
}

const Family kSlabPanels("rc", [](const Family& rc) {
    rc.Add("panel_two_way", TwoWay(ShortTopBars, 1, true), Panel(true));
    rc.Add("panel_two_way_continuous_bars", TwoWay(ContinuousTopBars, 7), Panel(true));
    rc.Add("panel_two_way_report", TwoWay(StraightBars, 3), ReportPanel);
    rc.Add("panel_one_way", OneWay(ShortTopBars, 1), Panel(true));
    rc.Add("panel_one_way_supports", OneWay(StraightBars, 2), PanelWithSupports);
    rc.Add("panel_polygon", Polygonal(ContinuousTopBars, 0), Panel(true));
    rc.Add("panel_polygon_turned_bars", Polygonal(StraightBars, 20), Panel(true));
    rc.Add("panel_polygon_outline", Polygonal(ContinuousTopBars, 90), Panel(false));

    // One record serves both deck samples, so the two pictures differ by the bars alone.
    const ZYRDRAW_SECT_DECKSLAB deck{90, 10, 13, 10, 10, 75, 300, 120, 180, 1.2};
    rc.Add("deck_slab", deck, Deck(false), {800, 400});
    rc.Add("deck_slab_bars", deck, Deck(true), {800, 400});
});

} // namespace
} // namespace zyr::samples
