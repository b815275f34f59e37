// Windows: their family, their places and their painting.

#include "window/dialog.h"
#include "window/paintdc.h"

#include <gtest/gtest.h>

namespace {

// Exercises windows on a small scale: a child is placed relative to its parent but reported in
// screen coordinates, a window's end clears the links that others hold to it, and painting reaches
// the raster only while the window is shown. Windows live on the stack, so the end of a block
// destroys them.
TEST(Window, ChildrenAreFoundByIdAndPlacedInTheirParent)
{
    CWnd frame;
    CEdit edit;
    EXPECT_FALSE(edit.Create({}, &frame, 7)) << "the parent is no window yet";
    ASSERT_TRUE(frame.Create({100, 200, 500, 600}));
    ASSERT_TRUE(edit.Create({10, 20, 60, 40}, &frame, 7));

    EXPECT_EQ(frame.GetDlgItem(7), &edit);
    EXPECT_EQ(frame.GetDlgItem(8), nullptr);
    // The parent's corner is added to the child's: 100 + 10 and 200 + 20, with the size of 50 by
    // 20 kept.
    EXPECT_EQ(edit.GetWindowRect(), CRect(110, 220, 160, 240));
    EXPECT_EQ(edit.GetClientRect(), CRect(0, 0, 50, 20));
    EXPECT_EQ(frame.ScreenToClient(edit.GetWindowRect()), CRect(10, 20, 60, 40));
}

TEST(Window, NothingPointsToAWindowThatIsGone)
{
    // Declared outside the block so that it outlives its parent.
    CButton survivor;
    {
        CWnd frame;
        frame.Create({});
        survivor.Create({}, &frame, 1);
        {
            CDialog dialog;
            ASSERT_TRUE(dialog.Create(1, &frame));
            dialog.SetCapture();
        }
        EXPECT_EQ(frame.GetDlgItem(0), nullptr);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
    EXPECT_FALSE(survivor.IsWindow());
    EXPECT_EQ(survivor.GetParent(), nullptr);
}

TEST(Window, PaintsOnItsRasterOnlyWhileShown)
{
    struct : CWnd {
        void OnPaint() override { CPaintDC(this).SetPixel(2, 1, RGB(255, 0, 0)); }
    } window;
    window.Create({5, 5, 9, 8});
    window.RedrawWindow();
    EXPECT_TRUE(window.GetRaster().IsEmpty());

    window.ShowWindow();
    EXPECT_EQ(window.GetRaster().GetPixel(2, 1), RGB(255, 0, 0));
    window.SetWindowPos({0, 0, 30, 20});
    window.RedrawWindow();
    // The last pixel of 30 by 20, which the first raster of 4 by 3 did not have.
    EXPECT_EQ(window.GetRaster().GetPixel(29, 19), RGB(255, 255, 255));
}

} // namespace
