// No spoilt field swells a drawing far beyond the sample that it spoils.

#include "examples/each_sample.h"
#include "framework/exception.h"
#include "graphics/metafile.h"

namespace zyr::samples {
namespace {

/// The size of the sample as an enhanced metafile, drawn with the alteration.
std::size_t MetafileBytes(const Sample& sample, Alteration& alteration)
{
    constexpr double kFrameUnitsPerLogicalUnit = 25.4;
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr,
                      CRect(0, 0, Round(sample.size.cx * kFrameUnitsPerLogicalUnit),
                            Round(sample.size.cy * kFrameUnitsPerLogicalUnit)),
                      FromUtf8(sample.name));
    dc.SetMapMode(MM_LOENGLISH);
    try {
        sample.draw({&dc, CRect({}, sample.size), true}, alteration);
    } catch (const CInvalidArgException&) {
    }
    return dc.CloseEnhanced().Bytes().size();
}

TEST_P(EachSample, NoSpoiltFieldSwellsItsMetafile)
{
    // What the canvas can show of ticks, rows and marks stays within a few megabytes of the sample.
    constexpr std::size_t kMostExtraBytes = 4'000'000;
    Alteration none = Alteration::None();
    const std::size_t sound = MetafileBytes(GetParam(), none);
    for (int number = 0;; ++number) {
        Alteration alteration = Alteration::Numbered(number);
        const std::size_t bytes = MetafileBytes(GetParam(), alteration);
        if (alteration.Description().empty())
            break;
        EXPECT_LE(bytes, sound + kMostExtraBytes) << alteration.Description();
    }
}

} // namespace
} // namespace zyr::samples
