// The footing drawer: its entry points and the conversion of records.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::footing;

namespace {

/// Puts a drawer's offset back to 0 on every way out of a scope.
class OffsetReset {
public:
    // Keeps a reference and leaves the value alone until the end of the scope, so the offset must
    // outlive this object.
    explicit OffsetReset(double& offset) : m_offset(offset) {}
    // A copy would set the offset to 0 when it went out of scope, perhaps while the row is still
    // being laid out.
    OffsetReset(const OffsetReset&) = delete;
    OffsetReset& operator=(const OffsetReset&) = delete;
    ~OffsetReset() { m_offset = 0; }

private:
    double& m_offset;
};

/// Centre to centre, in widths: the row fills the canvas less the room for its texts, but sections never crowd.
double SectionPitch(const CRect& canvas, int textHeight, double width, double height, int count)
{
    constexpr double kLeastPitch = 2;
    const int roomWidth = Truncate(canvas.Width() - 4.5 * textHeight);
    const int roomHeight = Truncate(canvas.Height() - 5.0 * textHeight);
    // A canvas too small for its texts would make the ratio below negative or divide by zero.
    if (roomWidth <= 0 || roomHeight <= 0)
        return kLeastPitch;
    // If the height fills roomHeight, one width takes roomHeight * width / height, and roomWidth
    // over that is the number of widths that fit. A room of 1200 by 100 and sections of 500 by 500
    // give 12; for three sections the pitch is 4. A result under 2 is raised to 2.
    return std::max(kLeastPitch, roomWidth * height / (roomHeight * width) / count);
}

// Serves both section records, which name these members alike. The assignment first resets the
// whole record, so values set earlier are lost and whatever is not filled below keeps its default.
// The thickness goes to dSize[0] and the width to dSize[1]; Draw_Strip_Section_List relies on that
// order.
template <class Section>
void CopySizes(const ZYRDRAW_SECT_FOUNDATION& foundation, Section& section)
{
    section = {.strCode = foundation.shape};
    // Another shape keeps its code but gets no sizes.
    if (foundation.shape != L"SB" && foundation.shape != L"T" && foundation.shape != L"SR")
        return;
    section.dCenLeft = foundation.width / 2;
    section.dCenBottom = foundation.thickness / 2;
    section.dSize[0] = foundation.thickness;
    section.dSize[1] = foundation.width;
    if (foundation.shape == L"SB")
        return;
    section.dSize[2] = foundation.colWidth;
    section.dSize[3] = foundation.colDepth;
    section.dSize[4] = foundation.colOffsetX;
}

} // namespace

void CZyrDrawBase_FdnDraw::Set_EntityFormat()
{
    SetSharedFormats(EndMark::None);
    SetSoilFormats();
}

void CZyrDrawBase_FdnDraw::BeginPicture(CDC* dc)
{
    BeginDrawing(dc);
    // The angle is a member, so a value left by an earlier picture would otherwise carry over into
    // this one.
    m_dAxisAngle = 0;
}

// The shape and the check points are chosen independently; both are gathered first and drawn
// together by ConvertAndDraw.
void CZyrDrawBase_FdnDraw::Draw_Section(CDC* dc, const ZYRDRAW_SECT_FDN& sect, bool bShape, bool bDims, bool bFill,
                                        bool bChkPoint)
{
    BeginPicture(dc);
    if (bShape)
        Draw_Shape(sect, bDims, bFill, true);
    if (bChkPoint)
        Draw_ChkPoint(sect);
    ConvertAndDraw();
}

void CZyrDrawBase_FdnDraw::Draw_Section_Found(CDC* dc, const ZYRDRAW_SECT_FOUND_FDN& found, bool bShape, bool bRebar,
                                              bool bDims, bool bRebarDims, bool bFill, bool bByKind, int nMode)
{
    BeginPicture(dc);
    if (bShape)
        Draw_Found(found, bDims, bFill);
    if (bRebar)
        Draw_Rebar_Found(found, bRebarDims, bByKind, nMode);
    ConvertAndDraw();
}

// Draws the sections side by side at one common scale. names and founds are read with the index of
// sects, so each must have at least as many entries.
void CZyrDrawBase_FdnDraw::Draw_Strip_Section_List(CDC* dc, const CArray<CString>& names,
                                                   const CArray<ZYRDRAW_SECT_FDN>& sects,
                                                   const CArray<ZYRDRAW_SECT_FOUND_FDN>& founds, bool bShape,
                                                   bool bRebar, bool bDims, bool bRebarDims, bool bFill, bool bByKind,
                                                   int nMode)
{
    const int count = sects.GetSize();
    if (count < 1)
        return;
    BeginPicture(dc);

    double height = 0;
    double width = 0;
    // The largest height and the largest width may come from different sections; every section
    // gets a place of this common size.
    for (const ZYRDRAW_SECT_FDN& sect : sects) {
        height = std::max(height, sect.dSize[0]);
        width = std::max(width, sect.dSize[1]);
    }
    // SectionPitch divides by the width, so a row without size stops here, as does an empty
    // canvas.
    if (height == 0 || width == 0 || m_rcCanvas.Width() == 0 || m_rcCanvas.Height() == 0)
        return;

    // Narrow sections are spaced as if they were at least half as wide as high: a height of 1000
    // and a width of 300 count as 500, which makes the pitch at least 1000.
    width = std::max(width, height / 2);
    const double pitch = SectionPitch(m_rcCanvas, m_nTextHeight, width, height, count) * width;
    // From the left edge of the first place to the right edge of the last: three sections at a
    // pitch of 1000 and a width of 500 take 2500.
    const double rowWidth = (count - 1) * pitch + width;
    if (bDims)
        CalcCanvasRange(rowWidth, height, rowWidth / 2, height / 2, 3.5, 4, m_nDimLevel == 2 ? 1 : 2, 1, true);
    else
        FitSection(rowWidth, height, false);

    // The loop leaves the offset of the last section in the member; without the reset the next
    // picture would start from it.
    const OffsetReset reset(m_dMoveX);
    for (int i = 0; i < count; ++i) {
        const ZYRDRAW_SECT_FDN& sect = sects[i];
        const ZYRDRAW_SECT_FOUND_FDN& found = founds[i];
        // Centres the row on 0: at a pitch of 1000, three sections stand at -1000, 0 and 1000,
        // four at -1500, -500, 500 and 1500. Dividing by 2.0 keeps the half that an integer
        // division would drop for an even count.
        m_dMoveX = (i - (count - 1) / 2.0) * pitch;
        if (bShape)
            Draw_Shape(sect, bDims, bFill, false);
        if (bRebar)
            Draw_Rebar_Found(found, bRebarDims, bByKind, nMode);
        // The name is written as the text of a dimension along the section's lower edge. The ends
        // are relative to the section's centre: a width of 600 with dCenLeft 300 runs from -300 to
        // 300.
        AddDimension(SectionName, names[i], {-sect.dCenLeft, -sect.dCenBottom},
                     {sect.dSize[1] - sect.dCenLeft, -sect.dCenBottom});
    }
    ConvertAndDraw();
}

void CZyrDrawBase_FdnDraw::Draw_Anlysis_Model_Shape(CDC* dc, const ZYRDRAW_ANALYSIS_MODEL& model, bool bShape, bool,
                                                    bool, bool, bool, bool, int)
{
    DrawPicture(dc, bShape, [&] { Draw_Analysis_Model_Shape_View(model); });
}

void CZyrDrawBase_FdnDraw::Draw_Section_FoundShape_OnFront(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims,
                                                           bool, bool bFill, bool, int)
{
    DrawPicture(dc, bShape, [&] { Draw_Found_Shape_FrontView(shape, bDims, bFill); });
}

void CZyrDrawBase_FdnDraw::Draw_Section_FoundShape_OnSide(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims,
                                                          bool, bool bFill, bool, int)
{
    DrawPicture(dc, bShape, [&] { Draw_Found_Shape_SideView(shape, bDims, bFill); });
}

void CZyrDrawBase_FdnDraw::Draw_Section_FoundShape_OnTop(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims,
                                                         bool, bool bFill, bool, int)
{
    DrawPicture(dc, bShape, [&] { Draw_Found_Shape_TopView(shape, bDims, bFill); });
}

void CZyrDrawBase_FdnDraw::Draw_Section_PileArray(CDC* dc, const Shape& shape, bool bShape, bool, bool bDims, bool,
                                                  bool bFill, bool, int)
{
    DrawPicture(dc, bShape, [&] { Draw_Found_PilePositionView(shape, bDims, bFill); });
}

void CZyrDrawBase_FdnDraw::Draw_Section_GeologicalColm(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool,
                                                       bool bDims, bool, bool bFill, bool, int)
{
    // The canvas has to be replaced before DrawPicture, so that the picture is built for this
    // rectangle.
    m_rcCanvas = rect;
    DrawPicture(dc, bShape, [&] { Draw_Found_GeologicalColm(shape, bDims, bFill); });
}

void CZyrDrawBase_FdnDraw::Draw_Section_GeologicalColm_Detail(CDC* dc, CRect rect, const Shape& shape, bool bShape,
                                                              bool, bool bDims, bool, bool bFill, bool, int,
                                                              bool bKilonewtons)
{
    m_rcCanvas = rect;
    DrawPicture(dc, bShape, [&] { Draw_Found_GeologicalColm_Detail(shape, bDims, bFill, true, bKilonewtons); });
}

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_TopAndGeoLayer(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool,
                                                           bool, bool)
{
    m_rcCanvas = rect;
    DrawPicture(dc, bShape, [&] { Draw_Found_Shape_TopAndGeoLayerView(shape); });
}

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_GeologicalColm(CDC* dc, CRect rect, const Shape& shape, bool bShape, bool,
                                                           bool, bool)
{
    m_rcCanvas = rect;
    DrawPicture(dc, bShape, [&] { Draw_Found_Shape_GeologicalColm_DetailView(shape); });
}

// Fills both records from one foundation. A kind beyond Strip returns false before either record
// is touched.
bool CZyrDrawBase_FdnDraw::ConvertZyrDraw(int kind, const ZYRDRAW_SECT_FOUNDATION& foundation, ZYRDRAW_SECT_FDN& sect,
                                          ZYRDRAW_SECT_FOUND_FDN& found)
{
    const FoundationKind foundationKind{kind};
    if (foundationKind > FoundationKind::Strip)
        return false;

    // CopySizes resets its target, so it must run before the width is replaced and the bars are
    // copied below.
    CopySizes(foundation, sect);
    CopySizes(foundation, found);
    // For these shapes the reinforcement record takes the column's width in place of the
    // footing's: with a width of 2000 and a colWidth of 400, sect holds 2000 and found 400.
    if (foundation.shape == L"T" || foundation.shape == L"SR")
        found.dSize[1] = foundation.colWidth;

    // The foundation carries a set of bars for each kind; the last branch can only be Strip, given
    // the test at the top.
    const FoundationRebar& rebar = foundationKind == FoundationKind::OnSoil    ? foundation.soilRebar
                                   : foundationKind == FoundationKind::OnPiles ? foundation.pileRebar
                                                                               : foundation.stripRebar;
    found.arrBarTop = rebar.arrBarTop;
    found.arrBarBottom = rebar.arrBarBottom;
    found.dSideCover = foundation.cover;
    found.dTieLegs = rebar.dTieLegs;
    found.dTieTop = rebar.dTieTop;
    found.dTieBottom = rebar.dTieBottom;
    found.dTrans1 = rebar.dTrans1;
    found.dTrans2 = rebar.dTrans2;
    found.dTrans3 = rebar.dTrans3;
    found.dTrans4 = rebar.dTrans4;
    return true;
}

// Turns each pair a[i], b[i] by the negative angle and keeps one component: the first for selector
// 0, the second for any other value. At 0 degrees that is simply a or b. The fifth result is also
// returned.
double CZyrDrawBase_FdnDraw::ConvertToCodeDatabyAngle(const double a[5], const double b[5], double degrees,
                                                      double out[5], int selector)
{
    for (int i = 0; i < 5; ++i) {
        // Both inputs are read before out[i] is written, so out may be the same array as a or b.
        const T_ZYR_POINT turned = Rotated({a[i], b[i]}, -degrees);
        out[i] = selector == 0 ? turned.x : turned.y;
    }
    return out[4];
}
