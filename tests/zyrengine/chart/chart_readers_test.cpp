// The files that the diagrams write themselves, as LibreOffice shows them.

#include "samples/chart/column_curves.h"
#include "support/pictures.h"
#include "support/readers.h"
#include "support/scratch_folder.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"

#include <gtest/gtest.h>

using namespace zyr::test;

namespace {

class DiagramFile : public testing::Test {
protected:
    /// The box of all that is drawn, in 0.01 mm with y down like the frame and the size of a pixel.
    CRect Ink(const CRect& frame, int pixel) const
    {
        const CRect ink = InkBox(RenderWithLibreOffice(file, {frame.Width() / pixel, frame.Height() / pixel}));
        return {frame.left + ink.left * pixel, frame.top + ink.top * pixel, frame.left + ink.right * pixel,
                frame.top + ink.bottom * pixel};
    }

    const ScratchFolder folder;
    const std::filesystem::path file = folder / "diagram.emf";
    const CString path = zyr::FromUtf8(file.string());
};

TEST_F(DiagramFile, AFrameThatStartsAboveAndLeftOfTheOriginShowsItsPlot)
{
    CZyrDrawBase_PMDiagram::DrawMMDiagram({path}, {.secondCurve = {{-200, -100}, {200, 100}}});
    const CRect ink = Ink(CZyrDrawBase_PMDiagram::kPointListFrame, 10);
    EXPECT_NEAR(ink.top, -3000, 30);
    EXPECT_NEAR(ink.right, 3000, 30);
    // Without titles, only numbers 60 high lie below and left of the plot.
    EXPECT_NEAR(ink.bottom, 60, 30);
    EXPECT_NEAR(ink.left, -90, 60);
}

TEST_F(DiagramFile, TheUprightSheetHasItsTableInsideTheMargins)
{
    ASSERT_TRUE(CZyrDrawBase_PMCurveDraw().Draw_PMCurve_Convert_EmfImage(path, 2, zyr::samples::ColumnInteraction(),
                                                                         enPMTable::ResultsBelow));
    // 9600 x 11800 drawing units fill 82 % of the width, and are centred in the height.
    const CRect ink = Ink({0, 0, 21000, 29700}, 30);
    EXPECT_NEAR(ink.bottom, 29700 / 2 + 0.82 * 21000 * 11800 / 9600 / 2, 90);
    EXPECT_GT(ink.left, 0);
    EXPECT_LT(ink.right, 21000);
}

} // namespace
