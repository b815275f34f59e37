// Level section through a buttress and its wall.

#include "zyrdrawbase/members/rc/zyrdrawbaseurbu.h"

#include "zyrdrawbase/members/rc/beam_reinforcement.h"

namespace {

// Draws a buttress as if it were a beam: ConvertData fills a beam record, using the one cover for
// both faces and the height as flange width too, and the beam's own steps draw it.
ZYRDRAW_KUFBE ConvertData(const ZYRDRAW_SECT_BUTTSECT& buttress)
{
    ZYRDRAW_KUFBE beam{.webWidth = buttress.width,
                       .height = buttress.height,
                       .topCover = buttress.cover,
                       .bottomCover = buttress.cover,
                       .slabThickness = buttress.wallThickness,
                       .flangeWidth = buttress.height};
    zyr::rc::SetReinforcement(beam, buttress.topBars, buttress.bottomBars, buttress.skinBars, buttress.stirrupLegs,
                              buttress.stirrupDiameter);
    return beam;
}

} // namespace

bool CZyrDrawBaseURBU::DRAW_KURBU(CDC* dc, const ZYRDRAW_SECT_BUTTSECT& buttress)
{
    SetData(dc);
    SetData(ConvertData(buttress));
    DrawSoil({});
    DrawSect({}, {}, true);
    DrawRBar({});
    UINT firstKey = 1;
    // The turn comes after all shapes are added and before the fit, so the margins apply to the
    // turned picture.
    RotateDrawData(-90, 0, 0, firstKey);
    FitAndDraw({.top = 0.05, .bottom = 0.05, .left = 0.05, .right = 0.1});
    return true;
}
