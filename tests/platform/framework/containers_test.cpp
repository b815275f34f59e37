// CArray and CMap.
#include "framework/array.h"
#include "framework/map.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Checks the return values and contents of CArray and CMap, above all where a call reaches past
// the end, fails, or holds a reference into the container.
TEST(CArray, GrowsAndShrinks)
{
    CArray<int> numbers{1, 2};
    EXPECT_EQ(numbers.Append(numbers), 2);
    // The argument refers to an element of the array itself, so its value must survive a move of
    // the storage on growth.
    EXPECT_EQ(numbers.Add(numbers[0]), 4);
    numbers.RemoveAt(1, 2);
    numbers.InsertAt(1, 7);
    // The array has four elements here, so index 4 is filled with 0.
    numbers.InsertAt(5, 8);
    numbers.SetAtGrow(7, 9);
    EXPECT_THAT(numbers, ElementsAre(1, 7, 2, 1, 0, 8, 0, 9));
}

TEST(CArray, BadIndicesThrowAndChangeNothing)
{
    CArray<int> numbers{1, 2};
    EXPECT_THROW(numbers[2], CInvalidArgException);
    EXPECT_THROW(numbers.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(numbers.RemoveAt(1, 2), CInvalidArgException);
    EXPECT_THROW(numbers.InsertAt(-1, 0), CInvalidArgException);
    EXPECT_THROW(numbers.SetSize(-1), CInvalidArgException);
    EXPECT_THROW(CArray<int>().GetLast(), CInvalidArgException);
    EXPECT_THAT(numbers, ElementsAre(1, 2));
}

TEST(CArray, HoldsRealBoolsAndMoveOnlyElements)
{
    CArray<bool> flags;
    flags.SetSize(2);
    // A real reference, which std::vector<bool> could not give.
    bool& second = flags[1];
    second = true;
    EXPECT_THAT(flags, ElementsAre(false, true));

    CArray<std::unique_ptr<int>> owners;
    owners.InsertAt(1, std::make_unique<int>(5));
    EXPECT_EQ(*owners[1], 5);
}

TEST(CMap, IsOrderedAndKeepsReferences)
{
    CMap<CString, int> counts;
    int& first = counts[L"m"];
    counts.SetAt(L"z", 1);
    counts.SetAt(L"a", 2);
    counts.SetAt(L"a", 3);
    // The reference was taken before two other keys were inserted.
    first += 4;
    EXPECT_THAT(counts, ElementsAre(Pair(L"a", 3), Pair(L"m", 4), Pair(L"z", 1)));

    int found = 0;
    EXPECT_TRUE(counts.Lookup(L"m", found));
    EXPECT_TRUE(counts.RemoveKey(L"z"));
    EXPECT_FALSE(counts.Lookup(L"z", found));
    // The failed lookup left the earlier result alone.
    EXPECT_EQ(found, 4);
}

} // namespace
