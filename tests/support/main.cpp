// The start of every test program: nothing that a test does reaches the user's desktop.

#include "framework/shell.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    zyr::SetMessageBoxHandler([](const CString&, UINT) {});
    zyr::SetShellOpenHandler([](const CString&) { return true; });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
