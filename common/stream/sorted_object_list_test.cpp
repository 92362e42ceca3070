/*
 * Exercises TSortedObjectList with a small Item whose key decides the order and whose tag tells
 * equal keys apart. Each expected tag vector therefore shows both the sort and the order of
 * arrival among equal items. An item may carry a counter that its destructor raises, so the
 * ownership tests can count deletions by owning lists, by take and by the test's own handles.
 */
#include "common/stream/sorted_object_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nerq::stream {
namespace {

struct Item {
    Item(int itemKey, std::string itemTag, int* deletions = nullptr)
        : key(itemKey), tag(std::move(itemTag)), deleted(deletions) {}
    // Only items given a counter are counted; those made without one destroy silently.
    ~Item() {
        if (deleted) ++*deleted;
    }
    int key;
    std::string tag;
    int* deleted;
};

// The difference of keys is negative, 0 or positive as Compare asks.
int byKey(const Item& a, const Item& b) { return a.key - b.key; }

std::vector<std::string> tags(const TSortedObjectList<Item>& list) {
    std::vector<std::string> result;
    // Iterating the list yields Item pointers in list order.
    for (const Item* item : list) result.push_back(item->tag);
    return result;
}

// Items of these keys and tags, in this order.
std::vector<std::unique_ptr<Item>> items(std::initializer_list<std::pair<int, const char*>> keysAndTags) {
    std::vector<std::unique_ptr<Item>> result;
    for (const auto& [key, tag] : keysAndTags) result.push_back(std::make_unique<Item>(key, tag));
    return result;
}

TEST(SortedObjectListTest, EqualItemsKeepTheirOrderOfArrival) {
    TSortedObjectList<Item> list(byKey);
    const std::pair<int, const char*> arrivals[] = {{3, "3a"}, {1, "1a"}, {3, "3b"},
                                                    {5, "5a"}, {1, "1b"}, {3, "3c"}};
    for (const auto& [key, tag] : arrivals) list.add(std::make_unique<Item>(key, tag));
    EXPECT_EQ(tags(list), (std::vector<std::string>{"1a", "1b", "3a", "3b", "3c", "5a"}));
    // The list is 1a 1b 3a 3b 3c 5a. FirstGreater for key 3 finds 5a at index 5, so 3d goes there,
    // after 3c.
    EXPECT_EQ(list.add(std::make_unique<Item>(3, "3d")), 5);
}

TEST(SortedObjectListTest, AddingSortedItemsIsAddingThemOneByOne) {
    TSortedObjectList<Item> list(byKey);
    list.add(std::make_unique<Item>(3, "3a"));
    // The back item 3a compares equal to the first new item 3b, not greater, so all three are
    // appended without a search.
    list.addSorted(items({{3, "3b"}, {4, "4a"}, {4, "4b"}}));
    EXPECT_EQ(tags(list), (std::vector<std::string>{"3a", "3b", "4a", "4b"}));

    // Items that go among the held ones are put in their places.
    list.addSorted(items({{1, "1a"}, {3, "3c"}, {9, "9a"}}));
    // Here the back item 4b sorts after 1a, so each item was added by search: 1a at the front, 3c
    // after 3b, 9a at the end.
    EXPECT_EQ(tags(list), (std::vector<std::string>{"1a", "3a", "3b", "3c", "4a", "4b", "9a"}));
}

TEST(SortedObjectListTest, FiveSearchModes) {
    TSortedObjectList<Item> list(byKey);
    for (int key : {10, 20, 20, 30}) list.add(std::make_unique<Item>(key, ""));
    // Indexes for the modes Exact, LastNotGreater, LastLess, FirstNotLess, FirstGreater.
    const struct {
        int key;
        int expected[5];
    } cases[] = {
        {5, {-1, -1, -1, 0, 0}},  {10, {0, 0, -1, 0, 1}}, {15, {-1, 0, 0, 1, 1}},
        {20, {1, 2, 0, 1, 3}},    {25, {-1, 2, 2, 3, 3}}, {30, {3, 3, 2, 3, -1}},
        {35, {-1, 3, 3, -1, -1}},
    };
    for (const auto& c : cases) {
        const Item probe(c.key, "");
        for (int mode = 0; mode < 5; ++mode) {
            // For key 20 the first item not less is at 1 and the first greater at 3: Exact gives
            // 1, LastNotGreater 3-1=2, LastLess 1-1=0, FirstNotLess 1, FirstGreater 3. For key 35
            // both are 4, the size, so the two First modes answer -1.
            EXPECT_EQ(list.search(probe, SearchMode(mode)), c.expected[mode]) << c.key << " mode " << mode;
            // Item key minus probe key is the list's own comparison of item against probe, so
            // searchBy must answer as search does.
            EXPECT_EQ(list.searchBy([&](const Item& item) { return item.key - c.key; }, SearchMode(mode)),
                      c.expected[mode]);
        }
    }
    TSortedObjectList<Item> empty(byKey);
    // On an empty list both bisections give 0, so every mode answers -1.
    for (int mode = 0; mode < 5; ++mode) EXPECT_EQ(empty.search(Item(1, ""), SearchMode(mode)), -1);
}

TEST(SortedObjectListTest, OwningListDeletesItsItems) {
    int deleted = 0;
    {
        TSortedObjectList<Item> list(byKey);
        for (int key : {1, 2, 3, 4}) list.add(std::make_unique<Item>(key, std::to_string(key), &deleted));
        list.erase(0);
        // erase on an owning list deletes at once.
        EXPECT_EQ(deleted, 1);
        const std::unique_ptr<Item> taken = list.take(0);
        EXPECT_EQ(taken->tag, "2");
        // take hands the item over without deleting it.
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(tags(list), (std::vector<std::string>{"3", "4"}));
        // An owning list refuses a reference before inserting anything, so taken stays held by the
        // test alone.
        EXPECT_THROW(list.add(*taken), std::logic_error);
    }
    // The list's destructor deleted 3 and 4, and taken deleted 2.
    EXPECT_EQ(deleted, 4);
}

TEST(SortedObjectListTest, BorrowingListLeavesItemsAlone) {
    int deleted = 0;
    Item a(2, "a", &deleted), b(1, "b", &deleted);
    {
        TSortedObjectList<Item> list(byKey, Ownership::Borrowing);
        list.add(a);
        list.add(b);
        // b, key 1, sorts before a, and the list holds the caller's own object.
        EXPECT_EQ(&list[0], &b);
        list.erase(0);
        list.clear();
        EXPECT_TRUE(list.empty());
        // The refused unique_ptr deletes its item, which has no counter.
        EXPECT_THROW(list.add(std::make_unique<Item>(3, "c")), std::logic_error);
        // The ownership check comes before any index, so take throws even on this empty list.
        EXPECT_THROW(list.take(0), std::logic_error);
    }
    // Neither erase, clear nor the list's destructor deleted a or b, which are still alive here.
    EXPECT_EQ(deleted, 0);
}

}  // namespace
}  // namespace nerq::stream
