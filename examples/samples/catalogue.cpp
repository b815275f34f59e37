// The catalogue of realistic input records, which serves the gallery, the viewer, the benchmarks and the tests.

#include "samples/catalogue.h"

#include "framework/convert.h"
#include "graphics/metafile.h"
#include "graphics/recording.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <algorithm>

namespace zyr::samples {

namespace {

// Keeps one list of samples sorted by path, which Family objects fill from their constructors and
// Catalogue hands out read-only. The list is a static inside a function, so it exists from the
// first registration on, whichever source file's globals are initialised first. The function
// stored in a sample does the drawing: Draw and FillModel call it with an alteration that changes
// nothing, and WriteMetafile goes through Draw.
std::vector<Sample>& Samples()
{
    static std::vector<Sample> samples;
    return samples;
}

} // namespace

CanvasSettings Canvas::Settings() const
{
    return {.canvas = rect,
            .metafile = metafile,
            .axisMode = SectionAxes,
            .axisStyle = AxisLines,
            .dimLevel = 1,
            .drawKind = 1,
            .textHeight = 16,
            .barMarkSize = 8,
            .penWidth = 1,
            .markSize = 8,
            .lenUnit2 = 2,
            .areaRatio = 0.8};
}

CDC& Canvas::Show(const CRect& frame) const
{
    constexpr double kHundredthInch = 0.254; // millimetres
    const bool isMetafile = dc->GetMapMode() == MM_LOENGLISH;
    const double pixelsPerUnit = isMetafile ? kHundredthInch / dc->GetPixelSize() : 1;
    // A metafile's pixels are not the canvas's, so there the extents count hundredths, lest a whole number of its
    // pixels leave the drawing short of the canvas's edge.
    const int fineness = isMetafile ? 100 : 1;
    // The old mode is read above, before this call replaces it. GDI ignores extents in the fixed
    // modes, and in this one it needs the window extent before the viewport extent to keep the
    // units square.
    dc->SetMapMode(MM_ISOTROPIC);
    dc->SetWindowOrg(frame.left, -frame.top);
    dc->SetWindowExt(frame.Width() * fineness, frame.Height() * fineness);
    dc->SetViewportExt(Round(rect.Width() * pixelsPerUnit * fineness),
                       -Round(rect.Height() * pixelsPerUnit * fineness));
    return *dc;
}

void Canvas::Keep(const CZyrDrawBase_DrawCtrl& drawer) const
{
    if (model)
        model->Copy(&drawer);
}

bool Sample::Draw(CDC& dc, bool metafile) const
{
    Alteration none = Alteration::None();
    return draw({&dc, CRect({}, size), metafile}, none);
}

bool Sample::FillModel(CZyrDrawBase_DrawCtrl& model) const
{
    DiscardingDC dc(TextMetrics::Real);
    Alteration none = Alteration::None();
    const bool isDrawn = draw({.dc = &dc, .rect = CRect({}, size), .model = &model}, none);
    // The context dies with this function, so the model must let go of it first.
    model.SetCDC(nullptr);
    return isDrawn && model.Get_FinalEntityNum() > 0;
}

const std::vector<Sample>& Catalogue()
{
    return Samples();
}

Family::Family(std::string name, void (*addSamples)(const Family&)) : m_name(std::move(name))
{
    addSamples(*this);
}

void Family::Add(std::string name, std::function<void(const Canvas&)> draw, CSize size) const
{
    Register({m_name, std::move(name), size, [draw = std::move(draw)](const Canvas& canvas, Alteration&) {
                  draw(canvas);
                  return true;
              }});
}

void Family::Register(Sample sample)
{
    // Equal paths are both kept, in order of registration. An insertion moves later samples, so
    // references to them hold only once registration is over.
    const auto place = std::ranges::upper_bound(Samples(), sample.Path(), {}, &Sample::Path);
    Samples().insert(place, std::move(sample));
}

bool WriteMetafile(const Sample& sample, const CString& path)
{
    // The frame counts hundredths of a millimetre and a logical unit is 0.01 inch, so 800 units
    // become 20320.
    constexpr double kFrameUnitsPerLogicalUnit = 25.4;
    const CRect frame(0, 0, Round(sample.size.cx * kFrameUnitsPerLogicalUnit),
                      Round(sample.size.cy * kFrameUnitsPerLogicalUnit));
    CMetaFileDC dc;
    if (!dc.CreateEnhanced(nullptr, path, frame, FromUtf8(sample.name)))
        return false;
    dc.SetMapMode(MM_LOENGLISH);
    return sample.Draw(dc, true) && dc.CloseEnhanced();
}

} // namespace zyr::samples
