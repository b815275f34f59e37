// Every sample gives a picture that lies on its canvas, and the same one in a metafile.

#include "examples/each_sample.h"
#include "graphics/recording.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zyr::samples {
namespace {

using page::Point;

Point Turned(const Point& origin, double dx, double dy, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {origin.x + dx * std::cos(angle) + dy * std::sin(angle),
            origin.y - dx * std::sin(angle) + dy * std::cos(angle)};
}

/// The points that span a primitive.
template <class Primitive>
std::vector<Point> Outline(const Primitive& shape)
{
    if constexpr (requires { shape.points; })
        return shape.points;
    else if constexpr (requires { shape.box; })
        return {{shape.box.left, shape.box.top}, {shape.box.right, shape.box.bottom}};
    else if constexpr (requires { shape.sweep; })
        return {Turned(shape.center, shape.radiusX, 0, shape.start),
                Turned(shape.center, shape.radiusX, 0, shape.start + shape.sweep)};
    else if constexpr (requires { shape.text; })
        return {Turned(shape.position, 0, shape.height / 2, shape.angle),
                Turned(shape.position, shape.width, shape.height / 2, shape.angle)};
    else
        return {shape.position};
}

/// The box around all that is drawn on the context, in pixels.
page::Box Extent(const RecordingDC& dc)
{
    page::Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const page::Primitive& primitive : dc.Primitives()) {
        for (const auto& [x, y] : std::visit([](const auto& shape) { return Outline(shape); }, primitive)) {
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

/// The box around all that a sample draws, in logical units with y down.
page::Box Extent(const Sample& sample, bool metafile)
{
    RecordingDC dc(TextMetrics::Real);
    if (metafile) {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(1, -1);
    }
    EXPECT_TRUE(sample.Draw(dc, metafile));
    return Extent(dc);
}

/// The same in a metafile of hundredths of an inch, as the gallery writes it, whose units are smaller than a pixel.
page::Box ExtentInHundredthsOfAnInch(const Sample& sample)
{
    RecordingDC dc(TextMetrics::Real);
    dc.SetMapMode(MM_LOENGLISH);
    EXPECT_TRUE(sample.Draw(dc, true));
    const double pixelsPerUnit = 0.254 / dc.GetPixelSize();
    const page::Box box = Extent(dc);
    return {box.left / pixelsPerUnit, box.top / pixelsPerUnit, box.right / pixelsPerUnit, box.bottom / pixelsPerUnit};
}

const Sample& SampleNamed(const std::string& path)
{
    const auto found = std::ranges::find(Catalogue(), path, &Sample::Path);
    if (found == Catalogue().end())
        throw std::invalid_argument("no sample " + path);
    return *found;
}

TEST_P(EachSample, LiesOnItsCanvas)
{
    constexpr double kSlack = 2;
    for (const bool metafile : {false, true}) {
        const page::Box box = Extent(GetParam(), metafile);
        EXPECT_TRUE(box.left >= -kSlack && box.top >= -kSlack && box.right <= GetParam().size.cx + kSlack &&
                    box.bottom <= GetParam().size.cy + kSlack)
            << box << (metafile ? " in a metafile" : " on a bitmap");
    }
}

TEST_P(EachSample, MarksABitmapAndAMetafile)
{
    BitmapDC dc(GetParam().size.cx, GetParam().size.cy);
    ASSERT_TRUE(GetParam().Draw(dc));
    const auto pixels = dc.GetCurrentBitmap().Pixels();
    EXPECT_NE(std::adjacent_find(pixels.begin(), pixels.end(), std::not_equal_to()), pixels.end());

    const test::ScratchFolder folder;
    constexpr std::size_t kEmptyMetafileBytes = 300;
    ASSERT_TRUE(WriteMetafile(GetParam(), FromUtf8((folder / "sample.emf").string())));
    EXPECT_GT(test::ReadFile(folder / "sample.emf").size(), kEmptyMetafileBytes);
}

// Drawers that expect 0.01 mm get a canvas of their own units, which must cover the sample's canvas on every
// surface, however large the surface's units are.
TEST(FineUnits, FillTheCanvasOfABitmapAndOfAMetafileAlike)
{
    constexpr double kSlack = 1.5;
    for (const char* path : {"rc/slab_two_way", "rc/beam_row_in_cells"}) {
        const Sample& sample = SampleNamed(path);
        const page::Box bitmap = Extent(sample, false);
        const page::Box metafile = ExtentInHundredthsOfAnInch(sample);
        EXPECT_NEAR(metafile.left, bitmap.left, kSlack) << path;
        EXPECT_NEAR(metafile.top, bitmap.top, kSlack) << path;
        EXPECT_NEAR(metafile.right, bitmap.right, kSlack) << path;
        EXPECT_NEAR(metafile.bottom, bitmap.bottom, kSlack) << path;
    }
}

} // namespace
} // namespace zyr::samples
