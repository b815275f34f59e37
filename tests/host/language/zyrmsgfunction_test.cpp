// Message texts by key.
#include "language/zyrmsgfunction.h"

#include <gtest/gtest.h>

namespace {

// The texts set here are kept by static functions, so they outlive the call and are visible to
// later tests in the process.
TEST(MessageTexts, AreTheHostsThenEnglishThenTheKey)
{
    const CString key = L"IDS_ZYRDRAWBASE_INSIDE";
    CZyrMSGFunction::SetValue(key, L"내측");
    EXPECT_EQ(CZyrMSGFunction::GetValue(key), L"내측");
    // An empty text counts as not set, which brings the English one back and also undoes the
    // change for other tests.
    CZyrMSGFunction::SetValue(key, L"");
    EXPECT_EQ(CZyrMSGFunction::GetValue(key), L"Inside");
    EXPECT_EQ(CZyrMSGFunction::GetValue(L"IDS_UNKNOWN"), L"IDS_UNKNOWN");
    EXPECT_EQ(CZyrMSGFunction::GetValue(L"IDS_REPORT_CONVERTER_CONVERTING_SLAB"), L"Converting the SLAB report...");
}

TEST(MessageTexts, FormatsTakeWhatTheDrawersPass)
{
    const auto text = CZyrMSGFunction::GetValue;
    EXPECT_EQ(zyr::Format(text(L"IDS_ZYRDRAWBASE_MAIN_REBAR__s"), L"D25", 4), L"Main Bar D25 x 4");
    EXPECT_EQ(zyr::Format(text(L"IDS_ZYRDRAWBASE_MOMENT__s__s"), L"kN", L"m"), L"Moment (kN·m)");
    // Only the last four characters are compared, enough to show that the unit reached its
    // placeholder.
    for (const LPCWSTR key :
         {L"IDS_ZYRDRAWBASE_CON_COMP__s", L"IDS_ZYRDRAWBASE_STL_COMP__s", L"IDS_ZYRDRAWBASE_STL_TENS__s"})
        EXPECT_EQ(zyr::Format(text(key), L"kN").Right(4), L"(kN)");
}

// A lone quote is both first and last character but no pair, so it has to stay.
TEST(RemoveQuote, TakesOffOnlyASurroundingPair)
{
    EXPECT_EQ(CZyrMSGFunction::RemoveQuote(L"\"a \"b\"\""), L"a \"b\"");
    for (const LPCWSTR unquoted : {L"", L"\"", L"-", L"12\""})
        EXPECT_EQ(CZyrMSGFunction::RemoveQuote(unquoted), unquoted);
}

} // namespace
