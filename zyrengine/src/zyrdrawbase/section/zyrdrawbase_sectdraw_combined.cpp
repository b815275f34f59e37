// Built-up steel sections of rolled shapes and plates, and the dimension set of each code.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_combined.h"

#include "base/zyrbase_tool.h"

using namespace zyr;

namespace {

using Drawer = CZyrDrawBase_SectDraw_Combined;

} // namespace

// Ties a shape code to its dimension set and to the room kept around the section for those
// dimensions.
struct Drawer::Code {
    std::wstring_view code;
    void (Drawer::*dimension)(const Assembly&);
    Room room;
};

// The table is static, so the pointer handed out outlives the call. Make_CombinedSection tests it
// for null and then falls back to a default room and leaves out the dimension set.
auto Drawer::CodeOf(const ZYR_GSEC_SHAPE_D& shape) -> const Code*
{
    static constexpr Code kCodes[] = {
        {L"2H", &Drawer::Make_Dimention_2H, {2, 3.5, 2, 1}},
        {L"HT", &Drawer::Make_Dimention_HT, {2, 3.5, 2, 1}},
        {L"HC1", &Drawer::Make_Dimention_HC1, {2, 3.5, 2, 1}},
        {L"HC2", &Drawer::Make_Dimention_HC2, {2, 3.5, 2, 1}},
        {L"1CW1", &Drawer::Make_Dimention_1CW1, {2, 3.5, 2, 1}},
        {L"1CW2", &Drawer::Make_Dimention_1CW2, {2, 3.5, 2, 1}},
        {L"2CW1", &Drawer::Make_Dimention_2CW1, {2, 3.5, 2, 1}},
        {L"2CW2", &Drawer::Make_Dimention_2CW2, {2, 3.5, 2, 1}},
        {L"2T1", &Drawer::Make_Dimention_2T1, {2, 2, 2, 2}},
        {L"2T2", &Drawer::Make_Dimention_2T2, {2, 2, 2, 2}},
        {L"WOH", &Drawer::Make_Dimention_WOH, {2, 2, 2, 2}},
        {L"H2T", &Drawer::Make_Dimention_H2T, {3.5, 3.5, 1, 2}},
        {L"4L", &Drawer::Make_Dimention_4L, {3.5, 3.5, 1, 1}},
        {L"HP", &Drawer::Make_Dimention_HP, {3.5, 3.5, 1, 1}},
    };
    return FindCode(kCodes, shape);
}

auto Drawer::Assembly::Of(const ZYR_GSEC_SHAPE_D& shape, const ZYR_GSEC_BOX& box) -> Assembly
{
    // What the second member's fields hold depends on the code. For a plate, depth is its height
    // and width its thickness; for 4L, depth is the gap between the angles; for HP, depth is the
    // distance between the plates.
    Member first, second;
    double gap = 0, unused = 0;
    CZyrBase_Tool::GetCombinedSize(shape.dDim, shape.dDim2, first.depth, first.width, first.web, first.flange, gap,
                                   unused, second.depth, second.width, second.web, second.flange, unused, unused);
    return {box, first, second, gap};
}

// The family is tested inside the callback, so DrawSection runs for other shapes too and receives
// false from it.
bool Drawer::Draw_Combined(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    const bool isCombined = SectionFamilyOf(shape.nSectKind) == SectionFamily::Combined;
    return DrawSection(dc, option, [&] { return isCombined && Make_CombinedSection(option, shape); });
}

void Drawer::Set_EntityFormat()
{
    // The base formats are set first and the formats of this class are added after them. Rows on
    // the right take the negative offset of their counterparts on the left.
    CZyrDrawBase_SectDraw_Base::Set_EntityFormat();
    const T_ZYR_DIMENSION_FORMAT flipped = FlippedTextFormat();
    m_dimensionFormats[FarLeftFlipped] = WithOffsets(flipped, FarRow());
    m_dimensionFormats[FarRightFlipped] = WithOffsets(flipped, -FarRow());
    m_dimensionFormats[NearLeftFlipped] = WithOffsets(flipped, NearRow());
    m_dimensionFormats[NearRightFlipped] = WithOffsets(flipped, -NearRow());
    m_dimensionFormats[OnPoints] = OnPointsFormat();
}

bool Drawer::Make_CombinedSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape)
{
    const Code* code = CodeOf(shape);
    SectionPolygons members, openings;
    ZYR_GSEC_BOX box;
    // The order matters: the first call fills the box that Span::Of reads in the second. If either
    // fails, nothing has been added yet. The negative reference point moves the section so that
    // this point becomes the origin.
    if (!CZyrBase_Tool::Get_SectionPolygonData(shape, members, openings, box, -shape.dRefX, -shape.dRefY) ||
        !FitSection(option, Span::Of(shape, box), RoomOf(code, option, {3.5, 3.5, 2, 2})))
        return false;

    // Openings are added after the members, with their own fill.
    if (option.bDrawShape) {
        AddPolygons(option, members, ConcreteFill);
        AddPolygons(option, openings, OpeningFill);
    }
    Annotate(option, shape, box, Span::Of(shape, box), [&] {
        // A section with an unknown code still gets its shape and the general annotation.
        if (code)
            (this->*code->dimension)(Assembly::Of(shape, box));
    });
    return true;
}

// ---- What several dimension sets share

void Drawer::DimensionLyingMember(const ZYR_GSEC_BOX& box, const Member& member, double bottom, double webRise)
{
    // The member lies on its side, so its depth runs level and its width upright. webRise is the
    // height of the web's underside above the member's bottom: 0 with the web below, width minus
    // web with it on top, and half of that difference for an H. A width of 200 and a web of 10
    // give 95 for the H.
    const T_ZYR_POINT leftEnd{box.CenterX() - member.depth / 2, box.minY};
    AddSizes({
        Level(L"H", leftEnd, member.depth, FarBelow),
        Upright(L"B", {box.maxX, bottom}, member.width, NearRightFlipped),
        Upright(L"tw", {box.minX, bottom + webRise}, member.web, NearLeft),
        Level(L"tf", leftEnd, member.flange, NearBelow),
    });
}

// Both stations are heights above the member's own bottom, not above the box. A flangeUnderside of
// 0 therefore measures the bottom flange, and Stem() the top one. The width goes to the top of the
// box for NearAbove and to its bottom for any other key.
void Drawer::DimensionFirstMember(const Assembly& section, double bottom, const Stations& at, DimensionKey widthKey,
                                  const wchar_t* webSymbol)
{
    const ZYR_GSEC_BOX& box = section.box;
    const Member& member = section.first;
    AddSizes({
        LevelAbout(L"B'", {box.CenterX(), widthKey == NearAbove ? box.maxY : box.minY}, member.width, widthKey),
        Upright(L"H'", {box.minX, bottom}, member.depth, NearLeft),
        Upright(L"tf'", {box.maxX, bottom + at.flangeUnderside}, member.flange, NearRightFlipped),
        LevelAbout(webSymbol, {box.CenterX(), bottom + at.web}, member.web, OnPoints),
    });
}

// share is the part of the plate's height at which its thickness is marked: with height 300 and
// share 1/4, the mark sits 75 above the plate's bottom.
void Drawer::DimensionPlate(const Assembly& section, double bottom, double share)
{
    const double height = section.second.depth, thickness = section.second.width;
    AddSizes({
        Upright(L"BS", {section.box.minX, bottom}, height, NearLeft),
        LevelAbout(L"ts'", {section.box.CenterX(), bottom + share * height}, thickness, OnPoints),
    });
}

void Drawer::DimensionOnLyingH(const Assembly& section, double webStation)
{
    const Member& lying = section.second;
    // The upright member stands on the upper face of the lying web. With a width of 200 and a web
    // of 10, the rise is 95 and the upright member starts 105 above the box's bottom.
    const double webRise = (lying.width - lying.web) / 2;
    DimensionFirstMember(section, section.box.minY + webRise + lying.web, {section.first.Stem(), webStation},
                         NearBelow);
    DimensionLyingMember(section.box, lying, section.box.minY, webRise);
}

void Drawer::DimensionStack(const Assembly& section, const Stations& upper, const Stations& lower)
{
    const auto& [box, first, second, gap] = section;
    // The upper member is measured down from the top of the box and the lower one up from its
    // bottom, with the gap directly under the upper one. For maxY 500, depth 200 and gap 20, C
    // runs from 280 to 300.
    const double upperBottom = box.maxY - first.depth;
    DimensionFirstMember(section, upperBottom, upper, NearAbove);
    AddSizes({
        Upright(L"C", {box.minX, upperBottom - gap}, gap, NearLeft),
        LevelAbout(L"B", {box.CenterX(), box.minY}, second.width, NearBelow),
        Upright(L"H", {box.minX, box.minY}, second.depth, NearLeft),
        Upright(L"tf", {box.maxX, box.minY + lower.flangeUnderside}, second.flange, NearRightFlipped),
        LevelAbout(L"tw", {box.CenterX(), box.minY + lower.web}, second.web, OnPoints),
    });
}

// ---- Channels with a plate

void Drawer::Make_Dimention_1CW1(const Assembly& section)
{
    const auto& [box, channel, plate, gap] = section;
    // The channel is at the top with its web uppermost, and the plate hangs from the underside of
    // that web. With maxY 200, web 8 and plate height 300, the plate's bottom is at -108.
    DimensionLyingMember(box, channel, box.maxY - channel.width, channel.width - channel.web);
    DimensionPlate(section, box.maxY - channel.web - plate.depth, 1.0 / 4);
}

void Drawer::Make_Dimention_1CW2(const Assembly& section)
{
    const auto& [box, channel, plate, gap] = section;
    // Here the web is the channel's lowest part, so the plate starts below the full channel width.
    DimensionLyingMember(box, channel, box.maxY - channel.width, 0);
    DimensionPlate(section, box.maxY - channel.width - plate.depth, 1.0 / 4);
}

void Drawer::Make_Dimention_2CW1(const Assembly& section)
{
    const auto& [box, channel, plate, gap] = section;
    // The channel lies at the bottom with its web on top, and the plate stands on it, a full
    // channel width above the box's bottom.
    DimensionLyingMember(box, channel, box.minY, channel.width - channel.web);
    DimensionPlate(section, box.minY + channel.width, 1.0 / 6);
}

void Drawer::Make_Dimention_2CW2(const Assembly& section)
{
    const auto& [box, channel, plate, gap] = section;
    // The web lies at the very bottom and the plate stands on it between the flanges, so its foot
    // is one web thickness up.
    DimensionLyingMember(box, channel, box.minY, 0);
    DimensionPlate(section, box.minY + channel.web, 1.0 / 4);
}

// ---- An upright member and a lying one

void Drawer::Make_Dimention_2H(const Assembly& section)
{
    // The web is marked two thirds of the way up between the flanges of the upright beam.
    DimensionOnLyingH(section, section.first.flange + 2 * section.first.BetweenFlanges() / 3);
}

void Drawer::Make_Dimention_HT(const Assembly& section)
{
    // The tee has its flange at the top, so the stem starts at the member's bottom and no flange
    // is added to the station.
    DimensionOnLyingH(section, 2 * section.first.Stem() / 3);
}

void Drawer::Make_Dimention_HC1(const Assembly& section)
{
    const auto& [box, beam, channel, gap] = section;
    // The beam sits under the channel's web, which closes the section at the top. The station 0
    // puts the flange dimension on the beam's lower flange, away from the channel.
    DimensionFirstMember(section, box.maxY - channel.web - beam.depth, {0, beam.flange + beam.BetweenFlanges() / 3},
                         NearBelow, L"tw''");
    DimensionLyingMember(box, channel, box.maxY - channel.width, channel.width - channel.web);
}

void Drawer::Make_Dimention_HC2(const Assembly& section)
{
    const auto& [box, beam, channel, gap] = section;
    DimensionFirstMember(section, box.minY, {0, beam.flange + beam.BetweenFlanges() / 3}, NearBelow);
    // The rise of 0 puts the channel's web at its lower side, so its flanges point up; the beam is
    // measured from the bottom of the box.
    DimensionLyingMember(box, channel, box.maxY - channel.width, 0);
}

// ---- One member above the other

void Drawer::Make_Dimention_2T1(const Assembly& section)
{
    const auto& [box, upper, lower, gap] = section;
    // The stems face each other: the upper flange is at the top and the lower one at the bottom,
    // and each web mark is offset from its own member's foot.
    DimensionStack(section, {upper.Stem(), upper.Stem() / 3}, {0, lower.flange + lower.Stem() / 3});
}

void Drawer::Make_Dimention_2T2(const Assembly& section)
{
    const auto& [box, upper, lower, gap] = section;
    // The flanges face each other, so the stations are swapped against 2T1.
    DimensionStack(section, {0, upper.flange + upper.Stem() / 3}, {lower.Stem(), lower.Stem() / 3});
}

void Drawer::Make_Dimention_WOH(const Assembly& section)
{
    const auto& [box, upper, lower, gap] = section;
    // Of the four flanges, the outermost two are dimensioned: the top one of the upper beam and
    // the bottom one of the lower beam.
    DimensionStack(section, {upper.Stem(), upper.flange + upper.BetweenFlanges() / 3},
                   {0, lower.flange + lower.BetweenFlanges() / 3});
}

// ---- Crosses and boxes

void Drawer::Make_Dimention_H2T(const Assembly& section)
{
    const auto& [box, beam, tee, gap] = section;
    // The inner face of the lower flange and the left face of the web are the base for the marks.
    // Only the left tee is dimensioned: with the centre at 0, web 10 and tee depth 150, it runs
    // from -155 to -5.
    const double webBottom = box.CenterY() - beam.BetweenFlanges() / 2;
    const double webFace = box.CenterX() - beam.web / 2;
    const T_ZYR_POINT leftSide{box.minX, box.CenterY()}, teeEnd{webFace - tee.depth, box.minY};
    AddSizes({
        LevelAbout(L"B'", {box.CenterX(), box.maxY}, beam.width, NearAbove),
        UprightAbout(L"H'", leftSide, beam.depth, FarLeft),
        Upright(L"tf'", {box.minX, webBottom + beam.BetweenFlanges()}, beam.flange, NearLeft),
        Level(L"tw'", {webFace, webBottom + beam.BetweenFlanges() / 6}, beam.web, OnPoints),
        Level(L"H", teeEnd, tee.depth, FarBelow),
        UprightAbout(L"B", leftSide, tee.width, NearLeft),
        UprightAbout(L"tw", {webFace - tee.Stem() / 3, box.CenterY()}, tee.web, OnPoints),
        Level(L"tf", teeEnd, tee.flange, NearBelow),
    });
}

void Drawer::Make_Dimention_4L(const Assembly& section)
{
    const Member& angle = section.first;
    // Only the lower left angle is dimensioned; its legs lie along its right and top sides, next
    // to the gaps. With width 100 and gap 10, C runs from 100 to 110 from the left edge.
    const double left = section.box.minX, bottom = section.box.minY, gap = section.second.depth;
    AddSizes({
        Upright(L"H", {left, bottom}, angle.depth, FarLeft),
        Level(L"B", {left, bottom}, angle.width, FarBelow),
        Level(L"tw", {left + angle.width - angle.web, bottom}, angle.web, NearBelow),
        Upright(L"tf", {left, bottom + angle.Stem()}, angle.flange, NearLeft),
        Level(L"C", {left + angle.width, bottom}, gap, FarBelow),
    });
}

void Drawer::Make_Dimention_HP(const Assembly& section)
{
    const auto& [box, beam, plates, gap] = section;
    const double middle = box.CenterX(), distance = plates.depth, thickness = plates.width;
    // The plates are marked one sixth up from the lower flange and the beam's web one third down
    // from the upper one, which keeps the marks at different heights.
    const double plateStation = box.minY + beam.flange + beam.BetweenFlanges() / 6;
    AddSizes({
        Upright(L"H", {box.minX, box.minY}, beam.depth, FarLeft),
        LevelAbout(L"B", {middle, box.minY}, beam.width, FarBelow),
        LevelAbout(L"tw1", {middle, box.maxY - beam.flange - beam.BetweenFlanges() / 3}, beam.web, OnPoints),
        Upright(L"tf", {box.minX, box.maxY - beam.flange}, beam.flange, NearLeft),
        LevelAbout(L"C", {middle, box.minY}, distance, NearBelow),
        LevelAbout(L"tw2", {middle - distance / 2, plateStation}, thickness, OnPoints),
        LevelAbout(L"tw2", {middle + distance / 2, plateStation}, thickness, OnPoints),
    });
}
