// Cross-section of a beam that is strengthened with FRP strips.

#include "zyrdrawbase/members/rc/zyrdrawbaseufbe.h"

bool CZyrDrawBaseUFBE::DRAW_KUFBE(CDC* dc, const ZYRDRAW_KUFBE& beam)
{
    SetData(dc);
    SetData(beam);
    DrawSect({}, {}, false);
    DrawRBar({});
    DrawFRP({});
    FitAndDraw({.top = beam.frp[zyr::FrpBeamTop].used ? 0.15 : 0.05,
                .bottom = beam.frp[zyr::FrpBeamBottom].used ? 0.15 : 0.05,
                .left = 0.05,
                .right = 0.05});
    return true;
}
