// Geologic columnar sections.

#include "base/zyrbaseunit.h"
#include "samples/catalogue.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_geodraw.h"

namespace zyr::samples {
namespace {

// Draws one soil profile three ways: with a chart, limited to a range of levels, and beside a
// retaining wall. WithChart holds the profile, and the other two functions copy it and switch
// options. Draw first completes the options with the canvas's rectangle and metafile, then picks
// an overload by whether the site has markers. A site without markers therefore takes the plain
// route, and its bar level is never read.
struct Site {
    ZYRDRAW_GEOLOGIC_COLUMNAR_OPTION option;
    ZYRDRAW_GEOLOGIC_COLUMNAR_SECT section;
    CArray<ZYRDRAW_GEOLOGIC_LEVEL_MARK> markers;
    double barLevel = 0;
};

Site WithChart()
{
    // Levels are negative downwards and fall from -2.5 to -20. Data and display units are both
    // metres, so the figures appear unconverted.
    return {.option = {.textHeight = 14,
                       .fillLayers = true,
                       .hatchLayers = true,
                       .showDescription = true,
                       .showChart = true,
                       .depthTitle = L"Depth",
                       .thicknessTitle = L"Thick.",
                       .layerTitle = L"Layer",
                       .chartTitle = L"SPT N value",
                       .dataUnit = Metre,
                       .displayUnit = Metre,
                       .decimals = 2},
            .section = {.layers = {{L"Fill", L"loose, with gravel", -2.5, 6, RGB(222, 205, 170), Hatch::DiagonalGrid},
                                   {L"Silty clay", L"soft", -7, 4, RGB(190, 210, 225), Hatch::Horizontal},
                                   {L"Sand", L"medium dense", -12.5, 22, RGB(245, 230, 150), Hatch::Dots},
                                   {L"Gravel", L"dense", -16, 38, RGB(215, 215, 200), Hatch::Rings},
                                   {L"Weathered rock", L"granite", -20, 50, RGB(220, 190, 185), Hatch::Crosses}}}};
}

Site WithRange()
{
    Site site = WithChart();
    site.option.showDescription = site.option.fillLayers = false;
    site.section.useRange = true;
    // Both limits fall between layer levels, not on them: -5 lies between -2.5 and -7, and -18
    // between -16 and -20. This shows layers that are cut at both ends.
    site.section.rangeLevel1 = -5;
    site.section.rangeLevel2 = -18;
    return site;
}

Site WithRetainingWall()
{
    Site site = WithChart();
    site.option.showChart = false;
    // A filled marker list is also what makes Draw choose the wall overload. The struts are spaced
    // 3 apart.
    site.markers = {{GeologicMarker::Arrow, L"Strut 1", -1.5},
                    {GeologicMarker::Arrow, L"Strut 2", -4.5},
                    {GeologicMarker::Arrow, L"Strut 3", -7.5},
                    {GeologicMarker::GroundSymbol, L"", -10}};
    // Lies between the layer levels -12.5 and -16, below the lowest marker at -10.
    site.barLevel = -15;
    return site;
}

void Draw(const Canvas& canvas, Site& site)
{
    // The site is taken by non-const reference because these two options depend on the canvas and
    // are known only now.
    site.option.rect = canvas.rect;
    site.option.metafile = canvas.metafile;
    CZyrDrawBase_GeoDraw drawer;
    if (site.markers.IsEmpty())
        return drawer.DrawGeologicColumnarSect(canvas.dc, site.option, site.section);
    // Bundling section, markers and bar level into one value selects the other overload of the
    // same method.
    drawer.DrawGeologicColumnarSect(canvas.dc, site.option,
                                    ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV{site.section, site.markers, site.barLevel});
}

const Family kColumnarSections("foundation", [](const Family& foundation) {
    constexpr CSize kSize{760, 760};
    foundation.Add("columnar_section", WithChart(), Draw, kSize);
    foundation.Add("columnar_section_range", WithRange(), Draw, kSize);
    foundation.Add("columnar_section_wall", WithRetainingWall(), Draw, kSize);
});

} // namespace
} // namespace zyr::samples
