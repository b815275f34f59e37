// Corbels, and retaining, batch and curved walls. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_batchwalldraw.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_corbeldraw.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_curvewalldraw.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_retainwalldraw.h"
#include "zyrdrawbase/records/section.h"

namespace zyr::samples {
namespace {

// Builds the input records of the corbel, retaining, batch and curved wall samples and pairs each
// with the code that draws it. Small functions return a filled record, and the Family constant at
// the end registers it under a name, together with a callable that draws it. The callables that
// make their own drawer give it the canvas settings first, then draw, then hand the drawer to
// Keep.
ZYRDRAW_CORBEL Corbel()
{
    return {.dHeight = 550,
            .dEffDepth = 510,
            .dLength = 450,
            .dPlateWidth = 150,
            .dLoadDist = 250,
            .dCover = 40,
            .nTensionNum = 4,
            .dTensionDia = 22,
            .strTension = L"D22",
            .nStirrupNum = 4,
            .strStirrup = L"D13"};
}

// withBars is captured by value because the closure outlives this call. It reaches the drawer
// through Set_Canvas, so both corbel samples use the same record and differ only in this flag.
auto CorbelDrawing(bool withBars)
{
    return [withBars](const Canvas& canvas, ZYRDRAW_CORBEL& corbel) {
        CZyrDrawBase_CorbelDraw drawer;
        drawer.Set_Canvas(canvas.Settings(), withBars);
        drawer.Draw_Corbel(canvas.dc, corbel, false);
        canvas.Keep(drawer);
    };
}

ZYRDRAW_SECT_URRW RetainingWall(RetainingWallView view, RetainingWallBase base)
{
    // The slope is set for SelfWeight alone and the shear key for WithToe alone. The dimensions
    // that go with them stay filled in either way.
    return {.nDrawType = view,
            .nWallType = base,
            .dWallHeight = 5000,
            .bSlope = view == RetainingWallView::SelfWeight,
            .dSlopeRatio = 2,
            .dSlopeMaxHeight = 800,
            .dStemTopWidth = 400,
            .dStemBaseWidth = 650,
            .dBackBatter = 150,
            .dBaseThick = 500,
            .dHaunch = 450,
            .dToeLength = 1000,
            .dHeelLength = 2400,
            .bShearKey = base == RetainingWallBase::WithToe,
            .dKeyPos = 1800,
            .dKeyDepth = 500,
            .dKeyWidth = 500};
}

void DrawRetainingWall(const Canvas& canvas, ZYRDRAW_SECT_URRW& wall)
{
    CZyrDrawBase_RetainWallDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_RetainWall(canvas.dc, wall);
    canvas.Keep(drawer);
}

/// A floor's grid, the walls of its core, and the one wall that is being designed.
ZYRDRAW_SECT_BATCHWALL CoreWalls()
{
    // The core spans 8000 to 16000 by 6000 to 12000. Its lower side is in two pieces with an
    // opening from 10500 to 13500, and its right side is absent from arrLineB because it is the
    // designed wall in arrLineC.
    ZYRDRAW_SECT_BATCHWALL floor{.arrLineB = {{8000, 6000, 8000, 12000},
                                              {8000, 12000, 16000, 12000},
                                              {12000, 12000, 12000, 8000},
                                              {8000, 6000, 10500, 6000},
                                              {13500, 6000, 16000, 6000}},
                                 .arrLineC = {{16000, 6000, 16000, 12000}}};
    // Four lines each way, so one loop serves both directions: bay 2 gives a line at x = 16000 and
    // one at y = 12000.
    for (const double bay : {0, 1, 2, 3}) {
        floor.arrLineA.Add({bay * 8000, 0, bay * 8000, 18000});
        floor.arrLineA.Add({0, bay * 6000, 24000, bay * 6000});
    }
    return floor;
}

const Family kCorbelsAndWalls("wall", [](const Family& wall) {
    wall.Add("corbel_outline", Corbel(), CorbelDrawing(false));
    wall.Add("corbel_reinforced", Corbel(), CorbelDrawing(true));

    using enum RetainingWallView;
    using enum RetainingWallBase;
    wall.Add("retaining_section", RetainingWall(Section, WithToe), DrawRetainingWall);
    wall.Add("retaining_without_toe", RetainingWall(Section, WithoutToe), DrawRetainingWall);
    wall.Add("retaining_self_weight", RetainingWall(SelfWeight, WithToe), DrawRetainingWall);

    wall.Add("batch_core", CoreWalls(), &CZyrDrawBase_BatchWallDraw::Draw_Section_BatchWall);

    constexpr CSize kPicture{694, 354};
    const auto curved = &CZyrDrawBase_CurveWallDraw::Draw_CurveWall;
    // The last value is 0 for two layers and 1 for one layer, so it is not a layer count.
    wall.Add("curved_two_layers", ZYRDRAW_SECT_CURVEWALL{300, 50, 250, 0}, curved, kPicture);
    wall.Add("curved_one_layer", ZYRDRAW_SECT_CURVEWALL{180, 40, 200, 1}, curved, kPicture);
});

} // namespace
} // namespace zyr::samples
