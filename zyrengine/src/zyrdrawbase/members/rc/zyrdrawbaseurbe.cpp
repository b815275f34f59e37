// A row of reinforced-concrete beam sections.

#include "zyrdrawbase/members/rc/zyrdrawbaseurbe.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/rc/beam_reinforcement.h"

#include <algorithm>

using namespace zyr;

namespace {

// Draws several beams side by side with the drawing steps of a single beam. Each section is
// converted to a beam record, made the current beam by DrawPosi and drawn at its own foot point,
// and one fit follows the whole row. DRAW_Beam_IZyr places the beams in equal cells at a fixed
// scale, while DRAW_KURBE spaces them by the size of the first one.
enum Size { Height = 0, Width = 1, TeeWebWidth = 2, SlabThickness = 3 };

ZYRDRAW_KUFBE ConvertData(const ZYRDRAW_SECT_BEAM& section)
{
    // The size slots change meaning with the shape. In a T the Width slot holds the flange and
    // TeeWebWidth the web; in other shapes Width is the web.
    const bool isTee = section.strShape == L"T";
    ZYRDRAW_KUFBE beam{.webWidth = section.dDim[isTee ? TeeWebWidth : Width],
                       .height = section.dDim[Height],
                       .topCover = section.dTopDimDepth,
                       .bottomCover = section.dBotDimDepth,
                       .slabThickness = section.dDim[SlabThickness],
                       .flangeWidth = section.dDim[isTee ? Width : TeeWebWidth],
                       .isTee = isTee};
    rc::SetReinforcement(beam, section.arTopBar, section.arBotBar, section.sbSkin1, section.dStirrupLegs,
                         section.dStirrupDia);
    return beam;
}

bool IsRow(const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& sections)
{
    return !sections.IsEmpty() && names.GetSize() == sections.GetSize();
}

/// Real units per device unit.
double GetScale4IZyr(const CArray<ZYRDRAW_SECT_BEAM>& sections)
{
    constexpr double kLargestSizeOnPaper = 3500;
    double width = 0;
    double height = 0;
    for (const ZYRDRAW_SECT_BEAM& section : sections) {
        width = std::max({width, section.dDim[Width], section.dDim[TeeWebWidth]});
        height = std::max(height, section.dDim[Height]);
    }
    // A largest size of 700 gives 700 / 3500 = 0.2. Sections without a usable width or height get
    // 1.0, which keeps the pitch from shrinking to zero.
    return width < kTolerance || height < kTolerance ? 1.0 : std::max(width, height) / kLargestSizeOnPaper;
}

/// The further room, in web widths, that keeps deep beams apart.
double ExtraRoom(const ZYRDRAW_KUFBE& beam)
{
    const double slenderness = IsZero(beam.webWidth) ? 0 : beam.height / beam.webWidth;
    if (slenderness <= 1.5)
        return 0;
    // A beam of 600 x 300 has a ratio of 2 and so gets 1.25 web widths; from 4 upward it stays at
    // 1.6.
    return slenderness < 2 ? 1.0 : slenderness < 3 ? 1.25 : slenderness < 4 ? 1.5 : 1.6;
}

} // namespace

bool CZyrDrawBaseURBE::DRAW_Beam_IZyr(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& sections)
{
    if (!IsRow(names, sections))
        return false;

    SetData(dc);
    const double scale = GetScale4IZyr(sections);
    // Each cell is as wide as the canvas is high, and each beam stands in the middle of its cell.
    const double pitch = m_rcCanvas.Height() * scale;
    DrawLine(0, 0, m_rcCanvas.Width() * scale, 0, RowExtent); // makes the fit keep that scale
    for (int i = 0; i < sections.GetSize(); ++i)
        DrawPosi({i * pitch + pitch / 2, 0}, sections[i], names[i], true);
    FitAndDraw({});
    return true;
}

bool CZyrDrawBaseURBE::DRAW_KURBE(CDC* dc, const CArray<CString>& names, const CArray<ZYRDRAW_SECT_BEAM>& sections)
{
    constexpr Margins kPreview{.top = 0.1, .bottom = 0.1, .left = 0.05, .right = 0.05};
    constexpr Margins kFullSize{.top = 0.15, .bottom = 0.1, .left = 0.1, .right = 0.05};
    if (!IsRow(names, sections))
        return false;

    SetData(dc);
    const double spacing = GetSectionOffset(sections[0]);
    // Only the first beam is drawn with dimensions.
    for (int i = 0; i < sections.GetSize(); ++i)
        DrawPosi({i * spacing, 0}, sections[i], names[i], i == 0);
    FitAndDraw(m_isPreview ? kPreview : kFullSize);
    return true;
}

void CZyrDrawBaseURBE::DrawPosi(const T_ZYR_POINT& foot, const ZYRDRAW_SECT_BEAM& section, const CString& name,
                                bool withDims)
{
    SetData(ConvertData(section));
    DrawSect(foot, name, withDims);
    DrawRBar(foot);
}

double CZyrDrawBaseURBE::GetSectionOffset(const ZYRDRAW_SECT_BEAM& section)
{
    const ZYRDRAW_KUFBE beam = ConvertData(section);
    // GetSlabLength reads the current beam, so it must be set first. DrawPosi replaces it later
    // for each section.
    SetData(beam);
    const double slabRoom = 2 * GetSlabLength() + beam.slabThickness;
    // A 300 x 600 beam without slab room gets 300 + 105 + 375 = 780 from foot to foot.
    return beam.webWidth + (IsZero(slabRoom) ? 0.35 * beam.webWidth : slabRoom) + ExtraRoom(beam) * beam.webWidth;
}
