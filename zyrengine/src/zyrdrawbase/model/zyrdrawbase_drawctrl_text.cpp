// The model's services for labels: number texts, the overriding font, and scaling of text heights and line widths.

#include "zyrdrawbase/model/entities.h"
#include "zyrdrawbase/model/unit_format.h"

#include <cmath>

namespace {

constexpr double kLeastNumber = 1e-7; // smaller magnitudes read as zero
constexpr int kDigitsPerGroup = 3;

int DecimalsFor(double magnitude)
{
    struct Precision {
        double from;
        int decimals;
    };
    static constexpr Precision kPrecisions[] = {{10, 0},   {0.1, 2},  {0.01, 3}, {1e-3, 4},
                                                {1e-4, 5}, {1e-5, 6}, {1e-6, 7}};
    for (const Precision& precision : kPrecisions) {
        if (magnitude >= precision.from)
            return precision.decimals;
    }
    return 8;
}

/// Multiplies sizes by a ratio, dropping the fraction also from those that are kept as doubles.
struct Scaler {
    double ratio;

    void operator()(auto&... sizes) const { ((sizes = zyr::Truncate(sizes * ratio)), ...); }
};

template <class Format, class Visit>
void ForEachFormat(CMap<int, Format>& table, Format& selectionFormat, const Visit& visit)
{
    for (auto& [key, format] : table)
        visit(format);
    visit(selectionFormat);
}

template <class Text>
void ScaleOwnHeights(CArray<Text>& texts, const Scaler& scale)
{
    for (Text& text : texts)
        scale(text.format.height);
}

void ScaleTicksAndSeries(CArray<T_ZYR_CHART_R>& charts, const Scaler& scale)
{
    for (T_ZYR_CHART_R& chart : charts) {
        scale(chart.info.axisX.tickRatio, chart.info.axisY.tickRatio);
        for (auto& series : chart.series)
            scale(series.format.lineWidth, series.format.markSize);
    }
}

void ScaleTextHeights(CZyrDrawBase_DrawCtrl& model, const Scaler& scale)
{
    ForEachFormat(model.m_textFormats, model.m_selectionTextFormat, [&](auto& format) { scale(format.height); });
}

void ScaleDimensionTexts(CZyrDrawBase_DrawCtrl& model, const Scaler& scale)
{
    ForEachFormat(model.m_dimensionFormats, model.m_selectionDimensionFormat, [&](auto& format) {
        scale(format.textHeight);
        if (!format.byTextHeight)
            scale(format.ratio1, format.ratio2, format.ratio3, format.ratio4);
    });
}

void ScaleChartTexts(CZyrDrawBase_DrawCtrl& model, const Scaler& scale)
{
    ForEachFormat(model.m_chartFormats, model.m_selectionChartFormat, [&](auto& format) {
        scale(format.plotBox.textHeight, format.legendBox.textHeight);
        for (T_ZYR_CHART_AXIS_FORMAT* axis : {&format.axisX, &format.axisY})
            scale(axis->labelHeight, axis->titleHeight);
    });
}

void ScalePens(CZyrDrawBase_DrawCtrl& model, const Scaler& scale)
{
    ForEachFormat(model.m_drawFormats, model.m_selectionDrawFormat,
                  [&](auto& format) { scale(format.lineWidth, format.hatchWidth, format.hatchSize); });
    ForEachFormat(model.m_dimensionFormats, model.m_selectionDimensionFormat,
                  [&](auto& format) { scale(format.lineWidth); });
    ForEachFormat(model.m_chartFormats, model.m_selectionChartFormat, [&](auto& format) {
        scale(format.plotBox.width, format.legendBox.width);
        for (T_ZYR_CHART_AXIS_FORMAT* axis : {&format.axisX, &format.axisY})
            scale(axis->axisWidth, axis->majorGridWidth, axis->minorGridWidth);
    });
}

} // namespace

CString CZyrDrawBase_DrawCtrl::GetNumStr(double value, bool showZero)
{
    const double magnitude = std::abs(value);
    if (magnitude < kLeastNumber)
        return showZero ? L"0.000" : L"-";

    CString text = zyr::Format(CZyrDrawBase_DrawFunc::GetDoubleStringFormat(DecimalsFor(magnitude)), magnitude);
    AddComma1000(text);
    return value < 0 ? L'-' + text : text;
}

// The text has no sign, and a number that has decimals is too small for a comma.
void CZyrDrawBase_DrawCtrl::AddComma1000(CString& text)
{
    if (text.Find(L'.') >= 0)
        return;
    for (int position = text.GetLength() - kDigitsPerGroup; position > 0; position -= kDigitsPerGroup)
        text.Insert(position, L',');
}

void CZyrDrawBase_DrawCtrl::SetFontInfo(const CString& fontName, UINT headSize, UINT bodySize)
{
    m_fontName = fontName;
    m_fontSizeHead = headSize;
    m_fontSizeBody = bodySize;
}

void CZyrDrawBase_DrawCtrl::ChangeFontName()
{
    if (m_fontName.IsEmpty())
        return;
    for (auto& [key, format] : m_textFormats)
        format.fontName = m_fontName;
    for (auto& [key, format] : m_dimensionFormats)
        format.fontName = m_fontName;
    for (auto& [key, format] : m_chartFormats) {
        format.plotBox.font = format.legendBox.font = m_fontName;
        format.axisX.labelFont = format.axisX.titleFont = m_fontName;
        format.axisY.labelFont = format.axisY.titleFont = m_fontName;
    }
}

void CZyrDrawBase_DrawCtrl::SetTextUnit_CurrFormatSizeRatio(double ratio)
{
    for (const auto& [key, unit] : m_units) {
        if (auto* text = zyr::EntityCast<zyr::UnitKind::Text>(unit.get())) {
            ScaleOwnHeights(text->m_paper.items, {ratio});
            ScaleOwnHeights(text->m_real.items, {ratio});
        }
    }
}

void CZyrDrawBase_DrawCtrl::SetTextUnit_FormatSizeRatio(double ratio, bool lines, bool texts, bool dimensions,
                                                        bool charts)
{
    if (ratio <= 0)
        return;

    const Scaler scale{ratio};
    if (texts)
        ScaleTextHeights(*this, scale);
    if (dimensions)
        ScaleDimensionTexts(*this, scale);
    if (charts)
        ScaleChartTexts(*this, scale);
    if (lines)
        ScalePens(*this, scale);

    for (const auto& [key, unit] : m_units) {
        auto* chart = zyr::EntityCast<zyr::UnitKind::Chart>(unit.get());
        if (chart && lines) // its paper records follow by the conversion
            ScaleTicksAndSeries(chart->m_real.items, scale);
        if (chart || unit->GetFormatType() == zyr::FormatType::Dimension)
            zyr::ConvertUnit(*this, *unit, true);
    }
}
