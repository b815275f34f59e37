// The metafiles of the library's interface, as LibreOffice shows them.

#include "support/pictures.h"
#include "support/readers.h"
#include "support/scratch_folder.h"
#include "zyrengine/frame/loaded_library.h"

#include <gtest/gtest.h>

using namespace zyr::test;

namespace {

// Has the library write each requested picture to an EMF file, renders that file with LibreOffice
// and measures the box of its ink.
TEST(LibraryEntryReaders, EveryPictureFillsMostOfItsFrameAndStaysInside)
{
    constexpr int kFrameUnitsPerPixel = 20;
    const LoadedLibrary library;
    const ScratchFolder folder;
    for (const PictureRequest& request : PictureRequests()) {
        SCOPED_TRACE(request.name);
        const std::filesystem::path file = folder / (request.name + std::string(".emf"));
        ASSERT_TRUE(request.make(zyr::FromUtf8(file.string()), OptionFor(request.frame)));

        // The limits below follow from this size: a frame of 18000 by 6000 gives 900 by 300
        // pixels, so the ink must be more than 450 wide and 150 high.
        const CSize size(request.frame.Width() / kFrameUnitsPerPixel, request.frame.Height() / kFrameUnitsPerPixel);
        const CRect ink = InkBox(RenderWithLibreOffice(file, size));
        EXPECT_GT(ink.Width(), size.cx / 2);
        EXPECT_GT(ink.Height(), size.cy / 2);
        // The narrowest of the four margins decides, so ink that touches a single edge already
        // fails.
        EXPECT_GT(std::min({ink.left, ink.top, size.cx - ink.right, size.cy - ink.bottom}), 0);
    }
}

} // namespace
