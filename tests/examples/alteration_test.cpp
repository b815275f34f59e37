// The changes of a record: their numbering, their values and descriptions, and the seeded combinations.

#include "framework/array.h"
#include "samples/alteration.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>

namespace zyr::samples {
namespace {

struct Inner {
    int count = 0;
};

struct Spoilable {
    double length = 2.5;
    int count = -3;
    CString name = L"B1";
    CArray<Inner> rows{{4}, {5}, {6}};
    UINT colour = 7;
};

struct Change {
    int number;
    const char* description;
};

// Worked out from the order of the fields: 9 changes of the double, 3 of the int (it is negative, so it is not made
// negative), 2 of the text, the emptying of the array, 4 for each of its first and last element, and 2 of the UINT.
constexpr Change kChanges[] = {
    {0, "field 1 set to 0"},
    {1, "field 1 made negative"},
    {2, "field 1 set to NaN"},
    {3, "field 1 set to +inf"},
    {4, "field 1 set to -inf"},
    {5, "field 1 set to +1e300"},
    {6, "field 1 set to -1e300"},
    {7, "field 1 set to +1e-300"},
    {8, "field 1 set to -1e-300"},
    {9, "field 2 set to 0"},
    {10, "field 2 set to +2147483647"},
    {11, "field 2 set to -2147483648"},
    {12, "field 3 made long"},
    {13, "field 3 made odd"},
    {14, "field 4 emptied"},
    {15, "field 4[0].1 set to 0"},
    {16, "field 4[0].1 made negative"},
    {19, "field 4[2].1 set to 0"},
    {22, "field 4[2].1 set to -2147483648"},
    {23, "field 5 set to 0"},
    {24, "field 5 set to +4294967295"},
    {25, ""},
};

TEST(Alteration, NumbersTheChangesOfEachFieldInOrder)
{
    for (const auto& [number, description] : kChanges) {
        Spoilable record;
        Alteration alteration = Alteration::Numbered(number);
        alteration.ApplyTo(record);
        EXPECT_EQ(alteration.Description(), description) << number;
    }
}

TEST(Alteration, SetsTheValueThatItNames)
{
    const auto spoilt = [](int number) {
        Spoilable record;
        Alteration alteration = Alteration::Numbered(number);
        alteration.ApplyTo(record);
        return record;
    };
    EXPECT_EQ(spoilt(1).length, -2.5);
    EXPECT_TRUE(std::isnan(spoilt(2).length));
    EXPECT_EQ(spoilt(4).length, -INFINITY);
    EXPECT_EQ(spoilt(7).length, 1e-300);
    EXPECT_EQ(spoilt(11).count, INT_MIN);
    EXPECT_EQ(spoilt(12).name.GetLength(), 10'000);
    EXPECT_EQ(spoilt(14).rows.GetSize(), 0);
    EXPECT_EQ(spoilt(22).rows[2].count, INT_MIN);
    EXPECT_EQ(spoilt(22).rows[0].count, 4);
    EXPECT_EQ(spoilt(24).colour, UINT_MAX);

    const CString odd = spoilt(13).name;
    EXPECT_NE(odd.Find(L'\xD800'), -1);
    EXPECT_NE(odd.Find(L'\uFFFF'), -1);
    EXPECT_NE(odd.Find(L'\U0001F600'), -1);
    EXPECT_LT(odd.Find(L'\0'), odd.GetLength()) << "a zero inside the text";
}

TEST(Alteration, CombinesTwoOrThreeUnrelatedChangesReproducibly)
{
    std::set<std::string> descriptions;
    for (unsigned seed = 0; seed < 50; ++seed) {
        Spoilable record;
        Alteration alteration = Alteration::Combined(seed);
        alteration.ApplyTo(record);
        const std::string& description = alteration.Description();
        descriptions.insert(description);

        const auto fields = std::count(description.begin(), description.end(), ',') + 1;
        EXPECT_TRUE(fields == 2 || fields == 3) << description;
        // No field twice, and no element of an array that is emptied as well.
        EXPECT_EQ(description.find("field 1 ", description.find("field 1 ") + 1), std::string::npos) << description;
        if (description.find("field 4 emptied") != std::string::npos) {
            EXPECT_EQ(description.find("field 4["), std::string::npos) << description;
        }

        Spoilable again;
        Alteration same = Alteration::Combined(seed);
        same.ApplyTo(again);
        EXPECT_EQ(same.Description(), description);
    }
    EXPECT_GT(descriptions.size(), 40u) << "the seeds give different combinations";
}

TEST(Alteration, CombinedChangesAreThoseOfTheirNumbers)
{
    // Emptying the array and then changing its elements would shift the numbers of the later changes.
    for (unsigned seed = 0; seed < 50; ++seed) {
        Spoilable record;
        Alteration alteration = Alteration::Combined(seed);
        alteration.ApplyTo(record);
        if (alteration.Description().find("field 5 set to 0") != std::string::npos) {
            EXPECT_EQ(record.colour, 0u) << alteration.Description();
        }
        if (alteration.Description().find("field 2 set to 0") != std::string::npos) {
            EXPECT_EQ(record.count, 0) << alteration.Description();
        }
    }
}

TEST(Alteration, MakesTheChosenTextALongNote)
{
    struct Noted {
        CString title = L"W1";
        double height = 3.2;
        CArray<CString> lines{L"first", L"middle", L"last"};
    };
    // The texts in field order are the title and the first and the last line; a choice beyond them starts again.
    const struct {
        unsigned choice;
        const char* description;
        std::array<int, 4> lengths; ///< of the title and the three lines
    } cases[] = {
        {0, "field 1 made 100,000 characters long", {100'000, 5, 6, 4}},
        {1, "field 3[0] made 100,000 characters long", {2, 100'000, 6, 4}},
        {2, "field 3[2] made 100,000 characters long", {2, 5, 6, 100'000}},
        {3, "field 1 made 100,000 characters long", {100'000, 5, 6, 4}},
    };
    for (const auto& [choice, description, lengths] : cases) {
        Noted record;
        Alteration alteration = Alteration::LongNote(choice);
        alteration.ApplyTo(record);
        EXPECT_EQ(alteration.Description(), description) << choice;
        const std::array<int, 4> spoilt{record.title.GetLength(), record.lines[0].GetLength(),
                                        record.lines[1].GetLength(), record.lines[2].GetLength()};
        EXPECT_EQ(spoilt, lengths) << choice;
        EXPECT_EQ(record.height, 3.2);
    }
    EXPECT_NE(Alteration::NoteText().Find(L'철'), -1) << "a second face";
    EXPECT_NE(Alteration::NoteText().Find(L'ج'), -1) << "joined letters read from the right";

    Inner textless;
    Alteration none = Alteration::LongNote(0);
    none.ApplyTo(textless);
    EXPECT_EQ(none.Description(), "");
}

} // namespace
} // namespace zyr::samples
