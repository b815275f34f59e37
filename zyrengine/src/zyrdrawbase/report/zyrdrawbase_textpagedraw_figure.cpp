// The page engine: charts, the host's previews, and the reading of their metafiles.

#include "zyrdrawbase/chart/zyrdrawbase_barcluster.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <climits>
#include <cmath>

namespace {

// In page units; PlaceFigure applies the page scale.
constexpr int kClusterWidth = 1550;
constexpr int kPMCurvePenWidth = 2;

/// A Windows metafile does not tell its size. In 0.01 mm.
constexpr CSize kWindowsMetafileSize(1000, 1000);

} // namespace

void CZyrDrawBase_TextPageDraw::DrawPMCurve(const ZYRDRAW_PMCURVE& figure)
{
    // The frame comes first: PlaceFigure may begin a new page, and m_dc must be read after that.
    const CRect frame = PlaceFigure(figure.dLeft, figure.dRight, figure.dHeight);
    // The values are handed on by index. Only the text height is scaled, and the fixed pen width
    // goes in where element 7 would be.
    const std::array<int, 12>& style = m_nCanvasVal;
    CZyrDrawBase_PMCurveDraw drawer;
    drawer.Set_Canvas(frame, 1, style[0], style[1], style[2], style[3], Scaled(style[kCanvasTextHeight]), style[5],
                      style[6], kPMCurvePenWidth, style[8], style[9], style[10], style[11], 1.0, m_strCanvasFont,
                      m_nCanvasInt);
    drawer.Draw_PMCurve_QReport(m_dc, frame, figure.curve, true);
}

void CZyrDrawBase_TextPageDraw::DrawCluster(const ZYRDRAW_CLUSTER& cluster)
{
    CZyrDrawBase_BarCluster drawer;
    drawer.Set_Canvas(PlaceFigure(0, kClusterWidth, cluster.dHeight));
    drawer.Draw_Cluster(m_dc, cluster, m_nScale, false);
}

// Reserves the height of a figure, on a new page if it does not fit, and gives its rectangle. A
// figure that is too tall even for an empty page is placed all the same.
CRect CZyrDrawBase_TextPageDraw::PlaceFigure(double left, double right, double height)
{
    if (IsBeyondPage(m_nScale * height))
        Draw_NewPage();
    // The exchange yields the top and leaves the position below the figure. At scale 1, a height
    // of 300 from y -500 leaves y at -800, and the rectangle runs from 500 to 800.
    const double top = std::exchange(m_dPosY, m_dPosY - m_nScale * height);
    return GetRect(m_nScale * left + m_dPosX, std::abs(top), m_nScale * right + m_dPosX, std::abs(m_dPosY));
}

void CZyrDrawBase_TextPageDraw::DrawPreview(const ZYRDRAW_TEXT_UNIT& unit)
{
    const double height = m_nScale * unit.dPreviewHeight;
    if (IsInViewOrSkip(height))
        DrawPreviewUnit(m_nScale * unit.dPreviewX, m_nScale * unit.dPreviewWidth, height, unit.nPreviewNo,
                        unit.bPreviewFlag);
}

void CZyrDrawBase_TextPageDraw::DrawPreviewPages(const ZYRDRAW_TEXT_UNIT& unit)
{
    if (!IsInViewOrSkip(m_nScale * unit.dPreviewHeight))
        return;
    // Off the printer the sizes take the page scale twice, and hosts allow for that.
    const double deviceScale = m_nReportDevice == zyr::ReportToPrinter ? 1 : m_nScale;
    // At a page scale of 2, a width of 100 becomes 200 on the printer and 400 elsewhere.
    const int width = Scaled(deviceScale * unit.dPreviewWidth);
    const int height = Scaled(deviceScale * unit.dPreviewHeight);
    for (int done = 0; done < m_nMetaFileEA; ++done) {
        // Room is made for each page of the preview separately, so a page break can fall between
        // two of them. The unit is needed to select its font again on the new page.
        MakeRoom(height + m_dLineHeight, unit);
        const int x = zyr::Truncate(m_nScale * m_dPosX + deviceScale * unit.dPreviewX);
        // A page that could not be inserted takes up no height.
        if (InsertPreviewNoOne(unit.strText, Scaled(m_dPosY), x, width, height, done + 1))
            m_dPosY -= height;
    }
}

// Only a window skips what is out of view. A skipped figure still moves the position, so that
// whatever follows keeps its place.
bool CZyrDrawBase_TextPageDraw::IsInViewOrSkip(double height)
{
    if (m_nReportDevice != zyr::ReportToWindow)
        return true;
    CRect view;
    GetExtentOfView(view);
    // With y growing upwards, this tests for an overlap. In a view from 0 down to -1000, a figure
    // of height 300 at -900 is drawn, while one at -1100 is skipped and leaves y at -1400.
    if (view.bottom <= m_dPosY && m_dPosY - height <= view.top)
        return true;
    m_dPosY -= height;
    return false;
}

void CZyrDrawBase_TextPageDraw::GetExtentOfView(CRect& view) const
{
    // Without a client area these limits let everything count as visible.
    view = {INT_MIN, INT_MAX, INT_MAX, INT_MIN};
    if (const std::optional<CRect> client = Context().GetClientArea()) {
        view = *client;
        // In a view whose y grows upwards the height is negative, so this moves the view down by a
        // twentieth: from 0 and -1000 to -50 and -1050.
        view.OffsetRect(0, view.Height() / 20);
    }
}

// Tries the three formats in turn and gives the first metafile that can be read, or an empty one
// when none can.
zyr::Metafile CZyrDrawBase_TextPageDraw::ReadMeta(const CString& path)
{
    for (const auto read : {zyr::LoadEnhancedMetafile, ConvertWinToEnh, ConvertPlaToEnh}) {
        if (zyr::Metafile metafile = read(path))
            return metafile;
    }
    return {};
}

zyr::Metafile CZyrDrawBase_TextPageDraw::ConvertWinToEnh(const CString& path)
{
    return zyr::LoadWindowsMetafile(path, kWindowsMetafileSize);
}

// No size is passed, as a placeable metafile carries its bounds in its header.
zyr::Metafile CZyrDrawBase_TextPageDraw::ConvertPlaToEnh(const CString& path)
{
    return zyr::LoadPlaceableMetafile(path);
}
