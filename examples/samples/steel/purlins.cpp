// Purlins and girts on their supports, and the wind-load zones of roofs and walls. Lengths are millimetres.

#include "base/zyrbase_secttool.h"
#include "samples/catalogue.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_purlingirt.h"

namespace zyr::samples {
namespace {

/// A lipped channel 150 x 65 x 20 x 3.2.
ZYRDRAW_KUSPG OnSupport(PurlinMember kind)
{
    ZYRDRAW_KUSPG member{
        .nMemberType = kind, .nShape = ZYR_SECT_SHAPE::CC, .dSect = {150, 65, 3.2, 0, 20}, .dSlope = 15};
    // Indexes 16 and 17 lie far behind the five listed sizes, so they are set one by one; the
    // elements between them stay zero. The 75 is half the depth of 150 and has to follow it.
    member.dSect[16] = 21.1;
    member.dSect[17] = 75;
    return member;
}

// Left unscoped so that the table can use the bare names beside those of the using enum lines.
enum Building { Low, Tall, FreeStanding };

// Turns the member of OnSupport into a zone drawing. Roof and slope may be left out, as the girts
// and the tall buildings do.
ZYRDRAW_KUSPG Zones(PurlinMember kind, Building building, int zone, PurlinRoof roof = {}, double slope = 0)
{
    ZYRDRAW_KUSPG member = OnSupport(kind);
    member.nDrawType = PurlinView::Zones;
    // Replaces the slope of 15 from OnSupport, so a call that names no slope gets 0.
    member.dSlope = slope;
    member.nRoofType = roof;
    member.nZone = zone;
    // The building sets two flags of which at most one is true: Tall gives bOver, FreeStanding
    // gives bStandAlone, and Low leaves both false.
    member.bOver = building == Tall;
    member.bStandAlone = building == FreeStanding;
    return member;
}

void DrawPurlin(const Canvas& canvas, const ZYRDRAW_KUSPG& member)
{
    CanvasSettings settings = canvas.Settings();
    settings.drawKind = 11;
    settings.textHeight = 14;
    // Shrinks the rectangle inside the settings and not that of the canvas, so it has to happen
    // before Set_Canvas. A rectangle of 800 by 700 would become 740 by 640.
    settings.canvas.DeflateRect(30, 30);
    CZyrDrawBase_PurlinGirt drawer;
    drawer.Set_Canvas(settings);
    drawer.DRAW_KUSPG(canvas.dc, member);
}

const Family kPurlins("steel", [](const Family& steel) {
    using enum PurlinMember;
    using enum PurlinRoof;
    // Each row is a complete record, so the loop below needs no cases: section and zone drawings
    // go through the same DrawPurlin, which leaves the choice to nDrawType.
    const std::pair<const char*, ZYRDRAW_KUSPG> members[] = {
        {"purlin_section", OnSupport(Purlin)},
        {"purlin_gable_low", Zones(Purlin, Low, 2, Gable, 7)},
        {"purlin_gable_steep", Zones(Purlin, Low, 3, Gable, 25)},
        {"purlin_multi_gable", Zones(Purlin, Low, 1, MultiGable, 20)},
        {"purlin_mono_slope_low", Zones(Purlin, Low, 4, MonoSlope, 7)},
        {"purlin_mono_slope_steep", Zones(Purlin, Low, 2, MonoSlope, 20)},
        {"purlin_saw_tooth", Zones(Purlin, Low, 3, SawTooth, 20)},
        {"purlin_tall_building", Zones(Purlin, Tall, 3)},
        {"purlin_free_gable_low", Zones(Purlin, FreeStanding, 2, Gable, 7)},
        {"purlin_free_gable_steep", Zones(Purlin, FreeStanding, 1, Gable, 25)},
        {"purlin_free_mono_slope", Zones(Purlin, FreeStanding, 2, MonoSlope, 15)},
        {"girt_section", OnSupport(Girt)},
        {"girt_wall", Zones(Girt, Low, 5)},
        {"girt_tall_building", Zones(Girt, Tall, 4)},
    };
    for (const auto& [name, member] : members)
        steel.Add(name, member, DrawPurlin, {800, 700});
});

} // namespace
} // namespace zyr::samples
