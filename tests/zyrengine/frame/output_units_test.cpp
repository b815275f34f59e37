// Values and unit texts in the units of the report.

#include "zyrdrawbase/frame/zyrdrawbasemetafile.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion of values and unit texts on a fixture that is itself the metafile, so each
// test starts without unit data.
struct OutputUnits : testing::Test, CZyrDrawBaseMetaFile {};

TEST_F(OutputUnits, FollowTheLastUnitData)
{
    // Until units are set, values pass unchanged and their unit text is empty.
    EXPECT_EQ(GetDrawMoment(12.5), 12.5);
    EXPECT_EQ(GetUnitTextMoment(), L"");

    const T_ZYR_UNIT_INDEX model{.length = zyr::Millimetre, .force = zyr::Newton};
    ZYRBASE_RPRT_UNIT report{.keepModelUnits = false, .length = zyr::Metre, .force = zyr::Kilonewton};
    SetUnitData(model, report);
    // 250e6 N·mm divided by 1000 for the force and 1000 for the length is 250 kN·m. In the same
    // way 0.3 N/mm² is 300 kN/m².
    EXPECT_DOUBLE_EQ(GetDrawMoment(250e6), 250);
    EXPECT_EQ(GetUnitTextMoment(), L"kN·m");
    EXPECT_DOUBLE_EQ(GetDrawSoilCapacity(0.3), 300);
    EXPECT_EQ(GetUnitTextWindVelocity(), L"m/s");

    // The flag outweighs the metre and kilonewton that are still set in the report.
    report.keepModelUnits = true;
    SetUnitData(model, report);
    EXPECT_EQ(GetDrawMoment(250e6), 250e6);
    EXPECT_EQ(GetUnitTextMoment(), L"N·mm");
}

} // namespace
