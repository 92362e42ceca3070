#include "common/sections/section_index.h"

#include <gtest/gtest.h>

#include "common/sections/sections_test_util.h"

namespace nerq::sections {
namespace {

using testing::cp;

struct BucketCase {
    const char* name;  // UTF-8
    int bucket;
};

TEST(SectionIndexTest, ANameGoesToTheBucketOfItsFirstComparisonValue) {
    const BucketCase cases[] = {
        {"0abc", 0},   {"9", 9},       {"Anna", 10},      {"anna", 10},       {"Zoe", 35},
        {"Анна", 36},  {"анна", 36},   {"Ёлка", 41},      {"ёлка", 41},       {"Ежи", 41},
        {"Яна", 67},   {"-ич", 44},    {"\\acu Оля", 50}, {"(ст.)Борис", 37}, {"(ст.) Борис", 0},
        {" Blank", 0}, {"`grave", 69}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SectionIndex::bucketOf(cp(c.name)), c.bucket) << c.name;
    EXPECT_EQ(SectionIndex::bucketOf("\\cchs0 \xF0"), 68) << "the one key beyond the Cyrillic capitals";
}

TEST(SectionIndexTest, EqualNamesKeepTheirOrderOfArrival) {
    SectionIndex index(0);
    index.insert(SectionBlock("b", "1\r"));
    index.insert(SectionBlock("a", "first\r"));
    index.insert(SectionBlock("a", "second\r"));
    ASSERT_EQ(index.size(), 3);
    EXPECT_EQ(index.findExact("a")->body(), "first\r");
    EXPECT_EQ(index.at(1)->body(), "second\r");
    EXPECT_EQ(index.at(2)->header(), "b");
    EXPECT_EQ(index.at(3), nullptr);
    EXPECT_EQ(index.at(-1), nullptr);
}

}  // namespace
}  // namespace nerq::sections
