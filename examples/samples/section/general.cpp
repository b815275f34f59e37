// General sections of every kind, drawn through the section drawer's one entry point. Lengths are millimetres.

#include "base/zyrbase_tool.h"
#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_psc.h"

#include <algorithm>
#include <cctype>

namespace zyr::samples {
namespace {

// The numbers go unchanged into nSectKind, so they must stay as they are. An unscoped enumeration
// converts to int without a cast, which the designated initialisers rely on.
enum Kind { Regular = 1, SteelReinforced = 2, Combined = 4, Composite = 9, Prestressed = 11, SteelGirder = 17 };
// Values for nDimStyle, which takes them as plain integers.
enum DimensionStyle { DottedCentredFigures = 1, DottedFigures = 11, ArrowedFigures = 12, DottedSymbols = 13 };
// A value for nDimLayout, used by the two steel girders.
constexpr int kOverallLayout = 2;

using Sizes = std::initializer_list<double>;

/// The reference point is the middle of the section's box.
ZYR_GSEC_SHAPE_D Centred(ZYR_GSEC_SHAPE_D shape)
{
    // The tool writes the extents into the box in the order maxX, minX, maxY, minY, and the
    // reference point is then the middle of the box, not the centroid. The shape is a copy, so the
    // caller's own stays unchanged. Sizes and polygons must be in place before this call, or the
    // box is measured without them.
    ZYR_GSEC_BOX box;
    CZyrBase_Tool::Get_SectionBoundary(shape, box.maxX, box.minX, box.maxY, box.minY);
    shape.dRefX = box.CenterX();
    shape.dRefY = box.CenterY();
    return shape;
}

ZYR_GSEC_SHAPE_D BySizes(Kind kind, const wchar_t* code, Sizes main, Sizes second = {}, int count1 = 0, int count2 = 0)
{
    // The material type is 2 whatever the kind. The counts go into the first two parameters.
    ZYR_GSEC_SHAPE_D shape{.nSectKind = kind, .nMatlType = 2, .strShape = code, .nParam = {count1, count2}};
    // The copy does not check the length of the target, so a list must not hold more values than
    // dDim has room for; the longest here has twelve. Elements past the end of the list keep their
    // initial values.
    std::ranges::copy(main, shape.dDim);
    std::ranges::copy(second, shape.dDim2);
    return Centred(shape);
}

/// An outline from its right half, bottom to top.
ZYR_GSEC_POLYGON Symmetric(const CArray<ZYR_GSEC_VERTEX>& half)
{
    // The mirrored points are added in reverse, so the outline goes up the right side and down the
    // left without crossing itself. From (1000, -500) and (1000, 500) come (-1000, 500) and
    // (-1000, -500), a rectangle 2000 by 1000. A point with x = 0 would appear twice. An empty
    // half has an upper bound of -1, so the loop is skipped and the outline stays empty.
    ZYR_GSEC_POLYGON outline{half};
    for (int i = half.GetUpperBound(); i >= 0; --i)
        outline.arVertex.Add({-half[i].x, half[i].y});
    return outline;
}

ZYR_GSEC_SHAPE_D BulbTeeUnderSlab()
{
    // The girder comes from its polygon, so the main sizes are empty and only the second sizes are
    // given. BySizes has already set a reference point, but without the outline, so it is worked
    // out again at the end.
    ZYR_GSEC_SHAPE_D shape = BySizes(Composite, L"CPCI", {}, {2400, 240, 0});
    shape.arOutPoly = {Symmetric({{330, 0}, {330, 200}, {100, 450}, {100, 1500}, {350, 1640}, {350, 1800}})};
    return Centred(shape);
}

ZYR_GSEC_SHAPE_D ConcreteBox(Kind kind, const wchar_t* code, Sizes slab = {})
{
    // Serves both the composite girder, which passes slab sizes, and the prestressed one, which
    // passes none. Both polygons count from the bottom middle of the box, so x runs from -2800 to
    // 2800 and y from 0 to 2200, and the reference point is found again once they are set.
    ZYR_GSEC_SHAPE_D shape = BySizes(kind, code, {}, slab);
    shape.arOutPoly = {Symmetric({{1300, 0}, {1650, 1750}, {2800, 1950}, {2800, 2200}})};
    shape.arInPoly = {Symmetric({{800, 250}, {1030, 420}, {1270, 1700}, {800, 1930}})};
    return Centred(shape);
}

ZYRDRAW_SECT_OPTION OptionOf(const Canvas& canvas)
{
    // The colours listed fill the first three entries.
    ZYRDRAW_SECT_OPTION option{.rcCanvas = canvas.rect,
                               .nOutputType = canvas.metafile ? 1 : 0,
                               .nDimStyle = DottedFigures,
                               .nTextHeight = 16,
                               .nLineWidth = 1,
                               .nChkPointSize = 8,
                               .dCanvasRatio = 0.85,
                               .bDrawShape = true,
                               .bDrawDim = true,
                               .bFillShape = true,
                               .bDrawChkPoint = true,
                               .crColor = {kWhite, RGB(255, 255, 215), RGB(176, 196, 222)}};
    // Set on its own because an initialiser list would need every entry before this one as well.
    option.crColor[12] = RGB(0, 0, 255);
    return option;
}

using Adjust = void (*)(ZYRDRAW_SECT_OPTION&);

// The default for AddByCode, so that General always has a function to call. Adjust is a plain
// function pointer, so a lambda used as one must capture nothing.
void KeepOptions(ZYRDRAW_SECT_OPTION&) {}

/// Draws with the typical options, as `adjust` changes them.
auto General(Adjust adjust)
{
    // The options are built anew for each drawing, so a change made by one sample does not reach
    // another. The adjustment comes last and can override any of the typical values. The result of
    // GDraw_Section is passed back to the caller.
    return [adjust](const Canvas& canvas, const ZYR_GSEC_SHAPE_D& shape) {
        ZYRDRAW_SECT_OPTION option = OptionOf(canvas);
        adjust(option);
        return CZyrDrawBase_SectDraw().GDraw_Section(canvas.dc, option, shape);
    };
}

/// Each sample is named after its shape code.
void AddByCode(const Family& section, const std::string& prefix, std::initializer_list<ZYR_GSEC_SHAPE_D> shapes,
               Adjust adjust = KeepOptions, CSize size = Family::kDefaultSize)
{
    for (const ZYR_GSEC_SHAPE_D& shape : shapes) {
        // The name is the prefix and the code in lower case, so CP_B with the prefix composite_
        // gives composite_cp_b. Two shapes with one code in the same list would get the same name.
        std::string code = ToUtf8(shape.strShape);
        // Letters are taken as unsigned char because std::tolower is undefined for negative
        // values.
        std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
        section.Add(prefix + code, shape, General(adjust), size);
    }
}

void AddBuiltUp(const Family& section)
{
    // An initializer_list only refers to its numbers, which live as long as the variable declared
    // here. These lists can be passed down to BySizes, which copies them, but must not be kept
    // after this function returns.
    const Sizes beam = {400, 200, 8, 13}, column = {450, 200, 9, 14}, channel = {300, 90, 10, 15.5};
    const Sizes upperTee = {200, 200, 8, 13, 120}, lowerTee = {175, 250, 9, 14}, plate = {360, 16},
                cap = {380, 100, 10.5, 16};
    AddByCode(section, "built_up_",
              {BySizes(Combined, L"2H", beam, column), BySizes(Combined, L"HT", {250, 200, 10, 16}, column),
               BySizes(Combined, L"HC1", beam, cap), BySizes(Combined, L"HC2", beam, cap),
               BySizes(Combined, L"1CW1", channel, plate), BySizes(Combined, L"1CW2", channel, plate),
               BySizes(Combined, L"2CW1", channel, plate), BySizes(Combined, L"2CW2", channel, plate),
               BySizes(Combined, L"2T1", upperTee, lowerTee), BySizes(Combined, L"2T2", upperTee, lowerTee),
               BySizes(Combined, L"WOH", {250, 175, 7, 11, 80}, {300, 200, 8, 12}),
               BySizes(Combined, L"H2T", {500, 200, 10, 16}, {250, 200, 9, 14}),
               BySizes(Combined, L"4L", {150, 100, 12, 12}, {16}),
               BySizes(Combined, L"HP", {400, 400, 13, 21}, {340, 16})});
    // Added by itself because AddByCode would name it built_up_hc1, a name already taken by the
    // same code above.
    section.Add("built_up_symbols", BySizes(Combined, L"HC1", beam, channel),
                General([](ZYRDRAW_SECT_OPTION& option) { option.nDimStyle = DottedSymbols; }));
}

void AddGirders(const Family& section)
{
    // The same box sizes and the same counts, 3 and 2, serve the composite box and the bare steel
    // box; the slab applies to the composite one only.
    const Sizes box = {1800, 16, 2200, 150, 28, 1800, 120, 22, 200, 180, 20, 18}, slab = {3200, 250, 200};
    const Sizes plates = {1400, 14, 400, 25, 600, 36};
    // The style and the canvas size hold for the whole list, so a girder that needs other options
    // has to be added separately, as those below are.
    AddByCode(section, "composite_",
              {BySizes(Composite, L"CP_B", box, slab, 3, 2), BySizes(Composite, L"CP_I", plates, {2000, 240, 120}),
               BulbTeeUnderSlab(), BySizes(Composite, L"CPCT", {1200, 1000, 220, 180}, {1800, 200, 0}),
               BySizes(Composite, L"CP_T", {900, 800, 300, 150}, {1600, 180, 80}),
               ConcreteBox(Composite, L"CPPC", {6400, 300, 0}),
               BySizes(Composite, L"CP_G", {1000, 500, 180, 150, 600, 200}, {1500, 200, 0})},
              [](ZYRDRAW_SECT_OPTION& option) { option.nDimStyle = DottedCentredFigures; }, {1200, 900});

    const auto overall = General([](ZYRDRAW_SECT_OPTION& option) {
        option.nDimLayout = kOverallLayout;
        option.nAxisMode = 1;
    });
    section.Add("girder_steel_box", BySizes(SteelGirder, L"STLB", box, {}, 3, 2), overall);
    section.Add("girder_steel_plates", BySizes(SteelGirder, L"STLI", plates), overall);

    ZYR_GSEC_SHAPE_D bridge = ConcreteBox(Prestressed, L"PSC");
    // Points count from the reference point, which is the middle of the box: the top corner at
    // (2800, 2200) becomes (2800, 1100) and the bottom corner at (1300, 0) becomes (1300, -1100).
    // A change to the outline in ConcreteBox must be followed here.
    bridge.arChkPoint = {{-2800, 1100}, {2800, 1100}, {1300, -1100}, {-1300, -1100}};
    section.Add("girder_prestressed", bridge, General([](ZYRDRAW_SECT_OPTION& option) {
                    option.nAxisMode = 2;
                    option.nDimStyle = ArrowedFigures;
                    option.nDimUnit = 2;
                    option.strLabel = L"G1";
                    option.nLabelAnchor = TextAnchor::RightTop;
                }));
    // Takes no shape. This drawer gets the options with the call, so the axis mode has to be set
    // in them beforehand.
    section.Add("girder_axes_alone", [](const Canvas& canvas) {
        ZYRDRAW_SECT_OPTION option = OptionOf(canvas);
        option.nAxisMode = 1;
        CZyrDrawBase_SectDraw_PSC().Draw_AxisYZOnly(canvas.dc, option);
    });
}

void AddSteelReinforced(const Family& section)
{
    // Fixes the kind, and lets shapes without concrete sizes leave them out. Since counts follow
    // the concrete, the stiffened sections pass an empty list to reach them.
    const auto shape = [](const wchar_t* code, Sizes steel, Sizes concrete = {}, int count1 = 0, int count2 = 0) {
        return BySizes(SteelReinforced, code, steel, concrete, count1, count2);
    };
    const Sizes box = {500, 400, 16, 22}, pipe = {508, 16}, cross = {600, 200, 11, 17, 250, 200, 10, 16};
    const Sizes rectangle = {800, 700}, round = {900};
    AddByCode(section, "src_",
              {shape(L"RBO", box, rectangle), shape(L"RBC", {500, 400, 16, 22, 320, 28}, rectangle),
               shape(L"RPO", pipe, rectangle), shape(L"RPC", pipe, rectangle),
               shape(L"RHB", {550, 250, 12, 20, 400, 28}, rectangle), shape(L"RHT", cross, {900, 700}),
               shape(L"RH2T", cross, {900, 850}), shape(L"CBO", box, round), shape(L"CBC", box, round),
               shape(L"CPO", pipe, round), shape(L"CPC", pipe, round), shape(L"CHB", {400, 400, 13, 21}, round),
               shape(L"EBC", box), shape(L"EPC", pipe),
               shape(L"SBSF", {1200, 1600, 28, 22, 380, 180, 20, 290, 160, 16}, {}, 3, 3),
               shape(L"SPSF", {1200, 25, 150, 18}, {}, 8)});
    section.Add("src_fixed_size", shape(L"RHB", {400, 200, 8, 13}, {600, 400}),
                General([](ZYRDRAW_SECT_OPTION& option) {
                    option.bFixedSize = true;
                    // The fixed box of 1000 each way is larger than the 600 by 400 concrete.
                    option.dFixedHeight = option.dFixedWidth = 1000;
                    option.nAxisMode = 1;
                }));
}

/// A pier by its own polygons, which count from the reference point.
ZYR_GSEC_SHAPE_D HollowPier()
{
    // Each half gives twice its points, so the outline has eight corners, cut by 300 at each, and
    // the void has four. The outline spans -1500 to 1500 and -900 to 900, so the middle of its box
    // is the origin and the reference point agrees with the polygons.
    return Centred({.nSectKind = Regular,
                    .strShape = L"GEN",
                    .arOutPoly = {Symmetric({{1200, -900}, {1500, -600}, {1500, 600}, {1200, 900}})},
                    .arInPoly = {Symmetric({{1000, -500}, {1000, 500}})}});
}

const Family kGeneral("section", [](const Family& section) {
    AddBuiltUp(section);
    AddGirders(section);
    AddSteelReinforced(section);
    section.Add("general_regular_outlined", BySizes(Regular, L"H", {400, 200, 8, 13}),
                General([](ZYRDRAW_SECT_OPTION& option) { option.bFillShape = false; }));
    // The fixed box of 3600 by 2400 leaves 300 on each side of the pier, which is 3000 by 1800.
    section.Add("general_polygons_fixed_size", HollowPier(), General([](ZYRDRAW_SECT_OPTION& option) {
                    option.bFixedSize = true;
                    option.dFixedHeight = 2400;
                    option.dFixedWidth = 3600;
                    option.nAxisMode = 1;
                }));
});

} // namespace
} // namespace zyr::samples
