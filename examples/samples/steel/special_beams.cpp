// Beams over an inverted-V brace, and beams with a corrugated web. Lengths are millimetres.

#include "base/zyrbase_secttool.h"
#include "samples/catalogue.h"
#include "zyrdrawbase/members/steel/zyrdrawbasekuswb.h"
#include "zyrdrawbase/members/steel/zyrdrawbasestbv.h"

namespace zyr::samples {
namespace {

// Supplies the beam and its two braces, which differ in shape, size and angle (45 and 52), so a
// mix-up of the two would show. The names repeat the sizes as text, so both have to be changed
// together.
ZYRDRAW_KSTBV BracedBeam()
{
    return {.beam = {0, ZYR_SECT_SHAPE::H, L"H-600x200x11x17", {600, 200, 11, 17}},
            .brace1 = {0, ZYR_SECT_SHAPE::H, L"H-200x200x8x12", {200, 200, 8, 12}, 45},
            .brace2 = {1, ZYR_SECT_SHAPE::P, L"P-216.3x8.2", {216.3, 8.2}, 52}};
}

// Holds the measures of both corrugations, whichever is asked for; nWebType tells which one
// applies. The bottom flange is 25 thick against 20 at the top, and its width is left to the
// caller: 240 is narrower than the top flange of 300, 360 wider.
ZYRDRAW_KUSWB CorrugatedBeam(CorrugatedBeamView view, WebCorrugation corrugation, double bottomWidth)
{
    return {.nDrawType = view,
            .stTopFlg = {20, 300},
            .stBotFlg = {25, bottomWidth},
            .dWebThick = 6,
            .dDepth = 700,
            .nWebType = corrugation,
            .dSineDepth = 80,
            .dSineHalfWave = 200,
            .dTrapFlat = 140,
            .dTrapDepth = 80,
            .dTrapIncline = 100};
}

const Family kSpecialBeams("steel", [](const Family& steel) {
    using enum CorrugatedBeamView;
    using enum WebCorrugation;
    // The pointer goes to Add as it is, since these samples need no settings of their own.
    constexpr auto kDraw = &CZyrDrawBaseKUSWB::DRAW_KUSWB;
    steel.Add("braced_beam", BracedBeam(), &CZyrDrawBaseStBV::DRAW_KSTBV);
    steel.Add("corrugated_trapezoidal", CorrugatedBeam(PlanAndSection, Trapezoidal, 240), kDraw, {800, 900});
    steel.Add("corrugated_sinusoidal_plan", CorrugatedBeam(Plan, Sinusoidal, 360), kDraw);
    steel.Add("corrugated_sinusoidal_section", CorrugatedBeam(Section, Sinusoidal, 360), kDraw, {800, 900});
});

} // namespace
} // namespace zyr::samples
