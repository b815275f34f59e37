// The section drawer: several beam sections side by side, each with its name.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "framework/convert.h"
#include "language/zyrmsgfunction.h"

#include <algorithm>

using namespace zyr;

namespace {

/// Holds a flag set for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

/// The x of a section in a row that is centred on the origin.
double PlaceInRow(int index, int count, double pitch)
{
    return (index - (count - 1) / 2.0) * pitch;
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Section_BeamList(CDC* dc, const CArray<CString>& names,
                                                  const CArray<ZYRDRAW_SECT_BEAM>& beams, bool bShape, bool bBar,
                                                  bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill,
                                                  int nFace, int nSideBar, int nStirrup, bool bNarrowFlange, bool bTurn)
{
    if (beams.IsEmpty() || names.GetSize() != beams.GetSize())
        return;
    BeginMember(dc);

    ListRow row{.count = beams.GetSize(), .turned = bTurn};
    for (const ZYRDRAW_SECT_BEAM& beam : beams) {
        const bool isCut = bNarrowFlange && beam.strShape == L"T";
        row.widest = std::max(row.widest, isCut ? NarrowedFlangeWidth(beam.dDim[1], beam.dDim[2]) : beam.dDim[1]);
        row.highest = std::max(row.highest, beam.dDim[0]);
    }
    const Room room = bTurn ? Room{1, 5.5, 1, 2.5 + DetailRoom()} : Room{3.5, 5, DetailRoom(), 1};
    const std::optional<double> pitch = FitList(row, bShapeDim, room);
    if (!pitch)
        return;

    for (int i = 0; i < row.count; ++i) {
        const ZYRDRAW_SECT_BEAM& beam = beams[i];
        const Span span{beam.dDim[1], beam.dDim[0], beam.dCentroidX, beam.dCentroidY};
        const UINT firstKey = Get_FinalEntityNum() + 1;
        m_dOffsetX = PlaceInRow(i, row.count, *pitch);
        m_dSectShiftY = (row.highest - span.height) / 2;
        if (bShape)
            Draw_Beam(beam, bShapeDim, bShapeFill, false, true, false, bNarrowFlange);
        if (bBar)
            Draw_Rebar_Beam(beam, bBarDim, bBarFill, nFace, nSideBar, nStirrup, bNarrowFlange);
        if (bTurn)
            TurnListSection(names[i], span, firstKey);
        else
            AddListName(names[i], span);
    }
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_CbsfList(CDC* dc, const CArray<CString>& names,
                                                  const CArray<ZYRDRAW_SECT_CBSF>& sections, bool bShape, bool bBar,
                                                  bool bShapeDim, bool bBarDim, bool bShapeFill, bool bBarFill,
                                                  int nFace, int, int nStirrup, bool)
{
    if (sections.IsEmpty() || names.GetSize() != sections.GetSize())
        return;
    const RaisedFlag cbsfMode(m_bCbsfMode);
    BeginMember(dc);

    ListRow row{.count = sections.GetSize()};
    for (const ZYRDRAW_SECT_CBSF& section : sections) {
        row.widest = std::max(row.widest, section.dDim[1]);
        row.highest = std::max(row.highest, section.dDim[0]);
    }
    const std::optional<double> pitch = FitList(row, bShapeDim, {3.5, 4, DetailRoom(), 1});
    if (!pitch)
        return;

    for (int i = 0; i < row.count; ++i) {
        const ZYRDRAW_SECT_CBSF& section = sections[i];
        m_dOffsetX = PlaceInRow(i, row.count, *pitch);
        if (bShape)
            Draw_Cbsf(section, bShapeDim, bShapeFill, false, false);
        if (bBar)
            Draw_Rebar_Cbsf(section, bBarDim, bBarFill, nFace, section.strShape != L"SB" ? SideBarColumns : NoSideBars,
                            nStirrup, false);
        AddListName(names[i], {section.dDim[1], section.dDim[0], section.dCentroidX, section.dCentroidY});
    }
    ConvertAndDraw();
}

std::optional<double> CZyrDrawBase_SectDraw::FitList(const ListRow& row, bool bDim, const Room& room)
{
    if (row.highest == 0 || row.widest == 0 || m_rcCanvas.Width() == 0 || m_rcCanvas.Height() == 0)
        return {};

    double slotWidth = std::max(row.widest, row.highest / 2), slotHeight = row.highest;
    if (row.turned)
        std::swap(slotWidth, slotHeight);

    // The pitch, in slot widths, at which the row has the proportions of the canvas less its dimensions.
    const int freeWidth = Truncate(m_rcCanvas.Width() - 4.5 * m_nTextHeight);
    const int freeHeight = Truncate(m_rcCanvas.Height() - 5.0 * m_nTextHeight);
    const double spread = freeHeight > 0 ? freeWidth * slotHeight / (freeHeight * slotWidth) / row.count : 0;
    const double pitch = (std::max(2.0, spread) + (row.turned ? 0.4 : 0)) * slotWidth;

    FitSpan(Span::Centred((row.count - 1) * pitch + slotWidth, slotHeight), bDim, room);
    return pitch;
}

void CZyrDrawBase_SectDraw::AddListName(const CString& name, const Span& section)
{
    AddDimension(m_nDimKeyListName, name, {-section.fromLeft, -section.fromBottom},
                 {section.width - section.fromLeft, -section.fromBottom});
}

/// Lays the units from firstKey on their side, the top face to the right, and names the two faces and the section.
void CZyrDrawBase_SectDraw::TurnListSection(const CString& name, const Span& section, UINT firstKey)
{
    RotateDrawData(-90, m_dOffsetX, 0, firstKey);

    const double textHeight = m_nTextHeight * PaperScale();
    const double top = section.height - section.fromBottom;
    const double axisEnd = top + std::min((section.height + section.width) / 20, textHeight);
    AddText(m_nTextKeyVertical, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_INSIDE"), {-(axisEnd + 2 * textHeight), 0});
    AddText(m_nTextKeyVertical2, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_OUTSIDE"),
            {axisEnd + 1.5 * textHeight, 0});
    const double nameLevel = -0.7 * section.fromLeft;
    AddDimension(m_nDimKeyListName, name, {-section.fromBottom, nameLevel}, {top, nameLevel});
}
