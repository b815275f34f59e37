// Writes the view's drawing into an enhanced metafile.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include "zyrdrawbase/frame/drawing_aids.h"

using namespace zyr;

namespace {

void EnlargeFormats(CZyrDrawBase_DrawCtrl& model, int factor)
{
    const auto enlarge = [factor](auto&... sizes) { ((sizes = SaturatingMultiply(sizes, factor)), ...); };
    for (auto& [key, format] : model.m_drawFormats)
        enlarge(format.lineWidth, format.hatchWidth, format.hatchSize);
    for (auto& [key, format] : model.m_textFormats)
        enlarge(format.height);
    model.SetTextUnit_CurrFormatSizeRatio(factor);
    for (auto& [key, format] : model.m_dimensionFormats)
        enlarge(format.lineWidth, format.textHeight);
    for (auto& [key, format] : model.m_chartFormats) {
        for (T_ZYR_CHART_BOX_FORMAT* box : {&format.plotBox, &format.legendBox})
            enlarge(box->width, box->textHeight);
        for (T_ZYR_CHART_AXIS_FORMAT* axis : {&format.axisX, &format.axisY})
            enlarge(axis->axisWidth, axis->majorGridWidth, axis->minorGridWidth, axis->labelHeight, axis->titleHeight);
    }
}

} // namespace

bool CZyrDrawBase_DrawView::Make_EmfFile(const T_ZYR_STR_D& file, int width, int height)
{
    if (file.text.IsEmpty() || width == 0 || height == 0 || m_rcView.Width() == 0 || m_rcView.Height() == 0)
        return false;

    const int factor = std::max(Truncate(static_cast<double>(width) / m_rcView.Width()),
                                Truncate(static_cast<double>(height) / m_rcView.Height()));
    const CRect frame(0, 0, width, height);
    return DrawIntoMetafile(file.text, frame, kMetafileDescription, [&](CDC& dc) {
        CZyrDrawBase_DrawCtrl copy;
        copy.Copy(&m_DrawCtrl);
        copy.SetCDC(&dc);
        copy.m_painter.SetIsEMF(true);
        EnlargeFormats(copy, factor);
        copy.Auto_PaperFormat(frame, Margins::All(m_dFitMargin));
        copy.ConvertDrawData(true);
        copy.Draw();

        T_ZYR_DRAW_FORMAT axisFormat = m_AxisFormat;
        axisFormat.lineWidth = SaturatingMultiply(axisFormat.lineWidth, factor);
        Draw_AxisUnit(&copy, m_nAxisMode, SaturatingMultiply(m_nAxisLength, factor),
                      SaturatingMultiply(m_nAxisSize, factor), m_bAxisCapital, axisFormat, false, m_ptAxisOrg,
                      m_AxisOrg, m_dAxisDirX, m_dAxisDirY);
    });
}
