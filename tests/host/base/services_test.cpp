// Sorting, units, number texts, settings and the host's folder.
#include "base/filectrl.h"
#include "base/qsortd.h"
#include "base/settings.h"
#include "base/zyrbasecomm.h"
#include "base/zyrbaseunit.h"
#include "framework/array.h"
#include "framework/path.h"
#include "support/fake_desktop.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

namespace {

using testing::ElementsAre;
using zyr::Quantity;

TEST(Sorting, IsAscendingAndCarriesTheIndices)
{
    // The equal 3s show whether order is kept, and the NaN, which compares false with everything,
    // would upset a plain less-than sort.
    CArray<double> values{3, NAN, -1, 3, 2};
    CArray<double> copy = values;
    CArray<int> indices{0, 1, 2, 3, 4};
    CQSortD::QSortDbl(copy);
    CQSortD::QSortDblWithIndex(indices, values);
    EXPECT_THAT(copy, ElementsAre(-1, 2, 3, 3, testing::IsNan()));
    EXPECT_THAT(values, ElementsAre(-1, 2, 3, 3, testing::IsNan()));
    // Each entry is the old position of the value now in that place. The 3s keep their order, 0
    // before 3, and the NaN from position 1 goes last.
    EXPECT_THAT(indices, ElementsAre(2, 4, 0, 3, 1));
    // Five values with no indices cannot be carried along together, so the mismatch is an error
    // and not a partial sort.
    EXPECT_THROW(CQSortD::QSortDblWithIndex({}, values), CInvalidArgException);
}

TEST(Units, EveryQuantityGoesFromKilonewtonsAndMetresToNewtonsAndMillimetres)
{
    const T_ZYR_UNIT_INDEX source{.length = zyr::Metre, .force = zyr::Kilonewton};
    // Codes in one row share a dimension and so a factor. A kilonewton is 1e3 N and a metre 1e3
    // mm, so kN/m² gives 1e3 / 1e6 = 1e-3 and in kN/m the two cancel to 1. An unknown code such as
    // 999 gets factor 1 and an empty name.
    const struct {
        std::vector<UINT> codes;
        double factor;
        LPCWSTR name;
    } cases[] = {{{1, 101}, 1e3, L"m"},       {{9, 110}, 1e6, L"m²"},      {{10}, 1e9, L"m³"},
                 {{11}, 1e12, L"m⁴"},         {{56}, 1e15, L"m⁵"},         {{33}, 1e18, L"m⁶"},
                 {{53, 55}, 1e9, L"m⁴/m"},    {{22, 109}, 1e3, L"m/s"},    {{2, 105}, 1e3, L"kN"},
                 {{12}, 1e6, L"kN·m"},        {{13}, 1e3, L"kN·m/m"},      {{14, 102}, 1, L"kN/m"},
                 {{17, 104}, 1e-3, L"kN/m²"}, {{18, 112}, 1e-6, L"kN/m³"}, {{999}, 1, L""}};
    for (const auto& [codes, factor, name] : cases) {
        for (const UINT code : codes) {
            EXPECT_DOUBLE_EQ(CZyrBaseUnit::Change_Factor({}, source, Quantity{code}), factor) << code;
            EXPECT_EQ(CZyrBaseUnit::Get_UnitName(source, Quantity{code}), name);
        }
    }
}

TEST(Units, AgreeWithHandbookValues)
{
    // One kgf/cm² is 9.80665 N on 100 mm², or 0.0980665 MPa. The rows also fix what the plain
    // length and force numbers stand for.
    const struct {
        int length, force;
        double megapascals;
        LPCWSTR name;
    } cases[] = {{1, 0, 0.0980665, L"kgf/cm²"},
                 {2, 1, 0.00980665, L"tonf/m²"},
                 {3, 5, 6.894757, L"kip/in²"},
                 {4, 4, 47.88026e-6, L"lbf/ft²"}};
    for (const auto& [length, force, megapascals, name] : cases) {
        const T_ZYR_UNIT_INDEX units{.length = length, .force = force};
        // Dividing by the expected value makes the tolerance relative, which suits factors from
        // 0.00005 to 6.9 alike.
        EXPECT_NEAR(CZyrBaseUnit::Change_Factor({}, units, Quantity::Stress) / megapascals, 1, 1e-6);
        EXPECT_EQ(CZyrBaseUnit::Get_UnitName(units, Quantity::Stress), name);
    }
    // Units outside the known range leave the number unscaled with a factor of 1 instead of
    // zeroing it.
    EXPECT_EQ(CZyrBaseUnit::Change_Factor({}, {.length = 5, .force = -1}, Quantity::Moment), 1.0);
    EXPECT_EQ(CZyrBaseUnit::Get_UnitName_Length(5), L"");
}

TEST(FormatNum, LosesDecimalsAsTheNumberGrows)
{
    // Three decimals below 10, two below 100, one below 1000 and none for the larger numbers here.
    // A negative value that rounds to zero loses its minus sign.
    const std::pair<double, LPCWSTR> cases[] = {{7.5, L"7.500"}, {-1e-12, L"0.000"},     {-12.5, L"-12.50"},
                                                {250, L"250.0"}, {-123456, L"-123,456"}, {1234567.8, L"1,234,568"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CZyrBaseComm::FormatNum(value, L",", true), text);
    // With the last argument false, zero is shown as a dash.
    EXPECT_EQ(CZyrBaseComm::FormatNum(0, L",", false), L"-");
}

TEST(Settings, NamesIgnoreCaseButValuesDoNot)
{
    CTestEnvMgr::SetTestEnv(L"Scale", L"1.5x");
    // The number is read from the start of the text and the trailing x is ignored.
    EXPECT_EQ(CTestEnvMgr::GetTestEnvDbl(L"SCALE"), 1.5);
    EXPECT_TRUE(CTestEnvMgr::IsTestEnvST(L"Scale", L"1.5x"));
    EXPECT_FALSE(CTestEnvMgr::IsTestEnvST(L"Scale", L"1.5X"));
    CTestEnvMgr::SetTestEnv(L"Scale", L"");
    EXPECT_EQ(CTestEnvMgr::GetTestEnvDbl(L"Scale"), 0.0);

    CString value;
    CRegistry::WriteProfileStringW(L"A\\B", L"Switch", L"Yes");
    EXPECT_TRUE(CRegistry::GetProfileStringW(L"a\\b", L"switch", value));
    EXPECT_EQ(value, L"Yes");
    // The key path has to match as a whole: a value stored under A\B is not found under A.
    EXPECT_FALSE(CRegistry::GetProfileStringW(L"A", L"Switch", value));
    // The registry value written above must not show up among the test settings, which are a
    // separate store.
    EXPECT_EQ(CTestEnvMgr::GetTestEnvST(L"Switch"), L"");
}

TEST(FileCtrl, TheDefaultFolderIsWritableAndTakenNamesAreNumbered)
{
    const zyr::test::FakeDesktop desktop;
    CFileCtrl::SetVELDOFolder(L"/projects\\");
    // The closing backslash is dropped so that callers can append their own, as the paths below
    // do.
    EXPECT_EQ(CFileCtrl::GetVELDOFolder(), L"/projects");
    // An empty folder brings back the default one, which the rest of the test writes to.
    CFileCtrl::SetVELDOFolder(L"");

    const CString folder = CFileCtrl::GetVELDOFolder();
    for (const LPCWSTR expected : {L"\\Report.xls", L"\\Report(1).xls", L"\\Report(2).xls"}) {
        // Every pass asks for the same name again, and the call changes the path in place to the
        // first free one.
        CString path = folder + L"\\Report.xls";
        EXPECT_TRUE(CFileCtrl::GetUniqueFileName(path));
        EXPECT_EQ(path, folder + expected);
        // Opening the stream creates the file, and that is what makes the name taken on the next
        // pass. Without it, Report.xls would be offered three times.
        EXPECT_TRUE(std::ofstream(zyr::NativePath(path)).is_open());
    }
    CString noName;
    EXPECT_FALSE(CFileCtrl::GetUniqueFileName(noName));
}

} // namespace
