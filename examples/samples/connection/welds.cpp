// Welded joints. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/connection/zyrdrawbase_weldingdraw.h"

namespace zyr::samples {
namespace {

// Builds records of welded joints and registers each one with the "connection" family together
// with the function that draws it. Steel gives the section, Level and Upright give the weld lines,
// and Welded joins them into one record. BeamWithAngles and BeamOnColumn start from such a record
// and add the fields that their joint type needs. Nothing is drawn until a registered function
// gets a canvas.
constexpr double kWeldSize = 8;

ZYRDRAW_SECT Steel(const CString& shape, double depth, double width, double web = 0, double flange = 0)
{
    return {.nType = ZYRDRAW_SECT::Steel,
            .strShape = shape,
            .dDim = {depth, width, web, flange},
            .dCentroidX = width / 2,
            .dCentroidY = depth / 2};
}

/// A weld's effective part stops one size short of each end.
ZYRDRAW_KUSWE_WELD1 Level(double y, double from, double to)
{
    // The points run from end to end with the effective part between the inner two: Level(200,
    // -100, 100) gives x = -100, -92, 92, 100. The ends must lie more than 16 apart, or the inner
    // points meet or cross.
    return {{from, y}, {from + kWeldSize, y}, {to - kWeldSize, y}, {to, y}};
}

ZYRDRAW_KUSWE_WELD1 Upright(double x, double from, double to)
{
    return {{x, from}, {x, from + kWeldSize}, {x, to - kWeldSize}, {x, to}};
}

ZYRDRAW_KUSWE Welded(const ZYRDRAW_SECT& member, const CArray<ZYRDRAW_KUSWE_WELD1>& welds)
{
    return {.member = member,
            .firstWeldSize = kWeldSize,
            .secondWeldSize = kWeldSize,
            .plateThickness = 16,
            .welds = welds,
            .viewLength = 400};
}

ZYRDRAW_KUSWE WeldedH()
{
    // Weld lines are measured from the middle of the section: 200 is half the depth, and 4 is half
    // the web of 8.
    return Welded(Steel(L"H", 400, 200, 8, 13),
                  {Level(200, -100, 100), Level(-200, -100, 100), Upright(-4, -160, 160), Upright(4, -160, 160)});
}

ZYRDRAW_KUSWE BeamWithAngles()
{
    // These figures depend on the angle set below and must change with it: 130 is half its length
    // of 260, 90 is its longer leg, and 15 is the gap.
    ZYRDRAW_KUSWE joint =
        Welded(Steel(L"H", 400, 200, 8, 13), {Upright(90, -130, 130), Level(130, 15, 90), Level(-130, 15, 90)});
    joint.type = WeldedJointType::Angles;
    joint.angle = Steel(L"L", 90, 75, 9, 9);
    joint.angleCount = 2;
    joint.angleLength = 260;
    joint.gap = 15;
    // 79 is half the beam's web, 4, plus the angle's leg of 75.
    joint.angleWelds = {Upright(-79, -130, 130), Upright(79, -130, 130)};
    return joint;
}

ZYRDRAW_KUSWE BeamOnColumn()
{
    ZYRDRAW_KUSWE joint = WeldedH();
    joint.type = WeldedJointType::BeamToColumn;
    joint.column = Steel(L"H", 340, 250, 9, 14);
    joint.stiffeners = true;
    joint.stiffenerThickness = 14;
    joint.stiffenerWidth = 115;
    return joint;
}

const Family kWelds("connection", [](const Family& connection) {
    const auto draw = &CZyrDrawBase_WeldingDraw::DRAW_KUSWE;
    connection.Add("weld_h", WeldedH(), draw);
    connection.Add("weld_box",
                   Welded(Steel(L"B", 300, 200, 9, 12), {Level(150, -100, 100), Level(-150, -100, 100),
                                                         Upright(-100, -150, 150), Upright(100, -150, 150)}),
                   draw);
    connection.Add("weld_channel",
                   Welded(Steel(L"C", 250, 90, 9, 13), {Level(125, 0, 90), Level(-125, 0, 90), Upright(0, -125, 125)}),
                   draw);
    // Both welds start at the corner of the angle, so its coordinates count from there and not
    // from mid-depth.
    connection.Add("weld_angle", Welded(Steel(L"L", 150, 100, 12, 12), {Level(0, 0, 100), Upright(0, 0, 150)}), draw);
    connection.Add("weld_pipe_preview", Welded(Steel(L"P", 216.3, 8.2), {}),
                   [](const Canvas& canvas, const ZYRDRAW_KUSWE& joint) {
                       CZyrDrawBase_WeldingDraw drawer;
                       drawer.Set_Canvas(canvas.Settings());
                       // The preview type has to be set before the drawing call, so this sample
                       // needs a drawer of its own instead of the shared member pointer.
                       drawer.SetPreviewType(true);
                       drawer.DRAW_KUSWE(canvas.dc, joint);
                   });
    connection.Add("weld_web_angles", BeamWithAngles(), draw);
    connection.Add("weld_beam_to_column", BeamOnColumn(), draw, {1000, 800});
});

} // namespace
} // namespace zyr::samples
