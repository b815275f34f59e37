// The section drawer: the choice of a painter by shape code, and the outlines that every painter starts with.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/frame/shapes.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

using Drawer = CZyrDrawBase_SectDraw;

struct ShapePainter {
    const wchar_t* code;
    void (Drawer::*paint)(const ZYRDRAW_SECT&, bool, bool, bool, bool, bool);
};

constexpr ShapePainter kShapePainters[] = {
    {L"B", &Drawer::Draw_Shape_vRect},     {L"P", &Drawer::Draw_Shape_vCirc},     {L"SR", &Drawer::Draw_Shape_sCirc},
    {L"OCT", &Drawer::Draw_Shape_vOcta},   {L"SOCT", &Drawer::Draw_Shape_sOcta},  {L"TRK", &Drawer::Draw_Shape_vTrck},
    {L"STRK", &Drawer::Draw_Shape_sTrck},  {L"HTRK", &Drawer::Draw_Shape_sHTrk},  {L"T", &Drawer::Draw_Shape_Tee},
    {L"L", &Drawer::Draw_Shape_Angle},     {L"C", &Drawer::Draw_Shape_Channel},   {L"H", &Drawer::Draw_Shape_HBeam},
    {L"2L", &Drawer::Draw_Shape_2Angle},   {L"2C", &Drawer::Draw_Shape_2Channel}, {L"ROCT", &Drawer::Draw_Shape_rOcta},
    {L"CC", &Drawer::Draw_Shape_CChannel}, {L"URIB", &Drawer::Draw_Shape_URIB},   {L"UDT", &Drawer::Draw_Shape_UDTee},
    {L"BSTF", &Drawer::Draw_Shape_BStf},   {L"PSTF", &Drawer::Draw_Shape_PStf},   {L"UP", &Drawer::Draw_Shape_UP},
    {L"Z", &Drawer::Draw_Shape_Z},
};

bool BringsOwnOutlines(const ZYRDRAW_SECT& sect)
{
    return sect.strShape == L"GEN" || sect.strShape == L"PSC";
}

struct Outlines {
    SectionPolygons outer;
    SectionPolygons inner;
    ZYR_GSEC_BOX box;
};

/// Sizes that make no shape give no outlines, and the box (x, y, 0, 0, 0, 0).
Outlines RegularOutlines(const ZYRDRAW_SECT& sect, double x, double y, bool flip)
{
    Outlines outlines{.box = {x, y}};
    CZyrBase_Tool::Get_SectionPolygonData16(sect.strShape, sect.dDim, outlines.outer, outlines.inner, outlines.box, x,
                                            y, flip, sect.nOption1, sect.nOption2);
    return outlines;
}

/// The second channel stands to the right of the first and faces the other way; further ones follow on the left.
Outlines ChannelRow(const ZYRDRAW_SECT& sect, double x, double y)
{
    const bool backToBack = sect.nArrange == 1;
    Outlines row = RegularOutlines(sect, x, y, backToBack);
    const auto addChannel = [&](int place, bool flip) {
        const Outlines channel = RegularOutlines(sect, x + place * sect.dDim[1], y, flip);
        row.outer.Append(channel.outer);
        row.inner.Append(channel.inner);
        row.box.maxX = std::max(row.box.maxX, channel.box.maxX);
        row.box.minX = std::min(row.box.minX, channel.box.minX);
    };
    addChannel(1, !backToBack);
    if (sect.nCount > 2)
        addChannel(-1, false);
    if (sect.nCount > 3)
        addChannel(-2, false);
    return row;
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Shape(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                       bool bFarWidth, bool bAxisXY)
{
    if (sect.strShape == L"SB")
        return Draw_Shape_sRect(sect, bDim, bFill, bFit, bAxis, bFarWidth, bAxisXY, false);
    if (BringsOwnOutlines(sect))
        return Draw_Shape_Gen(sect, bDim, bFill, bFit, bAxis, bAxisXY, false, -1, false, 0, true);
    for (const auto& [code, paint] : kShapePainters) {
        if (sect.strShape == code)
            return (this->*paint)(sect, bDim, bFill, bFit, bAxis, bAxisXY);
    }
}

ZYR_GSEC_BOX CZyrDrawBase_SectDraw::FitAndOutline(const ZYRDRAW_SECT& sect, const Switches& draw, const Span& span,
                                                  const Room& room, double angle)
{
    if (draw.fit)
        FitSpan(span, draw.dim, room);
    ZYR_GSEC_BOX box;
    Draw_Shape_Sect(sect, box, -span.fromLeft, -span.fromBottom, draw.dim, draw.fill, draw.axis, draw.axisXY, angle);
    return box;
}

void CZyrDrawBase_SectDraw::Draw_Shape_Sect(const ZYRDRAW_SECT& sect, ZYR_GSEC_BOX& dBox, double x0, double y0,
                                            bool /*bDim*/, bool bFill, bool bAxis, bool bAxisXY, double dAngle,
                                            bool bAtOrigin)
{
    double leftEdge = x0;
    if (sect.strShape == L"P") {
        Draw_Shape_Sect_vCirc(sect, dBox, x0, y0, bFill);
    } else if (sect.strShape == L"SR") {
        Draw_Shape_Sect_sCirc(sect, dBox, x0, y0, bFill);
    } else if (BringsOwnOutlines(sect)) {
        dBox = AddOwnOutlines(sect, bFill);
        dBox.x = x0;
        dBox.y = y0;
    } else if (sect.strShape == L"CC" && sect.nCount > 1) {
        const Outlines row = ChannelRow(sect, x0, y0 + m_dSectShiftY);
        AddOutlines(row.outer, row.inner, sect.nType, bFill, UnitShift());
        dBox = row.box;
        leftEdge -= (sect.nCount - 2) * sect.dDim[1];
    } else {
        // An angle's level leg has to lie where its thickness is dimensioned.
        const bool flip = sect.strShape == L"L" ? m_nProgramID != AngleLegOnTopProgram : m_bCbsfMode;
        const Outlines outlines = RegularOutlines(sect, x0, y0 + m_dSectShiftY, flip);
        AddOutlines(outlines.outer, outlines.inner, sect.nType, bFill, UnitShift());
        dBox = outlines.box;
        if (UINT firstKey = 0; std::abs(dAngle) > 0)
            RotateDrawData(dAngle, 0, 0, firstKey);
    }

    if (!bAxis)
        return;
    const Span span = sect.strShape == L"GEN"
                          ? Span{sect.dGenWidth, sect.dGenHeight, -sect.dCentroidX, -sect.dCentroidY}
                          : Span{dBox.Width(), dBox.Height(), -leftEdge, -y0};
    Draw_AxisYZ(span.width, span.height, span.fromLeft, span.fromBottom, bAxisXY, false, sect.strShape, bAtOrigin);
}

void CZyrDrawBase_SectDraw::Draw_Shape_Sect_sCirc(const ZYRDRAW_SECT& sect, ZYR_GSEC_BOX& dBox, double x0, double y0,
                                                  bool bFill)
{
    const double diameter = sect.dDim[0], radius = diameter / 2;
    dBox = {.x = x0, .y = y0, .maxX = x0 + diameter, .minX = x0, .maxY = y0 + diameter, .minY = y0};
    AddCircle(MaterialKey(sect.nType, bFill), {x0 + radius, y0 + radius}, radius);
}

void CZyrDrawBase_SectDraw::Draw_Shape_Sect_vCirc(const ZYRDRAW_SECT& sect, ZYR_GSEC_BOX& dBox, double x0, double y0,
                                                  bool bFill)
{
    Draw_Shape_Sect_sCirc(sect, dBox, x0, y0, bFill);
    const double radius = sect.dDim[0] / 2;
    AddCircle(OpeningKey(bFill), {x0 + radius, y0 + radius}, radius - sect.dDim[1]);
}

void CZyrDrawBase_SectDraw::AddOutlines(const SectionPolygons& outer, const SectionPolygons& inner, int nType,
                                        bool bFill, const T_ZYR_POINT& shift)
{
    const UnitOptions moved{.moveX = shift.x, .moveY = shift.y};
    AddDrawUnit(MaterialKey(nType, bFill), PolygonsOf(outer), moved);
    if (!inner.IsEmpty())
        AddDrawUnit(OpeningKey(bFill), PolygonsOf(inner), moved);
}

ZYR_GSEC_BOX CZyrDrawBase_SectDraw::AddOwnOutlines(const ZYRDRAW_SECT& sect, bool bFill)
{
    if (sect.arOuterPoly.IsEmpty())
        return {};
    if (!sect.arLine.IsEmpty())
        return AddSectionLines(sect.arLine, sect.arOuterPoly[0].arVertex);

    const ZYR_GSEC_BOX box = BoxOf(sect.arOuterPoly);
    T_ZYR_POINT shift = UnitShift();
    if (sect.strShape == L"PSC")
        shift = {};
    else if (m_nProgramID == CentredOutlinesProgram)
        shift = {-box.CenterX(), -box.CenterY()};
    AddOutlines(sect.arOuterPoly, sect.arInnerPoly, sect.nType, bFill, shift);
    return box;
}

ZYR_GSEC_BOX CZyrDrawBase_SectDraw::AddSectionLines(const CArray<ZYRDRAW_GSEC_LINE>& lines,
                                                    const CArray<ZYRDRAW_GSEC_VERTEX>& vertices)
{
    T_ZYR_LINE_R_GROUP group;
    CArray<ZYRDRAW_GSEC_VERTEX> ends;
    for (const ZYRDRAW_GSEC_LINE& line : lines) {
        if (!vertices.IsValidIndex(line.nStart) || !vertices.IsValidIndex(line.nEnd))
            continue;
        const ZYRDRAW_GSEC_VERTEX start = vertices[line.nStart], end = vertices[line.nEnd];
        group.Add({{start.x, start.y}, {end.x, end.y}});
        ends.Append({start, end});
    }
    AddUnit(m_nKeySteelSolid, std::move(group));
    return BoxOf(ends);
}
