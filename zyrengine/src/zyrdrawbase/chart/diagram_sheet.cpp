// Plain drawing calls for the metafile diagrams, at real coordinates that are cut to whole logical units.

#include "zyrdrawbase/chart/diagram_sheet.h"

#include "framework/convert.h"

namespace zyr {

// SetBkMode returns the mode it replaces, so one call both sets transparent text and saves the old
// mode. The alignment is only read here, because Write sets it anew for each text.
DiagramSheet::DiagramSheet(CDC& dc)
    : m_dc(dc), m_pen(dc, CPen(PS_SOLID, 1, kBlack)), m_brush(dc, CBrush(kWhite)),
      m_font(dc, CFont({.lfHeight = 300, .lfWeight = FW_NORMAL, .lfFaceName = L"Book Antiqua"})),
      m_previousBackground(dc.SetBkMode(TRANSPARENT)), m_previousAlignment(dc.GetTextAlign())
{
}

DiagramSheet::~DiagramSheet()
{
    // Pen, brush and font need no lines here: their Selection members are destroyed after this
    // body.
    m_dc.SetBkMode(m_previousBackground);
    m_dc.SetTextAlign(m_previousAlignment);
}

void DiagramSheet::UsePen(int width, int style, COLORREF color)
{
    m_dc.SelectObject(CPen(style, width, color));
}

void DiagramSheet::UseFill(COLORREF color)
{
    m_dc.SelectObject(CBrush(color));
}

void DiagramSheet::UseFont(const LOGFONT& font)
{
    m_dc.SelectObject(CFont(font));
}

void DiagramSheet::DrawLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    m_dc.MoveTo(Truncate(from.x), Truncate(from.y));
    m_dc.LineTo(Truncate(to.x), Truncate(to.y));
}

void DiagramSheet::DrawLines(const T_ZYR_LINE_R_GROUP& lines)
{
    for (const auto& [from, to] : lines.items)
        DrawLine(from, to);
}

void DiagramSheet::DrawCurve(const CArray<T_ZYR_POINT>& points)
{
    // Starting at 1 pairs each point with its predecessor, so an empty array or a single point
    // draws nothing.
    for (int index = 1; index < points.GetSize(); ++index)
        DrawLine(points[index - 1], points[index]);
}

void DiagramSheet::DrawCircle(const T_ZYR_POINT& centre, double radius)
{
    // Cutting the centre before applying the radius keeps the circle's size independent of the
    // centre's fraction: x = 0.5 with radius 50 gives edges at -50 and 50.
    const double x = Truncate(centre.x);
    const double y = Truncate(centre.y);
    m_dc.Ellipse(Truncate(x - radius), Truncate(y + radius), Truncate(x + radius), Truncate(y - radius));
}

void DiagramSheet::Write(const T_ZYR_POINT& position, const CString& text, UINT alignment)
{
    m_dc.SetTextAlign(alignment);
    m_dc.TextOutW(Truncate(position.x), Truncate(position.y), text);
}

} // namespace zyr
