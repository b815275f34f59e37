// Steel-reinforced concrete sections, and the dimension sets of their concrete and steel.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_src.h"

#include "base/zyrbase_tool.h"
#include "box_stiffeners.h"

using namespace zyr;

namespace {

using Drawer = CZyrDrawBase_SectDraw_SRC;

} // namespace

// One row of the table that CodeOf searches. It ties a shape code to the paint of its core, the
// methods that dimension its concrete and steel, and the room these dimensions need around the
// section. A new code needs a row here, not a new branch in Make_SRCSection.
struct Drawer::Code {
    std::wstring_view code;
    // Tells a filled tube from a hollow one. RBO and RBC, for example, have equal rows but for
    // this field.
    DrawKey coreFill;
    void (Drawer::*dimensionConcrete)(const Shape&, const Box&); ///< null without an encasement
    // Must be set in every row: Make_SRCSection calls it without a test for null, unlike the field
    // above.
    void (Drawer::*dimensionSteel)(const Shape&, const Box&, const Box&);
    Room room;
};

// The result points into a static table, so it stays valid and nobody has to free it. The caller
// must expect null for a code that has no row.
auto Drawer::CodeOf(const Shape& shape) -> const Code*
{
    constexpr auto kRectangle = &Drawer::Make_Dimention_OutConc_Rect, kRound = &Drawer::Make_Dimention_OutConc_Circ;
    static constexpr Code kCodes[] = {
        {L"RBO", OpeningFill, kRectangle, &Drawer::Make_Dimention_Steel_Box, {3.5, 3.5, 3.5, 3.5}},
        {L"RBC", ConcreteFill, kRectangle, &Drawer::Make_Dimention_Steel_Box, {3.5, 3.5, 3.5, 3.5}},
        {L"RHB", ConcreteFill, kRectangle, &Drawer::Make_Dimention_Steel_HBeam, {3.5, 3.5, 3.5, 3.5}},
        {L"RH2T", ConcreteFill, kRectangle, &Drawer::Make_Dimention_Steel_H2T, {3.5, 3.5, 3.5, 3.5}},
        {L"RHT", ConcreteFill, kRectangle, &Drawer::Make_Dimention_Steel_HT, {3.5, 3.5, 3.5, 3.5}},
        {L"RPO", OpeningFill, kRectangle, &Drawer::Make_Dimention_Steel_Pipe, {2, 2, 3.5, 3.5}},
        {L"RPC", ConcreteFill, kRectangle, &Drawer::Make_Dimention_Steel_Pipe, {2, 2, 3.5, 3.5}},
        {L"CBO", OpeningFill, kRound, &Drawer::Make_Dimention_Steel_Box, {3.5, 3.5, 3.5, 2}},
        {L"CBC", ConcreteFill, kRound, &Drawer::Make_Dimention_Steel_Box, {3.5, 3.5, 3.5, 2}},
        {L"CPO", OpeningFill, kRound, &Drawer::Make_Dimention_Steel_Pipe, {2, 2, 3.5, 1}},
        {L"CPC", ConcreteFill, kRound, &Drawer::Make_Dimention_Steel_Pipe, {2, 2, 3.5, 1}},
        {L"CHB", ConcreteFill, kRound, &Drawer::Make_Dimention_Steel_HBeam, {3.5, 3.5, 3.5, 1}},
        {L"EBC", ConcreteFill, nullptr, &Drawer::Make_Dimention_Steel_Box, {3.5, 3.5, 1, 1}},
        {L"EPC", ConcreteFill, nullptr, &Drawer::Make_Dimention_Steel_Pipe, {2, 2, 1, 1}},
        {L"SBSF", ConcreteFill, nullptr, &Drawer::Make_Dimention_Steel_BStf, {3.5, 3.5, 3.5, 3.5}},
        {L"SPSF", ConcreteFill, nullptr, &Drawer::Make_Dimention_Steel_PStf, {2, 2, 3.5, 1}},
    };
    return FindCode(kCodes, shape);
}

bool Drawer::Draw_SRC(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const Shape& shape)
{
    // As this is tested inside the callback, a shape of another family counts as a section that
    // failed to draw.
    const bool isSteelReinforced = SectionFamilyOf(shape.nSectKind) == SectionFamily::SteelReinforced;
    return DrawSection(dc, option, [&] { return isSteelReinforced && Make_SRCSection(option, shape); });
}

void Drawer::Set_EntityFormat()
{
    CZyrDrawBase_SectDraw_Base::Set_EntityFormat();
    m_dimensionFormats[CloseAbove] = WithOffsets(StyledDimensionFormat(), {0.25, 0.5, 0.5});
    m_dimensionFormats[FarLeftFlipped] = WithOffsets(FlippedTextFormat(), FarRow());
    // The offsets are those of the left row with the sign turned, which puts the row on the
    // opposite side of the points it measures.
    m_dimensionFormats[FarRightFlipped] = WithOffsets(FlippedTextFormat(), -FarRow());
    m_dimensionFormats[OnPoints] = OnPointsFormat();
}

bool Drawer::Make_SRCSection(const ZYRDRAW_SECT_OPTION& option, const Shape& shape)
{
    SectionPolygons encasement, encasementOpenings, steel, core;
    Box encasementBox, steelBox;
    if (!CZyrBase_Tool::Get_SectionPolygonData_SRC(shape, encasement, encasementOpenings, steel, core, encasementBox,
                                                   steelBox, -shape.dRefX, -shape.dRefY))
        return false;

    const Code* code = CodeOf(shape);
    // Steel without an encasement is its own outer edge. This box decides the fit and is also the
    // edge outside which the steel dimensions are placed.
    const Box& box = encasement.IsEmpty() ? steelBox : encasementBox;
    // The polygons were shifted so that the reference point is the origin. Minus the box's corner
    // is thus the distance from the left and lower edges to that point: an x of -300 gives 300.
    const Span span{box.Width(), box.Height(), -box.x, -box.y};
    if (!FitSection(option, span, RoomOf(code, option, {3.5, 3.5, 3.5, 3.5})))
        return false;

    if (option.bDrawShape) {
        AddPolygons(option, encasement, ConcreteFill);
        AddPolygons(option, steel, SteelFill);
        // A code without a row is still drawn, with its core as concrete; it only goes without
        // dimensions.
        AddPolygons(option, core, code ? code->coreFill : ConcreteFill);
    }
    Annotate(option, shape, box, span, [&] {
        // The codes for bare steel, such as EBC and SPSF, have no method for the concrete, and
        // calling through a null member pointer would be undefined.
        if (code && code->dimensionConcrete)
            (this->*code->dimensionConcrete)(shape, encasementBox);
        if (code)
            (this->*code->dimensionSteel)(shape, steelBox, box);
    });
    return true;
}

void Drawer::Make_Dimention_OutConc_Rect(const Shape& shape, const Box& concrete)
{
    AddSizes({LevelAbout(L"BC", {concrete.CenterX(), concrete.maxY}, shape.dDim2[1], FarAbove)});
    // Width and height are two sizes for a rectangle, while a circle needs one. The rectangle
    // therefore adds BC and leaves HC to the method for the circle.
    Make_Dimention_OutConc_Circ(shape, concrete);
}

void Drawer::Make_Dimention_OutConc_Circ(const Shape& shape, const Box& concrete)
{
    AddSizes({UprightAbout(L"HC", {concrete.maxX, concrete.CenterY()}, shape.dDim2[0], FarRight)});
}

void Drawer::DimensionTube(const Box& steel, const Box& section)
{
    // Each length is that of the steel, but the lines start from the edge of the whole section, so
    // they stay clear of the concrete when the steel is encased.
    AddSizes({
        Level(L"B", {steel.minX, section.minY}, steel.Width(), FarBelow),
        Upright(L"H", {section.minX, steel.minY}, steel.Height(), FarLeft),
    });
}

void Drawer::Make_Dimention_Steel_Box(const Shape& shape, const Box& steel, const Box& section)
{
    const double web = shape.dDim[2], topFlange = shape.dDim[3];
    // The distance is measured between the middles of the webs. Without a value of its own it puts
    // the webs flush with the flange ends: a width of 400 and webs of 10 give 390, so they stand
    // 195 to each side of the centre.
    const double webDistance = SizeOr(shape.dDim[4], shape.dDim[1] - web);
    const double bottomFlange = SizeOr(shape.dDim[5], topFlange);
    DimensionTube(steel, section);
    AddSizes({
        LevelAbout(L"tw", {steel.CenterX() - webDistance / 2, section.minY}, web, NearBelow),
        LevelAbout(L"tw", {steel.CenterX() + webDistance / 2, section.minY}, web, NearBelow),
        Upright(L"tf1", {section.maxX, steel.maxY - topFlange}, topFlange, NearRight),
        Upright(L"tf2", {section.maxX, steel.minY}, bottomFlange, NearRight),
    });
}

void Drawer::Make_Dimention_Steel_BStf(const Shape& shape, const Box& steel, const Box& section)
{
    const double flange = shape.dDim[2], web = shape.dDim[3];
    // The flange stiffeners take the first count and dDim 4 to 6, the web stiffeners the second
    // count and dDim 7 to 9.
    const Stiffeners onFlange{shape.nParam[0], shape.dDim[4], shape.dDim[5], shape.dDim[6]};
    const Stiffeners onWeb{shape.nParam[1], shape.dDim[7], shape.dDim[8], shape.dDim[9]};
    // These are the free ends of the stiffeners, pointing into the box. A right edge at 300, a web
    // of 12 and a height of 100 put the tips of the right web at x = 188.
    const double rightTips = steel.maxX - web - onWeb.height, bottomTips = steel.minY + flange + onFlange.height;
    const double x = steel.CenterX(), y = steel.CenterY();

    DimensionTube(steel, section);
    // The closing condition of an entry drops the size when the stiffeners it measures don't exist
    // or have no spacing to show.
    AddSizes({
        Level(L"tw", {steel.minX, section.minY}, web, NearBelow),
        Level(L"Hr2", {rightTips, section.minY}, onWeb.height, NearBelow, onWeb.Exist()),
        Level(L"S1", {x - onFlange.FirstOffset(), section.minY}, onFlange.spacing, NearBelow, onFlange.HaveSpacing()),
        Upright(L"tf", {section.maxX, steel.minY}, flange, NearRight),
        Upright(L"Hr1", {section.maxX, steel.maxY - flange - onFlange.height}, onFlange.height, NearRight,
                onFlange.Exist()),
        Upright(L"S2", {section.maxX, y - onWeb.FirstOffset()}, onWeb.spacing, NearRight, onWeb.HaveSpacing()),
        LevelAbout(L"tr1", {x - onFlange.DimensionedOffset(), bottomTips}, onFlange.thickness, CloseAbove,
                   onFlange.Exist()),
        Upright(L"tr2", {rightTips, y + onWeb.DimensionedOffset() - onWeb.thickness / 2}, onWeb.thickness, CloseLeft,
                onWeb.Exist()),
    });
}

void Drawer::Make_Dimention_Steel_Pipe(const Shape& shape, const Box& steel, const Box& section)
{
    const double diameter = shape.dDim[0], wall = shape.dDim[1];
    AddSizes({
        Level(L"D", {steel.minX, section.minY}, diameter, NearBelow),
        Upright(L"tw", {section.minX, steel.maxY - wall}, wall, NearLeft),
    });
}

void Drawer::Make_Dimention_Steel_PStf(const Shape& shape, const Box& steel, const Box& section)
{
    const double diameter = shape.dDim[0], wall = shape.dDim[1], ribHeight = shape.dDim[2];
    // Both a count and a height are needed; without either, Hr is left out.
    const bool hasRibs = shape.nParam[0] >= 1 && ribHeight > 0;
    // Wall and rib share the left side, so the wall is measured at the bottom and the rib at the
    // top. The rib begins inside the wall: a top at 500, a wall of 12 and a height of 80 give 408
    // to 488.
    AddSizes({
        Level(L"D", {steel.minX, section.minY}, diameter, NearBelow),
        Upright(L"tw", {section.minX, steel.minY}, wall, NearLeft),
        Upright(L"Hr", {section.minX, steel.maxY - wall - ribHeight}, ribHeight, NearLeft, hasRibs),
    });
}

void Drawer::Make_Dimention_Steel_HBeam(const Shape& shape, const Box& steel, const Box& section)
{
    const double depth = shape.dDim[0], topWidth = shape.dDim[1], web = shape.dDim[2], topFlange = shape.dDim[3];
    const double bottomWidth = SizeOr(shape.dDim[4], topWidth), bottomFlange = SizeOr(shape.dDim[5], topFlange);
    // An exact comparison is enough, since a missing bottom width has just been replaced by the
    // top one. Equal flanges get a single B below; unequal ones get B1 above and B2 below.
    const bool unequal = topWidth != bottomWidth;
    const T_ZYR_POINT below{steel.CenterX(), section.minY};
    AddSizes({
        LevelAbout(L"B1", {steel.CenterX(), section.maxY}, topWidth, NearAbove, unequal),
        LevelAbout(unequal ? L"B2" : L"B", below, bottomWidth, FarBelow),
        Upright(L"H", {section.minX, steel.minY}, depth, FarLeft),
        Upright(L"tf1", {section.maxX, steel.maxY - topFlange}, topFlange, NearRight),
        Upright(L"tf2", {section.maxX, steel.minY}, bottomFlange, NearRight),
        LevelAbout(L"tw", below, web, NearBelow),
    });
}

void Drawer::Make_Dimention_Steel_HT(const Shape& shape, const Box& steel, const Box& section)
{
    // The tee sticks out to the left, so the centre of the steel box isn't that of the beam. It is
    // found from the right edge: 300 with a width of 200 gives x = 200.
    DimensionBeamAndTee(shape, {steel.maxX - shape.dDim[1] / 2, steel.CenterY()}, section);
}

void Drawer::Make_Dimention_Steel_H2T(const Shape& shape, const Box& steel, const Box& section)
{
    // With a tee on both sides the beam stands in the middle of the steel box.
    DimensionBeamAndTee(shape, {steel.CenterX(), steel.CenterY()}, section);
}

void Drawer::DimensionBeamAndTee(const Shape& shape, const T_ZYR_POINT& centre, const Box& section)
{
    const double depth = shape.dDim[0], width = shape.dDim[1], web = shape.dDim[2], flange = shape.dDim[3];
    const double teeDepth = shape.dDim[4], teeWidth = shape.dDim[5], stem = shape.dDim[6], teeFlange = shape.dDim[7];
    const double webHeight = depth - 2 * flange, webFace = centre.x - web / 2;
    // The tee is measured from the near face of the beam's web, so teeDepth doesn't include half
    // of that web.
    const T_ZYR_POINT beside{section.minX, centre.y}, belowTee{webFace - teeDepth, section.minY};
    // The two OnPoints sizes sit on the steel itself. tw is taken a third of the web height below
    // the centre, where the stem of the tee, which meets the web at the centre, isn't in the way.
    // With a depth of 600 and flanges of 20 that is about 187 below.
    AddSizes({
        LevelAbout(L"B", {centre.x, section.maxY}, width, NearAbove),
        UprightAbout(L"H", beside, depth, FarLeft),
        Upright(L"tf", {section.minX, centre.y + webHeight / 2}, flange, NearLeft),
        Level(L"tw", {webFace, centre.y - webHeight / 3}, web, OnPoints),
        Level(L"H'", belowTee, teeDepth, FarBelow),
        UprightAbout(L"B'", beside, teeWidth, NearLeft),
        UprightAbout(L"tw'", {webFace - (teeDepth - teeFlange) / 3, centre.y}, stem, OnPoints),
        Level(L"tf'", belowTee, teeFlange, NearBelow),
    });
}
