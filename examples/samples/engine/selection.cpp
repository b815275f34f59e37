// The five ways in which a drawing model shows its selected units.

#include "samples/catalogue.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

namespace zyr::samples {
namespace {

// Draws the same beam section five times in a row, once for each selection mode, so that the modes
// can be compared. Every panel has a model of its own: SetFormats fills its formats under the keys
// below, AddSection adds the units and selects most of them, and DrawSelectionModes then fits,
// converts and draws it. The keys are plain integers, and one key can serve in several format
// maps.
enum FormatKey { Concrete = 1, Bar = 2, Label = 3 };

constexpr COLORREF kHighlight = RGB(230, 90, 0);

void SetFormats(CZyrDrawBase_DrawCtrl& model)
{
    model.m_drawFormats[Concrete] = {.fillColor = RGB(235, 235, 235), .isFill = true};
    model.m_drawFormats[Bar] = {.lineWidth = 8};
    model.m_textFormats[Label] = {.height = 14, .position = TextAnchor::CentreMiddle};
    // Label is used again here without a clash, as texts and dimensions keep their formats in
    // separate maps.
    model.m_dimensionFormats[Label] = {.textHeight = 12};

    model.m_selectionDrawFormat = {.lineColor = kHighlight, .fillColor = RGB(255, 225, 170), .lineWidth = 3};
    model.m_selectionTextFormat = {.color = kHighlight, .height = 20, .position = TextAnchor::CentreMiddle};
    model.m_selectionDimensionFormat = {
        .textColor = kHighlight, .lineColor = kHighlight, .lineWidth = 2, .arrowType = EndMark::Open, .textHeight = 16};
}

/// A beam section of 300 by 500, all selected but its top bars and the caption.
void AddSection(CZyrDrawBase_DrawCtrl& model, const CString& caption)
{
    // AddDrawUnit returns the key of the new unit, which is what AddSelectedKey needs.
    model.AddSelectedKey(model.AddDrawUnit(Concrete, T_ZYR_RECT_R_GROUP{{{0, 0}, {300, 500}}}));
    model.AddSelectedKey(model.AddDrawUnit(Bar, T_ZYR_POINT_R_GROUP{{60, 60}, {150, 60}, {240, 60}}));
    model.AddSelectedKey(model.AddDrawUnit(Label, T_ZYR_TEXT_R_GROUP{{L"B1", {150, 250}}}));
    model.AddSelectedKey(model.AddDrawUnit(Label, T_ZYR_DIMENSION_R_GROUP{{L"300", {0, 500}, {300, 500}}}));
    // These bars stay unselected, to show the normal look beside the highlighted one.
    model.AddDrawUnit(Bar, T_ZYR_POINT_R_GROUP{{60, 440}, {240, 440}});
    model.AddDrawUnit(Label, T_ZYR_TEXT_R_GROUP{{caption, {150, -70}}});
}

void DrawSelectionModes(const Canvas& canvas)
{
    // Indexed by the selection mode, so the order must follow the mode values, starting from zero.
    const CArray<CString> captions{L"Not shown", L"Box", L"Formats", L"Colours", L"Colours and widths"};
    const int width = canvas.rect.Width() / captions.GetSize();
    for (int mode = SelectionNotShown; mode <= SelectionColorsAndWidths; ++mode) {
        CZyrDrawBase_DrawCtrl model;
        model.SetCDC(canvas.dc);
        model.m_painter.SetIsEMF(canvas.metafile);
        model.m_selectionMode = mode;
        SetFormats(model);
        AddSection(model, captions[mode]);
        // Fits the paper to the units, so it must follow AddSection and precede the conversion. On
        // a canvas 1000 wide, mode 2 gets the strip from 400 to 600.
        model.Auto_PaperFormat({canvas.rect.TopLeft() + CSize(mode * width, 0), CSize(width, canvas.rect.Height())},
                               {.top = 0.2, .bottom = 0.08, .left = 0.15, .right = 0.15});
        model.ConvertDrawData();
        model.Draw();
    }
}

const Family kSelection("engine", [](const Family& engine) {
    engine.Add("selection_modes", DrawSelectionModes, {1000, 360});
});

} // namespace
} // namespace zyr::samples
