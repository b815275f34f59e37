// Steel beams with an opening in the web. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_webopen.h"

namespace zyr::samples {
namespace {

// The full record, with slab, deck, studs, plates and opening, from which the samples are made. It
// holds a diameter for the circle as well as width, height and radius for the rectangle, so the
// shape can be changed alone. OnDeck, AtEdge and Bare each take a copy, change a few fields and
// return it, so calls can be nested.
ZYRDRAW_KUSWO Reinforced(WebOpeningView view, WebOpeningShape shape)
{
    return {.nDrawType = view,
            .bSlab = true,
            .dSect = {600, 200, 11, 17},
            .bPlate = true,
            .bPlateBoth = true,
            .dPlateThk = 12,
            .dPlateWidth = 80,
            .dSlabThk = 150,
            .bSlabFull = true,
            .strDeckName = L"DPL-75x200",
            .dDeckHeight = 75,
            .dDeckPitch = 200,
            .dDeckBottom = 60,
            .dDeckTop = 90,
            .dDeckThk = 1.6,
            .strStudName = L"M19",
            .nStudNum = 2,
            .dStudDia = 19,
            .dStudHeadDia = 32,
            .dStudHeadThk = 10,
            .dStudLength = 110,
            .dStudSpacing = 200,
            .nOpenType = shape,
            .dOpenEcc = -20,
            .dOpenDia = 280,
            .dOpenWidth = 400,
            .dOpenHeight = 250,
            .dOpenRadius = 25};
}

// Just switches the deck on and turns its ribs; the deck sizes are already in the record from
// Reinforced.
ZYRDRAW_KUSWO OnDeck(ZYRDRAW_KUSWO beam, DeckRibs ribs)
{
    beam.bDeck = true;
    beam.nDeckDir = ribs;
    return beam;
}

// An edge beam has its slab and its plate on one side, so both flags go off in one chained
// assignment and the studs drop from 2 to 1.
ZYRDRAW_KUSWO AtEdge(ZYRDRAW_KUSWO beam)
{
    beam.bSlabFull = beam.bPlateBoth = false;
    beam.nStudNum = 1;
    return beam;
}

// The sizes of slab and plates stay in the record; the two flags alone take them out.
ZYRDRAW_KUSWO Bare(ZYRDRAW_KUSWO beam)
{
    beam.bSlab = beam.bPlate = false;
    return beam;
}

// Needed because the preview type is set on the drawer and not in the record, so the bare member
// pointer used for the other samples could not ask for it. It is set before the draw call.
void DrawPreview(const Canvas& canvas, const ZYRDRAW_KUSWO& beam)
{
    CZyrDrawBase_WebOpen drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.SetPreviewType(true);
    drawer.DRAW_KUSWO(canvas.dc, beam);
}

const Family kWebOpenings("steel", [](const Family& steel) {
    using enum WebOpeningView;
    using enum WebOpeningShape;
    constexpr auto kDraw = &CZyrDrawBase_WebOpen::DRAW_KUSWO;
    constexpr CSize kWide{1400, 600};
    steel.Add("web_opening_deck_across", OnDeck(Reinforced(ElevationBeside, Rectangle), DeckRibs::AcrossBeam), kDraw,
              kWide);
    steel.Add("web_opening_deck_along", OnDeck(Reinforced(ElevationBelow, Circle), DeckRibs::AlongBeam), kDraw,
              {800, 1000});
    // AtEdge and OnDeck change different fields, so the order in which they are nested does not
    // matter.
    steel.Add("web_opening_section_edge", OnDeck(AtEdge(Reinforced(Section, Circle)), DeckRibs::AlongBeam), kDraw);
    steel.Add("web_opening_elevation", Reinforced(Elevation, Rectangle), kDraw);
    steel.Add("web_opening_solid_slab_edge", AtEdge(Reinforced(ElevationBeside, Circle)), kDraw, kWide);
    steel.Add("web_opening_preview", Bare(Reinforced(ElevationBeside, Rectangle)), DrawPreview);
});

} // namespace
} // namespace zyr::samples
