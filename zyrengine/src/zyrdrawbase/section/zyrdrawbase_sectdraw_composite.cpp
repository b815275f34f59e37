// The section of a composite girder, and the dimension set of each kind of girder.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_composite.h"

#include "base/zyrbase_tool.h"

#include <cmath>

using namespace zyr;

namespace {

using Drawer = CZyrDrawBase_SectDraw_Composite;

/// The share of a web's height below the dimension of its thickness.
constexpr double kWebStation = 0.4;

/// The slab or the girder.
struct Part {
    // ExtentOf takes an empty outer outline of the slab to mean that there is no slab.
    SectionPolygons outer;
    SectionPolygons openings;
    // A girder may consist of these alone, without an outer polygon, so ExtentOf looks at both
    // before it treats the girder as absent.
    CZyrBase_Tool::Lines sectionLines;
    CZyrBase_Tool::VertexLines lines;
    ZYR_GSEC_BOX box;
};

// Joins the two boxes only when both parts exist, because the box of an absent part would
// otherwise distort the extent. Without a slab the girder's box is returned even if the girder is
// empty too. A joined box keeps the slab's x and y.
ZYR_GSEC_BOX ExtentOf(const Part& slab, const Part& girder)
{
    if (slab.outer.IsEmpty())
        return girder.box;
    if (girder.outer.IsEmpty() && girder.sectionLines.IsEmpty())
        return slab.box;
    return {.x = slab.box.x,
            .y = slab.box.y,
            .maxX = std::max(slab.box.maxX, girder.box.maxX),
            .minX = std::min(slab.box.minX, girder.box.minX),
            .maxY = std::max(slab.box.maxY, girder.box.maxY),
            .minY = std::min(slab.box.minY, girder.box.minY)};
}

/// The top or the bottom flange of a box girder.
struct BoxFlange {
    // The outstands are dimensioned beyond this width on both sides, so the whole flange measures
    // clearWidth + 2 * outstand.
    double clearWidth;
    double outstand;
    double thickness;
    double ribHeight;
    double ribThickness;
    int ribCount;

    // The list fills the members in the order of their declaration, so reordering the fields would
    // silently swap sizes. The rib sizes of the two flanges alternate in dDim: heights are at 8
    // and 9, thicknesses at 10 and 11.
    static BoxFlange Top(const ZYR_GSEC_SHAPE_D& shape)
    {
        return {shape.dDim[2], shape.dDim[3], shape.dDim[4], shape.dDim[8], shape.dDim[10], shape.nParam[0]};
    }

    static BoxFlange Bottom(const ZYR_GSEC_SHAPE_D& shape)
    {
        return {shape.dDim[5], shape.dDim[6], shape.dDim[7], shape.dDim[9], shape.dDim[11], shape.nParam[1]};
    }

    // A rib count without a height or a thickness counts as no ribs, which keeps DimensionRibs
    // from adding dimensions of zero length.
    bool HasRibs() const { return ribCount >= 1 && ribHeight > 0 && ribThickness > 0; }
    /// From the centre line to the middle rib, or to the first one on its right.
    double MiddleRibOffset() const { return ribCount % 2 != 0 ? 0 : clearWidth / (ribCount + 1.0) / 2; }
};

} // namespace

struct Drawer::Code {
    std::wstring_view code;
    DrawKey girderFill;
    void (Drawer::*dimension)(const ZYR_GSEC_SHAPE_D&, const Boxes&);
    Room room;
};

// Callers must be ready for null: Make_CompositeSection then fills the girder as concrete, takes a
// default room and adds no dimensions of the girder's kind.
auto Drawer::CodeOf(const ZYR_GSEC_SHAPE_D& shape) -> const Code*
{
    static constexpr Code kCodes[] = {
        {L"CP_B", SteelFill, &Drawer::Make_Dimention_CompoB, {2, 2, 2, 3.5}},
        {L"CP_I", SteelFill, &Drawer::Make_Dimention_CompoI, {2, 2, 1, 3.5}},
        {L"CPCI", ConcreteFill, &Drawer::Make_Dimention_CompoPC, {2, 2, 1, 3.5}},
        {L"CPCT", ConcreteFill, &Drawer::Make_Dimention_CompoPC, {2, 2, 1, 3.5}},
        {L"CPPC", ConcreteFill, &Drawer::Make_Dimention_CompoPC, {2, 2, 1, 3.5}},
        {L"CP_T", ConcreteFill, &Drawer::Make_Dimention_CompoPC, {2, 2, 1, 3.5}},
        {L"CP_G", ConcreteFill, &Drawer::Make_Dimention_CompoG, {2, 2, 1, 1}},
    };
    return FindCode(kCodes, shape);
}

bool Drawer::Draw_Composite(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    return DrawSection(dc, option, [&] { return Make_CompositeSection(option, shape); });
}

void Drawer::Set_EntityFormat()
{
    // The qualified name reaches the base class's version; an unqualified call would recurse
    // without end.
    CZyrDrawBase_SectDraw_Base::Set_EntityFormat();
    SetGirderDimensionFormats();
}

bool Drawer::Make_CompositeSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    Part slab, girder;
    // A failure here returns before anything is added to the drawing.
    if (!CZyrBase_Tool::Get_SectionPolygonData_Composite(
            shape, slab.outer, girder.outer, slab.openings, girder.openings, slab.sectionLines, girder.sectionLines,
            slab.lines, girder.lines, slab.box, girder.box, -shape.dRefX, -shape.dRefY))
        return false;

    const Code* code = CodeOf(shape);
    const Boxes boxes{slab.box, girder.box, ExtentOf(slab, girder)};
    // For CP_G, axes mixes two sources: width and left distance come from the girder, height and
    // bottom distance from the whole section. A girder from x = -400 to 600 gives a width of 1000
    // with 400 to the left of the origin. For other codes axes equals whole.
    const Span whole = Span::Of(shape, boxes.extent);
    // The axes of a general girder, and its place in a fixed box, go by the girder and not by the slab.
    const Span axes =
        shape.strShape == L"CP_G" ? Span{girder.box.Width(), whole.height, -girder.box.minX, whole.fromBottom} : whole;
    if (!FitSection(option, option.bFixedSize ? axes : whole, RoomOf(code, option, {2, 2, 2, 3.5})))
        return false;

    if (option.bDrawShape) {
        // The slab is added before the girder, and the order matters wherever the two overlap.
        AddPart(option, slab.outer, slab.openings, slab.lines, ConcreteFill);
        AddPart(option, girder.outer, girder.openings, girder.lines, code ? code->girderFill : ConcreteFill);
        AddPolygons(option, girder.openings, OpeningFill); // again, to cover the lines that cross them
    }
    Annotate(option, shape, boxes.extent, axes, [&] {
        if (code)
            (this->*code->dimension)(shape, boxes);
    });
    return true;
}

void Drawer::Make_Dimention_CompoB(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes)
{
    const double webHeight = shape.dDim[0], web = shape.dDim[1], middle = boxes.girder.CenterX();
    const BoxFlange top = BoxFlange::Top(shape), bottom = BoxFlange::Bottom(shape);
    // Three dimensions side by side along one flange. With the middle at 0, a clear width of 2000
    // and outstands of 300, they run from -1300 to -1000, from 1000 to 1300, and from -1000 to
    // 1000 between them.
    const auto dimensionWidths = [&](const BoxFlange& flange, const wchar_t* outstand, const wchar_t* clearWidth,
                                     double y, DimensionKey key) {
        const double half = flange.clearWidth / 2;
        AddSizes({
            Level(outstand, {middle - half - flange.outstand, y}, flange.outstand, key),
            Level(outstand, {middle + half, y}, flange.outstand, key),
            LevelAbout(clearWidth, {middle, y}, flange.clearWidth, key),
        });
    };
    // The webs may slope, so the distance from the middle is interpolated between the two clear
    // widths. With 2000 at the bottom and 3000 at the top, 0.4 of the way up gives 2400, so the
    // point lies 1200 to the right.
    const T_ZYR_POINT onRightWeb{middle + std::lerp(bottom.clearWidth, top.clearWidth, kWebStation) / 2,
                                 boxes.extent.minY + bottom.thickness + kWebStation * webHeight};

    // The slab's width moves to the far row because the top flange's widths take the near row at
    // the same level.
    DimensionSlab(shape, boxes, FarAbove);
    DimensionPlateHeights(boxes, top.thickness, webHeight, bottom.thickness);
    dimensionWidths(top, L"Bf1", L"B1", boxes.extent.maxY, NearAbove);
    dimensionWidths(bottom, L"Bf2", L"B2", boxes.extent.minY, NearBelow);
    AddSizes({Level(L"tw", onRightWeb, web, OnPoints)});
    DimensionRibs(shape, boxes);
}

void Drawer::Make_Dimention_CompoI(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes)
{
    const double webHeight = shape.dDim[0], web = shape.dDim[1], topWidth = shape.dDim[2], topFlange = shape.dDim[3];
    // As in the outline, a bottom flange without sizes is like the top one.
    const double bottomWidth = SizeOr(shape.dDim[4], topWidth), bottomFlange = SizeOr(shape.dDim[5], topFlange);
    const double middle = boxes.girder.CenterX();

    DimensionSlab(shape, boxes, FarAbove);
    DimensionPlateHeights(boxes, topFlange, webHeight, bottomFlange);
    // The web is centred on the girder, so its thickness needs no sideways interpolation. With a
    // bottom flange of 30 and a web of 1000, it is dimensioned 430 above the bottom of the extent.
    AddSizes({
        LevelAbout(L"B1", {middle, boxes.extent.maxY}, topWidth, NearAbove),
        LevelAbout(L"B2", {middle, boxes.extent.minY}, bottomWidth, NearBelow),
        LevelAbout(L"tw", {middle, boxes.extent.minY + bottomFlange + kWebStation * webHeight}, web, OnPoints),
    });
}

void Drawer::Make_Dimention_CompoPC(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes)
{
    const auto& [slab, girder, extent] = boxes;
    DimensionSlab(shape, boxes, NearAbove);
    // The height starts at the girder's bottom but stands at the left edge of the extent, in line
    // with the slab's dimensions even when the slab is wider.
    AddSizes({
        Upright(L"H", {extent.minX, girder.minY}, girder.Height(), NearLeft),
        Level(L"B", {girder.minX, extent.minY}, girder.Width(), NearBelow),
    });
}

void Drawer::Make_Dimention_CompoG(const ZYR_GSEC_SHAPE_D&, const Boxes& boxes)
{
    // Uses the overall extent, so slab and girder are measured together and bCompoDim has no
    // effect here.
    AddSizes({WidthOf(boxes.extent, NearBelow), HeightOf(boxes.extent, NearLeft)});
}

void Drawer::DimensionSlab(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes, DimensionKey widthKey)
{
    if (!shape.bCompoDim)
        return;
    const auto& [slab, girder, extent] = boxes;
    // The slab's thickness and the gap below it continue the girder's chain of heights upwards.
    // With the girder's top at 900 and the slab's underside at 950, Hh covers the 50 between them;
    // it is 0 where they touch.
    AddSizes({
        Level(L"Bc", {slab.minX, extent.maxY}, slab.Width(), widthKey),
        Upright(L"tc", {extent.minX, slab.minY}, slab.Height(), NearLeft),
        Upright(L"Hh", {extent.minX, girder.maxY}, slab.minY - girder.maxY, NearLeft),
    });
}

void Drawer::DimensionPlateHeights(const Boxes& boxes, double topFlange, double webHeight, double bottomFlange)
{
    // The chain is built downwards from the girder's top. With the top at 2000, flanges of 20 and
    // 30 and a web of 1500, the pieces start at 1980, 480 and 450. The last one meets the girder's
    // bottom only if the three sizes add up to its height.
    const double left = boxes.extent.minX, webTop = boxes.girder.maxY - topFlange;
    AddSizes({
        Upright(L"tf1", {left, webTop}, topFlange, NearLeft),
        Upright(L"Hw", {left, webTop - webHeight}, webHeight, NearLeft),
        Upright(L"tf2", {left, webTop - webHeight - bottomFlange}, bottomFlange, NearLeft),
    });
}

void Drawer::DimensionRibs(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes)
{
    // Ribs divide the clear width into ribCount + 1 equal spaces. Four ribs on 5000 stand 1000
    // apart, so the first one right of the middle is 500 away; with five, the middle rib lies on
    // the centre line.
    const double right = boxes.extent.maxX, middle = boxes.girder.CenterX();
    if (const BoxFlange top = BoxFlange::Top(shape); top.HasRibs()) {
        // Top ribs hang from the underside of the plate, so their tips are the lowest points and
        // the height is measured upwards from there.
        const double tips = boxes.girder.maxY - top.thickness - top.ribHeight;
        AddSizes({
            Upright(L"Hr1", {right, tips}, top.ribHeight, NearRightFlipped),
            LevelAbout(L"tr1", {middle + top.MiddleRibOffset(), tips}, top.ribThickness, CloseBelowFlipped),
        });
    }
    if (const BoxFlange bottom = BoxFlange::Bottom(shape); bottom.HasRibs()) {
        // Bottom ribs stand on the plate, so the height starts at the roots and the thickness is
        // shown at the tips above.
        const double roots = boxes.girder.minY + bottom.thickness, tips = roots + bottom.ribHeight;
        AddSizes({
            Upright(L"Hr2", {right, roots}, bottom.ribHeight, NearRightFlipped),
            LevelAbout(L"tr2", {middle + bottom.MiddleRibOffset(), tips}, bottom.ribThickness, CloseAbove),
        });
    }
}
