// The outlines of the general sections. docs/section-shapes.md lists their codes and sizes.
#include "base/detail/general_shapes.h"

#include "base/detail/regular_shapes.h"

#include <algorithm>

namespace zyr::outline {
namespace {

using MaybeSection = std::optional<Section>;

// Builds a section's outlines from its record: GeneralSection picks a builder by family, and the
// builder combines regular shapes, plates or the record's own polygons. An empty optional means
// that the code is unknown or the sizes can't make a shape, and one missing member empties the
// whole section. Builders place parts relative to each other wherever that is easiest; only at the
// end are main and second moved together to the requested corner. Codes with many variants sit in
// tables that FindRow searches, giving null for a code that isn't listed.
template <class Row, std::size_t Count>
const Row* FindRow(const Row (&table)[Count], std::wstring_view code)
{
    const Row* row = std::ranges::find(table, code, &Row::code);
    return row != std::end(table) ? row : nullptr;
}

MaybeSection Alone(MaybeFigure figure)
{
    if (!figure)
        return {};
    return Section{.main = std::move(*figure)};
}

MaybeFigure RegularOf(std::wstring_view code, const ZYR_GSEC_SHAPE_D& shape, bool flip = false)
{
    return RegularShape(code, {shape.dDim, flip, shape.nParam[0], shape.nParam[1]});
}

MaybeFigure Plate(double height, double width)
{
    if (!Positive(height, width))
        return {};
    return Solid(Rectangle(0, 0, width, height));
}

MaybeSection OwnPolygons(const ZYR_GSEC_SHAPE_D& shape)
{
    // all_of also holds for an empty list, so a record without outlines gives nothing, just like
    // one whose outlines have no vertices.
    if (std::ranges::all_of(shape.arOutPoly, &Path::IsEmpty, &ZYR_GSEC_POLYGON::arVertex))
        return {};
    return Section{.main = {shape.arOutPoly, shape.arInPoly}, .lines = shape.arLine};
}

// ---- Combined steel sections

/// A lying member has its depth along x; that turns a channel's flanges upward.
enum class Pose { Upright, UpsideDown, Lying, LyingUpsideDown };

/// One member of a section whose members stand one above the other.
struct Layer {
    MaybeFigure member;
    Pose pose = Pose::Upright;
    double level = 0.0; ///< of its lowest point
};

// Adds the layers in the order given, on which PlateBetweenChannels relies. Turning comes before
// mirroring: a channel turned left has its flanges up, and the mirror then makes them hang down.
MaybeFigure Stack(std::initializer_list<Layer> layers)
{
    Figure stack;
    for (auto [member, pose, level] : layers) {
        if (!member)
            return {};
        if (pose == Pose::Lying || pose == Pose::LyingUpsideDown)
            member->TurnLeft();
        if (pose == Pose::UpsideDown || pose == Pose::LyingUpsideDown)
            member->MirrorUpDown();
        stack.Add(member->StandOn(level));
    }
    return stack;
}

enum Slot { Depth, Width, Web, Flange, Gap };

MaybeFigure OnLyingH(std::wstring_view code, Slots p, Slots q)
{
    // The lying H has its web level at half its flange width, and the upper member stands on that
    // web's top face. A width of 200 and a web of 8 give 104.
    return Stack({{Member(L"H", q), Pose::Lying}, {Member(code, p), Pose::Upright, (q[Width] + q[Web]) / 2}});
}

MaybeFigure CappedH(Slots p, Slots q, Pose capPose)
{
    // When the flanges hang down, the web rests on the H and the tips lie lower. For an H 300 deep
    // and a channel 80 wide with a web of 8, the tips are at 228 and the web fills 300 to 308.
    const double capLevel = capPose == Pose::Lying ? p[Depth] : p[Depth] + q[Web] - q[Width];
    return Stack({{Member(L"H", p)}, {Member(L"C", q), capPose, capLevel}});
}

MaybeFigure PlateUnderChannel(Slots channel, Slots plate, Pose pose)
{
    // With hanging flanges the level may be negative: a plate of 10 and a channel 80 wide with a
    // web of 8 give -62, which puts the web's lower face at 10, on the plate.
    const double level = pose == Pose::Lying ? plate[Depth] : plate[Depth] + channel[Web] - channel[Width];
    return Stack({{Plate(plate[Depth], plate[Width])}, {Member(L"C", channel), pose, level}});
}

MaybeFigure PlateBetweenChannels(Slots channel, Slots plate, Pose topPose)
{
    MaybeFigure section = PlateUnderChannel(channel, plate, topPose);
    if (!section)
        return {};
    // The channel is the last outline because the stack added it after the plate. Mirrored and
    // moved up by the plate's depth of, say, 10, a web from 10 to 18 returns as one from -8 to 0.
    Figure bottom = {.outer = {section->outer.GetLast()}};
    return section->Add(bottom.MirrorUpDown().Move(0, plate[Depth]));
}

MaybeFigure OneAboveTheOther(std::wstring_view code, Slots p, Slots q, Pose topPose)
{
    if (!(p[Gap] >= 0.0))
        return {};
    // The lower member takes the opposite pose, so two tees face each other either stem to stem or
    // flange to flange.
    const Pose bottomPose = topPose == Pose::Upright ? Pose::UpsideDown : Pose::Upright;
    return Stack({{Member(code, q), bottomPose}, {Member(code, p), topPose, q[Depth] + p[Gap]}});
}

enum class TeeSides { Left, Both };

MaybeFigure HWithTees(MaybeFigure h, double web, MaybeFigure tee, TeeSides sides)
{
    if (!h || !tee)
        return {};
    // Turned left, the tee has its flange outside and its stem pointing at the web. A tee 150 deep
    // beside a web of 10 is centred at -80 and reaches from -155 to -5, the web's face.
    tee->TurnLeft().Centre();
    h->Centre().Add(tee->Move(-(tee->Box().Width() + web) / 2, 0));
    return sides == TeeSides::Both ? h->Add(tee->MirrorLeftRight()) : h;
}

MaybeFigure FourAngles(Slots angle, Slots gap)
{
    MaybeFigure cross = Member(L"L", angle);
    if (!cross || !(gap[0] >= 0.0))
        return {};
    // Member gives the angle with its flange on top, so it is mirrored to bring its heel to the
    // lower left, half a gap from both axes. Each mirrored copy below then doubles what is there,
    // from one angle to two to four.
    cross->MirrorUpDown().PlaceCorner(gap[0] / 2, gap[0] / 2);
    cross->Add(Figure(*cross).MirrorLeftRight());
    return cross->Add(Figure(*cross).MirrorUpDown());
}

MaybeFigure HWithPlates(Slots p, Slots plates)
{
    const double distance = plates[0], thickness = plates[1];
    // The plates fill the clear height between the flanges: a depth of 300 with flanges of 12
    // leaves 276. The distance runs between the plates' centre lines.
    MaybeFigure h = Member(L"H", p), plate = Plate(p[Depth] - 2 * p[Flange], thickness);
    if (!h || !plate || !(distance > 0.0))
        return {};
    h->Centre().Add(plate->Centre().Move(-distance / 2, 0));
    return h->Add(plate->MirrorLeftRight());
}

struct CombinedShape {
    std::wstring_view code;
    MaybeFigure (*build)(Slots p, Slots q);
};

constexpr CombinedShape kCombinedShapes[] = {
    {L"2H", [](Slots p, Slots q) { return OnLyingH(L"H", p, q); }},
    {L"HT", [](Slots p, Slots q) { return OnLyingH(L"T", p, q); }},
    {L"HC1", [](Slots p, Slots q) { return CappedH(p, q, Pose::LyingUpsideDown); }},
    {L"HC2", [](Slots p, Slots q) { return CappedH(p, q, Pose::Lying); }},
    {L"1CW1", [](Slots p, Slots q) { return PlateUnderChannel(p, q, Pose::LyingUpsideDown); }},
    {L"1CW2", [](Slots p, Slots q) { return PlateUnderChannel(p, q, Pose::Lying); }},
    {L"2CW1", [](Slots p, Slots q) { return PlateBetweenChannels(p, q, Pose::Lying); }},
    {L"2CW2", [](Slots p, Slots q) { return PlateBetweenChannels(p, q, Pose::LyingUpsideDown); }},
    {L"2T1", [](Slots p, Slots q) { return OneAboveTheOther(L"T", p, q, Pose::Upright); }},
    {L"2T2", [](Slots p, Slots q) { return OneAboveTheOther(L"T", p, q, Pose::UpsideDown); }},
    {L"WOH", [](Slots p, Slots q) { return OneAboveTheOther(L"H", p, q, Pose::Upright); }},
    {L"H2T", [](Slots p, Slots q) { return HWithTees(Member(L"H", p), p[Web], Member(L"T", q), TeeSides::Both); }},
    {L"4L", FourAngles},
    {L"HP", HWithPlates},
};

MaybeSection Combined(const ZYR_GSEC_SHAPE_D& shape)
{
    const CombinedShape* combined = FindRow(kCombinedShapes, shape.strShape.View());
    return combined ? Alone(combined->build(Slots(shape.dDim), Slots(shape.dDim2))) : std::nullopt;
}

// ---- Steel and composite girders

MaybeFigure PlateGirder(Slots size)
{
    // The record gives the web's height, whereas the H wants the whole depth: 1000 with flanges of
    // 20 and 30 becomes 1050.
    const double webHeight = size[0], web = size[1], topWidth = size[2], topFlange = size[3];
    const double bottomWidth = size.Or(4, topWidth), bottomFlange = size.Or(5, topFlange);
    const double sizes[] = {bottomFlange + webHeight + topFlange, topWidth, web, topFlange, bottomWidth, bottomFlange};
    return RegularShape(L"H", {sizes});
}

/// The top or bottom flange of a box girder; the widths are measured from the centre line.
struct BoxFlange {
    // The outstand counts from the web's inner face and is raised to at least the web's thickness,
    // so the flange can't end short of the web. Ribs divide the clear width evenly: three on 1000
    // stand 250 apart.
    BoxFlange(double clearWidth, double outstand, double web, int ribCount, double ribHeight, double ribThickness)
        : inside(clearWidth / 2), outside(inside + web),
          tip(inside + std::max(outstand, web)), ribs{ribCount, clearWidth / (ribCount + 1.0), ribHeight, ribThickness}
    {
    }

    bool IsPossible() const { return inside > 0.0 && ribs.FitOn(2 * inside); }

    double inside, outside, tip;
    Ribs ribs;
};

MaybeFigure BoxGirder(const ZYR_GSEC_SHAPE_D& shape)
{
    const Slots size = shape.dDim;
    const double webHeight = size[0], web = size[1], topFlange = size[4], bottomFlange = size[7];
    const BoxFlange top(size[2], size[3], web, shape.nParam[0], size[8], size[10]);
    const BoxFlange bottom(size[5], size[6], web, shape.nParam[1], size[9], size[11]);
    if (!(Positive(web, topFlange, bottomFlange, webHeight - top.ribs.Reach() - bottom.ribs.Reach()) &&
          top.IsPossible() && bottom.IsPossible()))
        return {};

    const double floor = bottomFlange, ceiling = floor + webHeight;
    // The cell is one path walked counterclockwise, so each flange's ribs must be appended between
    // that flange's two corners, with 0 and 180 as the directions of travel.
    Path cell = {{-bottom.inside, floor}};
    AppendRibs(cell, {0, floor}, 0, bottom.ribs);
    cell.Append({{bottom.inside, floor}, {top.inside, ceiling}});
    AppendRibs(cell, {0, ceiling}, 180, top.ribs);
    cell.Add({-top.inside, ceiling});
    return Hollow(Symmetric({{bottom.tip, 0},
                             {bottom.tip, floor},
                             {bottom.outside, floor},
                             {top.outside, ceiling},
                             {top.tip, ceiling},
                             {top.tip, ceiling + topFlange}}),
                  cell);
}

MaybeSection SteelGirder(const ZYR_GSEC_SHAPE_D& shape)
{
    if (shape.strShape == L"STLI")
        return Alone(PlateGirder(shape.dDim));
    return shape.strShape == L"STLB" ? Alone(BoxGirder(shape)) : std::nullopt;
}

MaybeSection CompositeGirder(const ZYR_GSEC_SHAPE_D& shape)
{
    const CString& code = shape.strShape;
    if (code == L"CP_I")
        return Alone(PlateGirder(shape.dDim));
    if (code == L"CP_B")
        return Alone(BoxGirder(shape));

    const bool isTee = code == L"CPCT" || code == L"CP_T";
    if (!isTee && code != L"CPCI" && code != L"CPPC" && code != L"CP_G")
        return {};
    // For these codes, polygons in the record take precedence over its sizes.
    return shape.arOutPoly.IsEmpty() ? Alone(RegularOf(isTee ? L"T" : L"H", shape)) : OwnPolygons(shape);
}

MaybeSection Composite(const ZYR_GSEC_SHAPE_D& shape)
{
    const double slabWidth = shape.dDim2[0], slabThickness = shape.dDim2[1], haunch = shape.dDim2[2];
    MaybeSection section = CompositeGirder(shape);
    // A slab with zero width or thickness means a girder alone, while a negative size or haunch is
    // refused below.
    if (!section || slabWidth == 0.0 || slabThickness == 0.0)
        return section;

    MaybeFigure slab = Plate(slabThickness, slabWidth);
    if (!slab || !(haunch >= 0.0))
        return {};
    // Standing the girder on 0 makes its top equal to its height, so a girder of 1050 with a
    // haunch of 50 carries the slab at 1100.
    section->second = slab->StandOn(section->main.StandOn(0).Box().maxY + haunch);
    return section;
}

// ---- Steel-reinforced concrete

enum class Encasement { None, Rectangular, Round };

struct ReinforcedShape {
    std::wstring_view code;
    Encasement encasement;
    std::wstring_view steel; ///< a regular code, or "HT" or "H2T"
    bool filledTube = false;
};

constexpr ReinforcedShape kReinforcedShapes[] = {
    {L"RBO", Encasement::Rectangular, L"B"},    {L"RBC", Encasement::Rectangular, L"B", true},
    {L"RPO", Encasement::Rectangular, L"P"},    {L"RPC", Encasement::Rectangular, L"P", true},
    {L"RHB", Encasement::Rectangular, L"H"},    {L"RHT", Encasement::Rectangular, L"HT"},
    {L"RH2T", Encasement::Rectangular, L"H2T"}, {L"CHB", Encasement::Round, L"H"},
    {L"CBO", Encasement::Round, L"B"},          {L"CBC", Encasement::Round, L"B", true},
    {L"CPO", Encasement::Round, L"P"},          {L"CPC", Encasement::Round, L"P", true},
    {L"EBC", Encasement::None, L"B", true},     {L"EPC", Encasement::None, L"P", true},
    {L"SBSF", Encasement::None, L"BSTF", true}, {L"SPSF", Encasement::None, L"PSTF", true},
};

MaybeFigure ReinforcingSteel(std::wstring_view code, const ZYR_GSEC_SHAPE_D& shape)
{
    if (code != L"HT" && code != L"H2T")
        return RegularOf(code, shape);
    // dDim holds both members here: the H in slots 0 to 3 and the tee from slot 4.
    constexpr std::size_t kFirstTeeSlot = 4;
    return HWithTees(Member(L"H", shape.dDim), shape.dDim[Web], Member(L"T", shape.dDim, kFirstTeeSlot),
                     code == L"HT" ? TeeSides::Left : TeeSides::Both);
}

MaybeSection SteelReinforced(const ZYR_GSEC_SHAPE_D& shape)
{
    const ReinforcedShape* row = FindRow(kReinforcedShapes, shape.strShape.View());
    MaybeSection section = row ? Alone(ReinforcingSteel(row->steel, shape)) : std::nullopt;
    if (!section || row->encasement == Encasement::None)
        return section;

    MaybeFigure concrete = row->encasement == Encasement::Round ? RegularShape(L"SR", {shape.dDim2})
                                                                : Plate(shape.dDim2[0], shape.dDim2[1]);
    const ZYR_GSEC_BOX steel = section->main.Centre().Box();
    if (!concrete || !Fits(steel.Width(), concrete->Box().Width()) || !Fits(steel.Height(), concrete->Box().Height()))
        return {};
    // The steel's outer outlines become the holes of the concrete, so the steel's area isn't
    // counted as concrete as well.
    section->second = {concrete->Centre().outer, section->main.outer};
    return section;
}

// The flip reaches the regular shapes only; the other families ignore it.
MaybeSection Build(const ZYR_GSEC_SHAPE_D& shape, SectionFamily family, bool flip)
{
    switch (family) {
    case SectionFamily::Regular:
        return shape.strShape == L"GEN" ? OwnPolygons(shape) : Alone(RegularOf(shape.strShape.View(), shape, flip));
    case SectionFamily::SteelReinforced:
        return SteelReinforced(shape);
    case SectionFamily::Combined:
        return Combined(shape);
    case SectionFamily::Composite:
        return Composite(shape);
    case SectionFamily::Prestressed:
        return OwnPolygons(shape);
    case SectionFamily::SteelGirder:
        return SteelGirder(shape);
    case SectionFamily::Unknown:
        break;
    }
    return {};
}

} // namespace

ZYR_GSEC_BOX Section::Box() const
{
    SectionPolygons all = main.outer;
    all.Append(second.outer);
    return BoxOf(all);
}

MaybeSection GeneralSection(const ZYR_GSEC_SHAPE_D& shape, SectionFamily family, double x, double y, bool flip)
{
    MaybeSection section = Build(shape, family, flip);
    if (!section)
        return {};
    // One box around both parts gives them the same shift, which keeps the slab or encasement in
    // place on the steel. With a slab from -1000 over a girder from -200, the slab starts at x and
    // the girder at x + 800.
    const ZYR_GSEC_BOX box = section->Box();
    for (Figure* part : {&section->main, &section->second}) {
        if (!part->Move(-box.minX, -box.minY).Move(x, y).IsFinite())
            return {};
    }
    return section;
}

bool IsFilledTube(std::wstring_view code)
{
    const ReinforcedShape* row = FindRow(kReinforcedShapes, code);
    return row && row->filledTube;
}

} // namespace zyr::outline
