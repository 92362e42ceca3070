/*
 * Tests SectionIndex in three ways: the bucket chosen for sample names, the order kept among equal
 * names, and whether insertAll gives the same global order as inserting one by one. That last
 * check runs on an empty index under three option sets and on an index already holding sections.
 * Names are written in UTF-8 and passed through cp before use.
 */
#include "common/sections/section_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/sections/sections_test_util.h"
#include "common/text/key_compare.h"

namespace nerq::sections {
namespace {

using testing::cp;

struct BucketCase {
    const char* name;  // UTF-8
    int bucket;
};

TEST(SectionIndexTest, ANameGoesToTheBucketOfItsFirstComparisonValue) {
    // Upper and lower case of a letter share a bucket, "Ёлка" and "Ежи" share bucket 41, " Blank"
    // goes to bucket 0, and "(ст.)Борис" goes to 37.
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
    // Position 1 holds the second "a": insert puts it after the equal name already held, and "b"
    // sorts after both.
    EXPECT_EQ(index.at(1)->body(), "second\r");
    EXPECT_EQ(index.at(2)->header(), "b");
    EXPECT_EQ(index.at(3), nullptr);
    EXPECT_EQ(index.at(-1), nullptr);
}

// Each section of the index in its global order as name "|" body; the bodies tell equal names
// apart by their order of arrival.
std::vector<std::string> contents(const SectionIndex& index) {
    std::vector<std::string> out;
    for (int i = 0; i < index.size(); ++i)
        out.push_back(std::string(index.at(i)->header()) + '|' + std::string(index.at(i)->body()));
    return out;
}

// The sections of names[from, to), the body of each its number.
std::vector<std::unique_ptr<SectionBlock>> blocks(const std::vector<std::string>& names, std::size_t from,
                                                  std::size_t to) {
    std::vector<std::unique_ptr<SectionBlock>> out;
    // Each body is the index of its name, so contents() tells equal names apart.
    for (std::size_t i = from; i < to; ++i) out.push_back(std::make_unique<SectionBlock>(names[i], std::to_string(i)));
    return out;
}

void insertOneByOne(SectionIndex& index, std::vector<std::unique_ptr<SectionBlock>> blocks) {
    for (auto& block : blocks) index.insert(std::move(*block));
}

TEST(SectionIndexTest, InsertingAllAtOnceGivesTheOrderOfInsertingOneByOne) {
    const std::vector<std::string> names = testing::randomNames(5, 4000);
    namespace key_option = text::key_option;
    // Each option set changes the full comparison, and with it the order that insertAll must
    // reproduce.
    for (const unsigned options : {0u, unsigned(key_option::kNoCaseLevel), unsigned(key_option::kReverse)}) {
        SectionIndex oneByOne(options), atOnce(options);
        insertOneByOne(oneByOne, blocks(names, 0, names.size()));
        atOnce.insertAll(blocks(names, 0, names.size()));
        EXPECT_EQ(atOnce.size(), oneByOne.size());
        EXPECT_EQ(contents(atOnce), contents(oneByOne)) << "options " << options;
    }
}

TEST(SectionIndexTest, InsertingAllIntoAFilledIndexGoesAmongAndAfterItsSections) {
    const std::vector<std::string> names = testing::randomNames(6, 2000);
    SectionIndex oneByOne(0), atOnce(0);
    // Both indexes get the same first thousand names one by one, so only the way the rest arrives
    // differs.
    insertOneByOne(oneByOne, blocks(names, 0, 1000));
    insertOneByOne(atOnce, blocks(names, 0, 1000));
    insertOneByOne(oneByOne, blocks(names, 1000, names.size()));
    atOnce.insertAll(blocks(names, 1000, names.size()));
    EXPECT_EQ(contents(atOnce), contents(oneByOne));

    // Names that sort after all held ones in their bucket are appended.
    SectionIndex appended(0);
    appended.insert(SectionBlock(cp("Анна"), "1"));
    std::vector<std::unique_ptr<SectionBlock>> later;
    later.push_back(std::make_unique<SectionBlock>(cp("Анна"), "2"));
    later.push_back(std::make_unique<SectionBlock>(cp("Антон"), "3"));
    appended.insertAll(std::move(later));
    // The second "Анна" follows the one already held, and "Антон" follows both.
    EXPECT_EQ(contents(appended), (std::vector<std::string>{cp("Анна|1"), cp("Анна|2"), cp("Антон|3")}));
}

}  // namespace
}  // namespace nerq::sections
