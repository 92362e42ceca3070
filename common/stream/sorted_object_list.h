#pragma once
// A list of objects kept sorted by a comparison function, searched by bisection. An owning
// list deletes its objects; a borrowing list only points at objects that live elsewhere.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace nerq::stream {

enum class SearchMode : int {
    Exact = 0,           // an item equal to the key (the first of them), else -1
    LastNotGreater = 1,  // the last item <= key
    LastLess = 2,        // the last item < key
    FirstNotLess = 3,    // the first item >= key
    FirstGreater = 4,    // the first item > key
};

enum class Ownership { Owning, Borrowing };

template <class T>
class TSortedObjectList {
public:
    // Negative, 0 or positive as a sorts before, with or after b.
    using Compare = std::function<int(const T& a, const T& b)>;

    explicit TSortedObjectList(Compare compare, Ownership ownership = Ownership::Owning)
        : compare_(std::move(compare)), ownership_(ownership) {}
    virtual ~TSortedObjectList() { clear(); }
    TSortedObjectList(const TSortedObjectList&) = delete;
    TSortedObjectList& operator=(const TSortedObjectList&) = delete;

    // Inserts after all items equal to the new one, so that equal items keep their order of
    // arrival; returns the index. The first form is for owning lists, the second for borrowing.
    int add(std::unique_ptr<T> item) {
        requireOwnership(Ownership::Owning);
        const int index = insertionIndex(*item);
        items_.insert(items_.begin() + index, item.get());
        static_cast<void>(item.release());  // the list holds it now
        return index;
    }
    int add(T& item) {
        requireOwnership(Ownership::Borrowing);
        const int index = insertionIndex(item);
        items_.insert(items_.begin() + index, &item);
        return index;
    }

    // Adds items given in the list's order (equal ones in their order of arrival) as adding them
    // one by one would; when they all go after the items held, without a search for each.
    void addSorted(std::vector<std::unique_ptr<T>> items) {
        requireOwnership(Ownership::Owning);
        if (!items.empty() && !items_.empty() && compare_(*items_.back(), *items.front()) > 0) {
            for (auto& item : items) add(std::move(item));
            return;
        }
        if (items_.empty()) items_.reserve(items.size());
        for (auto& item : items) {
            items_.push_back(item.get());
            static_cast<void>(item.release());  // the list holds it now
        }
    }

    // Index by the list's own comparison against a probe item, or -1.
    int search(const T& probe, SearchMode mode) const {
        return searchBy([&](const T& item) { return compare_(item, probe); }, mode);
    }
    // Index by a comparison of an item against a key of another type (a name, say):
    // itemVersusKey(item) is negative, 0 or positive as the item sorts before, with or after
    // the key. -1 when no item answers.
    template <class ItemVersusKey>
    int searchBy(ItemVersusKey&& itemVersusKey, SearchMode mode) const {
        // One bisection per search: the first item not less than the key, or the first greater.
        const auto firstWhere = [&](auto&& before) {
            return int(std::partition_point(items_.begin(), items_.end(), before) - items_.begin());
        };
        const auto lower = [&] { return firstWhere([&](const T* item) { return itemVersusKey(*item) < 0; }); };
        const auto upper = [&] { return firstWhere([&](const T* item) { return itemVersusKey(*item) <= 0; }); };
        const int end = size();
        switch (mode) {
            case SearchMode::Exact: {
                const int first = lower();
                return first < end && itemVersusKey(*items_[std::size_t(first)]) <= 0 ? first : -1;
            }
            case SearchMode::LastNotGreater: return upper() - 1;
            case SearchMode::LastLess: return lower() - 1;
            case SearchMode::FirstNotLess: {
                const int first = lower();
                return first < end ? first : -1;
            }
            case SearchMode::FirstGreater: {
                const int first = upper();
                return first < end ? first : -1;
            }
        }
        return -1;
    }

    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    T& at(int index) const { return *items_.at(std::size_t(index)); }
    T& operator[](int index) const { return *items_[std::size_t(index)]; }
    auto begin() const { return items_.begin(); }  // iterates over T*
    auto end() const { return items_.end(); }
    Ownership ownership() const { return ownership_; }

    // Removes the item; an owning list deletes it.
    void erase(int index) {
        T* item = items_.at(std::size_t(index));
        items_.erase(items_.begin() + index);
        if (ownership_ == Ownership::Owning) delete item;
    }
    // Removes the item and hands it over (owning lists only).
    std::unique_ptr<T> take(int index) {
        requireOwnership(Ownership::Owning);
        std::unique_ptr<T> item(items_.at(std::size_t(index)));
        items_.erase(items_.begin() + index);
        return item;
    }
    virtual void clear() {
        if (ownership_ == Ownership::Owning)
            for (T* item : items_) delete item;
        items_.clear();
    }

protected:
    const Compare& compare() const { return compare_; }

private:
    int insertionIndex(const T& item) const {
        const int greater = search(item, SearchMode::FirstGreater);
        return greater < 0 ? size() : greater;
    }
    void requireOwnership(Ownership needed) const {
        if (ownership_ != needed)
            throw std::logic_error(needed == Ownership::Owning
                                       ? "a borrowing list cannot take ownership of an item"
                                       : "an owning list needs the item handed over");
    }

    Compare compare_;
    Ownership ownership_;
    std::vector<T*> items_;
};

}  // namespace nerq::stream
