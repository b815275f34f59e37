// Basement and buttress walls, two stories deep. Lengths are millimetres, pressures kN/m2, forces kN and kN m.
// The forces are those of a continuous beam, pinned at the top and fixed at the foot, under each story's mean pressure.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_basewalldraw.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_buttressdraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace zyr::samples {
namespace {

// Builds basement and buttress wall records with soil, pressures, analysis models and design
// values, and registers each with a drawing function. StaticPressure is the common source:
// AddPressures tabulates it, and RowForces turns it into shears and moments. AddBeam strings those
// into a column of nodes and elements, which serves the one-way strip and the counterforts, while
// PanelModel spreads them over a mesh. Forces are proportional to the width given to RowForces, so
// a load factor can stand in for it or be multiplied into it.
constexpr double kStoryHeight = 3600;
constexpr double kWallHeight = 2 * kStoryHeight;
constexpr double kBoringDepth = 9000;
constexpr double kWaterDepth = 2400;
constexpr double kSurcharge = 12;
constexpr int kRowsPerStory = 6;
constexpr int kRows = 2 * kRowsPerStory;
constexpr double kRowHeight = kStoryHeight / kRowsPerStory;
constexpr double kSeismicFactor = 1.4; ///< of the total pressure over the static one

/// At rest, with the water's pressure.
double StaticPressure(double depth)
{
    // Depths are in millimetres and the weights per cubic metre, hence the 1000. Below the water
    // table the soil's weight is reduced by the water's, which then acts in full: at 3600 the
    // submerged depth is 1.2 m, giving 0.5 * (12 + 64.8 - 12) + 12 = 44.4.
    const double submerged = std::max(0.0, depth - kWaterDepth) / 1000;
    return 0.5 * (kSurcharge + 18 * depth / 1000 - 10 * submerged) + 10 * submerged;
}

ZYRDRAW_SOILMAP_INP_SOIL Soil(int layerCount = 3)
{
    // The layers share the wall's height equally, and dN and dVs grow downwards: three layers are
    // 2400 thick with dN of 8, 12 and 16. The water level is negative because it is a level,
    // whereas kWaterDepth counts downwards.
    ZYRDRAW_SOILMAP_INP_SOIL soil{.bUseN = true, .dSurcharge = kSurcharge, .dWaterLevel = -kWaterDepth};
    for (int i = 0; i < layerCount; ++i)
        soil.arrProp.Add({.dThick = kWallHeight / layerCount, .dN = 8.0 + 4 * i, .dKH = 0.12, .dVs = 180.0 + 40 * i});
    return soil;
}

// A template because the basement and buttress records keep options and results in different types
// with the same field names. The last four arguments are members of the wall itself, so the record
// must be initialised first. A second call would append the tables again.
template <class Wall, class Options, class Static, class Seismic>
void AddPressures(Wall& wall, Options& options, Static& stat, Seismic& increment, Seismic& total)
{
    wall.soil = Soil();
    wall.seis = {.bUserKH = true, .nSeisMethod = SeismicPressureMethod::Displacement1};
    options.strWaterLevel = L"W.L";
    options.strUnit = L"kN/m^2$";
    options.strUnitWeight = L"kN/m^3$";
    options.strVs = L"m/s";
    options.strKH = L"g";
    // The pressure line bends at the water table, so the two strips meet there: 6 to 27.6 over the
    // first 2400, then up to 120 at 9000. The 18 and 0.5 repeat constants inside StaticPressure
    // and have to change with them. Spelling out the first pair lets the compiler deduce the
    // list's element type.
    for (const auto& [top, bottom] : {std::pair{0.0, kWaterDepth}, {kWaterDepth, kBoringDepth}})
        stat.arrPres.Add({bottom - top, 18, StaticPressure(top), StaticPressure(bottom), 0.5, top, bottom});
    for (const double depth : {0.0, kStoryHeight, kWallHeight})
        stat.arrForc.Add({depth, StaticPressure(depth)});
    // Steps of 1200 give seven points. The foot at 7200 is reached exactly because the steps are
    // whole numbers.
    for (double depth = 0; depth <= kWallHeight; depth += 2 * kRowHeight) {
        // A quarter cosine that would reach zero at 9000, below the foot, so the foot still has
        // cos 72° = 0.309 of the top's value. The increment falls from 30 to about 9.3, and the
        // total rises from 36 at the top to about 104.1 at the foot.
        const double sway = std::cos(std::numbers::pi / 2 * depth / (1.25 * kWallHeight));
        const double pressure = 30 * sway;
        increment.arrSeis.Add({depth, 14 * sway, pressure, pressure});
        total.arrSeis.Add({depth, 14 * sway, pressure + StaticPressure(depth), pressure + StaticPressure(depth)});
    }
}

/// The forces in a row of elements, counted from the top, for a strip whose width is given in metres.
ZYRDRAW_RESULT_MODEL_BEAM_FORCE RowForces(int row, double width)
{
    const double span = kStoryHeight / 1000;
    // Each story gets a uniform load, the pressure at its mid-height: 22.2 and 69.6 for a strip 1
    // m wide.
    const double loads[] = {width * StaticPressure(0.5 * kStoryHeight), width * StaticPressure(1.5 * kStoryHeight)};
    const double floorMoment = -(2 * loads[0] + loads[1]) * span * span / 28; // by the three-moment equation
    // In order: the pinned top, the floor and the fixed foot, whose lack of rotation ties its
    // moment to the floor's. A strip 1 m wide has -52.8 at the floor and -112.8 + 26.4 = -86.4 at
    // the foot; hogging is negative.
    const double supportMoments[] = {0, floorMoment, -loads[1] * span * span / 8 - floorMoment / 2};

    // The story indexes two loads, so row has to stay below kRows. Row 5 is the last of story 0
    // and row 6 the first of story 1.
    const int story = row / kRowsPerStory;
    const double load = loads[story];
    // Half the story's load, corrected by the change in support moment over the span. For 1 m this
    // is 39.96 - 14.66 = 25.3 above and 125.28 - 9.33 = 115.9 below, so the shear jumps at the
    // floor: row 5 ends at -54.6 and row 6 starts at 115.9.
    const double topShear = load * span / 2 + (supportMoments[story + 1] - supportMoments[story]) / span;
    const auto shear = [&](double x) { return topShear - load * x; };
    const auto moment = [&](double x) { return supportMoments[story] + topShear * x - load * x * x / 2; };
    // Measured from the top of the row's own story, not of the wall: row 8 runs from 1.2 to 1.8 m.
    const double top = row % kRowsPerStory * kRowHeight / 1000;
    const double bottom = top + kRowHeight / 1000;
    return {shear(top), moment(top), shear(bottom), moment(bottom)};
}

/// Returns the position of the beam's first element.
template <class Model>
int AddBeam(Model& model, double x, double width)
{
    // Read before anything is added. Positions count from 0 but node numbers from 1, so a second
    // beam in the same model starts at element position 12 and node number 14.
    const int firstElement = model.arrBeam.GetSize();
    for (int row = 0; row <= kRows; ++row) {
        const int number = model.arrNode.GetSize() + 1;
        // Rows 0, 6 and 12 are supports, the last one fixed. The nodes between them also carry
        // Pinned, but with bSupport false.
        model.arrNode.Add(
            {.nNo = number,
             .x = x,
             .y = -row * kRowHeight,
             .bSupport = row % kRowsPerStory == 0,
             .nKind = row == kRows ? ZYRDRAW_RESULT_MODEL_NODE::Fixed : ZYRDRAW_RESULT_MODEL_NODE::Pinned});
        // The last row only closes the beam with a node. In the other rows the element names the
        // node that the next pass adds, and arrBeamForce grows in step with arrBeam, so one
        // position fits both.
        if (row < kRows) {
            model.arrBeam.Add({number, number + 1});
            model.arrBeamForce.Add(RowForces(row, width));
        }
    }
    return firstElement;
}

ZYRDRAW_RESULT_MODEL_BASEWALL StripModel(double loadFactor)
{
    // The paired beams are six rows apart, so 4 and 10, like 2 and 8, lie at the same place in
    // either story. They have to follow kRowsPerStory.
    ZYRDRAW_RESULT_MODEL_BASEWALL model{.arrDepth = {0, kWallHeight},
                                        .arrZyrForce = {{.nShearBeam = {4, 10}, .nMomentBeam = {2, 8}}}};
    AddBeam(model, 0, loadFactor);
    return model;
}

ZYRDRAW_RESULT_MODEL_BASEWALL PanelModel(double width, double loadFactor)
{
    constexpr int kColumns = 8;
    ZYRDRAW_RESULT_MODEL_BASEWALL model;
    for (int column = 0; column <= kColumns; ++column)
        model.arrPosX.Add(width * column / kColumns);
    for (int row = 0; row <= kRows; ++row) {
        model.arrDepth.Add(row * kRowHeight);
        // Numbers nodes from 1, row by row with nine to a row. The plate corners below rely on
        // this order.
        for (const double x : model.arrPosX)
            model.arrNode.Add({model.arrNode.GetSize() + 1, x, -row * kRowHeight});
    }
    for (int cell = 0; cell < kRows * kColumns; ++cell) {
        const int row = cell / kColumns;
        // A row has one node more than it has cells, so each finished row shifts the numbers by
        // one. Cell 8 opens row 1, and its top left node is 8 + 1 + 1 = 10.
        const int topLeft = cell + row + 1;
        // A cell takes the forces of a vertical strip, faded towards the sides by a half sine wave
        // read at the cell's centre: about 0.20 in the outer columns and 0.98 in the middle two.
        const ZYRDRAW_RESULT_MODEL_BEAM_FORCE strip =
            RowForces(row, loadFactor * std::sin(std::numbers::pi * (cell % kColumns + 0.5) / kColumns));
        // The corners go bottom left, top left, top right, bottom right. Cell 8 gets 19, 10, 11
        // and 20.
        model.arrPlate.Add({{topLeft + kColumns + 1, topLeft, topLeft + 1, topLeft + kColumns + 2}});
        model.arrPlateForce.Add(
            {.dShear2 = {(strip.dShearI + strip.dShearJ) / 2}, .dMoment2 = {(strip.dMomentI + strip.dMomentJ) / 2}});
    }
    return model;
}

ZYRDRAW_BASEWALL_STORY BasementStory(const wchar_t* name, double thickness, bool isTwoWay)
{
    using enum BasementBar;
    ZYRDRAW_BASEWALL_STORY story{name, kStoryHeight, thickness, 900, 900, 1000, 1000};
    story.bShearTop = story.bShearBottom = true;
    story.bShearLeft = story.bShearRight = isTwoWay;
    for (const BasementBar type : {OuterVertical, InnerVertical, OuterTop, InnerMiddle, OuterBottom})
        story.arrRebar.Add({.nType = type, .strText = L"D19@200"});
    for (const BasementBar type : {OuterHorizontal, InnerHorizontal, OuterLeft, InnerCentre, OuterRight})
        story.arrRebar.Add({.nType = type, .dRadius = 15, .strText = L"D13@250"});
    return story;
}

ZYRDRAW_BASEWALL BasementWall(BasementAnalysis analysis, BasementPicture picture)
{
    const bool isTwoWay = analysis == BasementAnalysis::TwoWay;
    ZYRDRAW_BASEWALL wall{.nDrawKind = picture,
                          .nAnalysis = analysis,
                          .dPanelWidth = 7200,
                          .dSlabThick = 200,
                          .arrStory = {BasementStory(L"B1", 400, isTwoWay), BasementStory(L"B2", 500, isTwoWay)},
                          .nEdgeTop = WallEdgeSupport::Pinned,
                          .nEdgeBottom = WallEdgeSupport::Fixed,
                          .nEdgeLeft = WallEdgeSupport::PartlyFixed,
                          .nEdgeRight = WallEdgeSupport::PartlyFixed,
                          .optn = {.bMeshLine = true, .bMeshColor = true},
                          .dSupportWidth = 500,
                          .dTextGap = isTwoWay ? 80.0 : 160.0,
                          .dBandWidth = 120,
                          .dResultScale = kWallHeight};
    AddPressures(wall, wall.optn, wall.stat, wall.seisInc, wall.seisTotal);
    // Depends on the order of the enum: pictures from StaticMoment1 onwards get analysis models,
    // and those before it go without.
    if (picture >= BasementPicture::StaticMoment1) {
        const auto model = [&](double loadFactor) {
            return isTwoWay ? PanelModel(wall.dPanelWidth, loadFactor) : StripModel(loadFactor);
        };
        wall.stat.model = model(1);
        // The factors of the first two models add up to the third's, 1 + 0.4 = 1.4. As forces are
        // linear in the load, static and increment sum to the total in each element.
        wall.seisInc.model = model(kSeismicFactor - 1);
        wall.seisTotal.model = model(kSeismicFactor);
    }
    // One entry per story. Only 1.04 itself, in the second check of the second entry, passes 1;
    // the edge checks there reach 0.9 * 1.04 = 0.936.
    for (const double use : {0.62, 1.04}) {
        const BasementCheck edge{0.9 * use, 0.8 * use, 900};
        wall.seisTotal.arrDesign.Add({edge, {use, 0.9 * use, 1000}, edge, edge, {0.5 * use, 0.2 * use}});
    }
    return wall;
}

ZYRDRAW_BASEWALL WallInManyLayers()
{
    ZYRDRAW_BASEWALL wall = BasementWall(BasementAnalysis::OneWay, BasementPicture::StaticMap);
    // Replaces only the layer table, now twelve layers of 600. The pressures already filled in
    // stay valid because StaticPressure does not read the layers.
    wall.soil = Soil(12);
    return wall;
}

ZYRDRAW_BASEWALL MeshWithValues()
{
    ZYRDRAW_BASEWALL wall = BasementWall(BasementAnalysis::TwoWay, BasementPicture::StaticShear2);
    wall.optn.bMeshValue = true;
    return wall;
}

CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE> AddCounterfort(ZYRDRAW_RESULT_MODEL_BUTTRESS& model, double x, double width)
{
    model.arrX.Add(x);
    const int first = AddBeam(model, x, width);
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE> stories;
    // The position of each story's top element. For the second counterfort first is 12, so the
    // stories start at 12 and 18.
    for (const int top : {first, first + kRowsPerStory}) {
        // Three rows down is 1800, so the upper end of this element is the story's mid-height. The
        // bottom element is read at its lower end, J, to reach the story's foot.
        const int middle = top + kRowsPerStory / 2;
        const int bottom = top + kRowsPerStory - 1;
        const CArray<ZYRDRAW_RESULT_MODEL_BEAM_FORCE>& forces = model.arrBeamForce;
        // Moment goes before shear here, the reverse of the order in RowForces.
        stories.Add({{forces[top].dMomentI, forces[top].dShearI, top, top},
                     {forces[middle].dMomentI, forces[middle].dShearI, middle, middle},
                     {forces[bottom].dMomentJ, forces[bottom].dShearJ, bottom, bottom}});
    }
    return stories;
}

ZYRDRAW_RESULT_MODEL_BUTTRESS CounterfortModel(const ZYRDRAW_BUTTRESS& wall, double loadFactor)
{
    ZYRDRAW_RESULT_MODEL_BUTTRESS model;
    model.arrY = {0, kStoryHeight, kWallHeight};
    // The widths are in metres. An inner counterfort carries half of both neighbouring spans, 1.8
    // + 2.1 = 3.9, and an outer one half a span and the end length, 1.8 + 1.2 = 3.0. They are
    // written out, so they have to follow the spans in ButtressWall. The calls go from left to
    // right, which keeps arrX ascending although the designs are numbered 3, 1, 2, 4.
    model.arrDesign3 = AddCounterfort(model, -wall.dSpanL, 3.0 * loadFactor);
    model.arrDesign1 = AddCounterfort(model, 0, 3.9 * loadFactor);
    model.arrDesign2 = AddCounterfort(model, wall.dSpanM, 3.9 * loadFactor);
    model.arrDesign4 = AddCounterfort(model, wall.dSpanM + wall.dSpanR, 3.0 * loadFactor);
    return model;
}

ZYRDRAW_BUTTRESS ButtressWall(ButtressPicture picture)
{
    ZYRDRAW_BUTTRESS wall{.nKind = picture,
                          .nTopSupport = WallEdgeSupport::Pinned,
                          .nBottomSupport = WallEdgeSupport::Fixed,
                          .dSpanL = 3600,
                          .dSpanM = 4200,
                          .dSpanR = 3600,
                          .dSlabThick = 200,
                          .dFootHeight = 800,
                          .option = {.bMesh = true, .bDiagram = true, .bDesignValue = true},
                          .dEndLength = 1200};
    AddPressures(wall, wall.option, wall.resStat, wall.resSeis1, wall.resSeis2);
    wall.resStat.arrStory = wall.resSeis1.arrStory = wall.resSeis2.arrStory = {
        {L"B1", kStoryHeight, 400, 800, {0.2, 0.55, 0.48}, {0.41, 0.1}, {0.2, 0.63, 0.52}, true, false},
        {L"B2", kStoryHeight, 500, 800, {0.3, 0.88, 0.79}, {0.72, 0.2}, {0.3, 1.06, 0.93}, false, true}};
    // The models take their spans from the wall, so its fields must be set by now. They are built
    // whatever the picture, unlike those of the basement.
    wall.resStat.model = CounterfortModel(wall, 1);
    wall.resSeis1.model = CounterfortModel(wall, kSeismicFactor - 1);
    wall.resSeis2.model = CounterfortModel(wall, kSeismicFactor);
    return wall;
}

void DrawBasement(const Canvas& canvas, const ZYRDRAW_BASEWALL& wall)
{
    const bool isSection = wall.nDrawKind == BasementPicture::Section;
    CanvasSettings settings = canvas.Settings();
    if (wall.optn.bMeshValue)
        settings.textHeight = 36; // a cell's value is a quarter as high
    CZyrDrawBase_BaseWallDraw drawer;
    drawer.Set_Canvas(settings);
    drawer.Draw_Section_BaseWall(canvas.dc, wall, true, !isSection);
}

void DrawButtress(const Canvas& canvas, const ZYRDRAW_BUTTRESS& wall)
{
    CZyrDrawBase_ButtressDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.DRAW_BUTTRESS(canvas.dc, wall, wall.nKind != ButtressPicture::Elevation);
}

void AddBasementWalls(const Family& family)
{
    using enum BasementAnalysis;
    using enum BasementPicture;
    family.Add("soil_map_static", BasementWall(OneWay, StaticMap), DrawBasement);
    family.Add("soil_map_many_layers", WallInManyLayers(), DrawBasement, {1000, 900});
    family.Add("soil_map_seismic", BasementWall(OneWay, SeismicMap), DrawBasement);
    family.Add("soil_map_combined", BasementWall(OneWay, CombinedMap), DrawBasement);
    family.Add("basement_one_way", BasementWall(OneWay, Section), DrawBasement, {800, 900});
    family.Add("basement_one_way_moment", BasementWall(OneWay, StaticMoment1), DrawBasement);
    family.Add("basement_one_way_shear", BasementWall(OneWay, StaticShear1), DrawBasement);
    family.Add("basement_two_way", BasementWall(TwoWay, Section), DrawBasement, {1200, 900});
    family.Add("basement_two_way_moment", BasementWall(TwoWay, StaticMoment2), DrawBasement);
    family.Add("basement_two_way_shear", MeshWithValues(), DrawBasement, {1300, 900});
    // Adds the seismic and total variants with a suffix. The static ones above have the plain
    // name.
    for (const auto& [name, moment, shear] :
         {std::tuple{"seismic", SeismicMoment1, SeismicShear1}, {"total", TotalMoment1, TotalShear1}}) {
        family.Add(std::string("basement_one_way_moment_") + name, BasementWall(OneWay, moment), DrawBasement);
        family.Add(std::string("basement_one_way_shear_") + name, BasementWall(OneWay, shear), DrawBasement);
    }
    for (const auto& [name, moment, shear] :
         {std::tuple{"seismic", SeismicMoment2, SeismicShear2}, {"total", TotalMoment2, TotalShear2}}) {
        family.Add(std::string("basement_two_way_moment_") + name, BasementWall(TwoWay, moment), DrawBasement);
        family.Add(std::string("basement_two_way_shear_") + name, BasementWall(TwoWay, shear), DrawBasement);
    }
}

void AddButtressWalls(const Family& family)
{
    using enum ButtressPicture;
    constexpr CSize kWide{1100, 700};
    family.Add("buttress_elevation", ButtressWall(Elevation), DrawButtress, kWide);
    family.Add("buttress_soil_map", ButtressWall(StaticMap), DrawButtress);
    family.Add("buttress_soil_map_seismic", ButtressWall(SeismicMap), DrawButtress);
    family.Add("buttress_soil_map_combined", ButtressWall(CombinedMap), DrawButtress);
    // Here the plain name stands for the total forces, and static has a suffix, the other way
    // round from the basement samples.
    family.Add("buttress_moment", ButtressWall(TotalMoment), DrawButtress, kWide);
    family.Add("buttress_moment_static", ButtressWall(StaticMoment), DrawButtress, kWide);
    family.Add("buttress_moment_seismic", ButtressWall(SeismicMoment), DrawButtress, kWide);
    family.Add("buttress_shear", ButtressWall(TotalShear), DrawButtress, kWide);
    family.Add("buttress_shear_static", ButtressWall(StaticShear), DrawButtress, kWide);
    family.Add("buttress_shear_seismic", ButtressWall(SeismicShear), DrawButtress, kWide);
}

const Family kEarthWalls("wall", [](const Family& wall) {
    AddBasementWalls(wall);
    AddButtressWalls(wall);
});

} // namespace
} // namespace zyr::samples
