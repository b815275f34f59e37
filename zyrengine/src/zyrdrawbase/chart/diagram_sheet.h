// Plain drawing calls for the metafile diagrams, at real coordinates that are cut to whole logical units.

#pragma once

#include "graphics/dc.h"
#include "zyrdrawbase/records/groups.h"

namespace zyr {

/// Writes transparent texts in "Book Antiqua" until told otherwise. At the end of its scope the context has its own
/// pen, brush, font and text settings again.
class DiagramSheet {
public:
    explicit DiagramSheet(CDC& dc);
    DiagramSheet(const DiagramSheet&) = delete;
    DiagramSheet& operator=(const DiagramSheet&) = delete;
    ~DiagramSheet();

    void UsePen(int width, int style = PS_SOLID, COLORREF color = kBlack);
    void UseFill(COLORREF color);
    void UseFont(const LOGFONT& font);

    void DrawLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to);
    void DrawLines(const T_ZYR_LINE_R_GROUP& lines);
    /// Each segment is a line of its own.
    void DrawCurve(const CArray<T_ZYR_POINT>& points);
    void DrawCircle(const T_ZYR_POINT& centre, double radius);
    void Write(const T_ZYR_POINT& position, const CString& text, UINT alignment = TA_LEFT | TA_TOP);

private:
    CDC& m_dc;
    Selection<CPen> m_pen;
    Selection<CBrush> m_brush;
    Selection<CFont> m_font;
    int m_previousBackground;
    UINT m_previousAlignment;
};

} // namespace zyr
