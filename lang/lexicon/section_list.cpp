/*
 * Keeps shared sections in a vector ordered by the name comparison held through `compare_`, and
 * answers positional questions by binary search. insert places a new section after every section
 * of an equal name. search turns each mode into a lower bound (first item not less than the name)
 * or an upper bound (first item greater). searchVisible builds on search and steps over hidden
 * sections. Every call dereferences `compare_`, so the comparison must outlive the list and must
 * order names the same way on each call.
 */
#include "lang/lexicon/section_list.h"

#include <algorithm>

namespace nerq::lexicon {

void SectionList::insert(LexSectionPtr section) {
    // With the name on the left, upper_bound gives the first item that compares greater. For
    // headers A, B, B, C, inserting another B lands at index 3, after both existing Bs.
    const auto at = std::upper_bound(items_.begin(), items_.end(), section->header(),
                                     [&](std::string_view name, const LexSectionPtr& item) {
                                         return (*compare_)(name, item->header()) < 0;
                                     });
    items_.insert(at, std::move(section));
}

int SectionList::search(std::string_view name, SearchMode mode) const {
    // For headers A, B, B, C and the name B, lower gives 1 and upper gives 3.
    const auto lower = [&] {
        return int(std::partition_point(items_.begin(), items_.end(),
                                        [&](const LexSectionPtr& s) { return (*compare_)(s->header(), name) < 0; }) -
                   items_.begin());
    };
    const auto upper = [&] {
        return int(std::partition_point(items_.begin(), items_.end(),
                                        [&](const LexSectionPtr& s) { return (*compare_)(s->header(), name) <= 0; }) -
                   items_.begin());
    };
    switch (mode) {
        case SearchMode::Exact: {
            const int first = lower();
            // The lower bound is the first equal item if one exists, so Exact only has to check
            // that item for equality.
            return first < size() && (*compare_)(items_[std::size_t(first)]->header(), name) == 0 ? first : -1;
        }
        // With A, B, B, C and B: LastNotGreater is 2 and LastLess is 0. A name below every header
        // gives -1 through upper() - 1 or lower() - 1.
        case SearchMode::LastNotGreater: return upper() - 1;
        case SearchMode::LastLess: return lower() - 1;
        case SearchMode::FirstNotLess: return lower() < size() ? lower() : -1;
        case SearchMode::FirstGreater: return upper() < size() ? upper() : -1;
    }
    return -1;
}

int SectionList::searchVisible(std::string_view name, SearchMode mode) const {
    int index = search(name, mode);
    // The modes that look for a last item step towards the front, so a hidden answer gives way to
    // an earlier visible one.
    const bool backwards = mode == SearchMode::LastNotGreater || mode == SearchMode::LastLess;
    if (mode == SearchMode::Exact) {  // an exact name may stand more than once; the first visible one
        // Stepping forward stops at the first section whose name differs, so only equal-named
        // hidden sections are skipped.
        while (index >= 0 && index < size() && items_[std::size_t(index)]->hidden() &&
               (*compare_)(items_[std::size_t(index)]->header(), name) == 0)
            ++index;
        return index >= 0 && index < size() && !items_[std::size_t(index)]->hidden() &&
                       (*compare_)(items_[std::size_t(index)]->header(), name) == 0
                   ? index
                   : -1;
    }
    while (index >= 0 && index < size() && items_[std::size_t(index)]->hidden()) index += backwards ? -1 : 1;
    return index >= 0 && index < size() ? index : -1;
}

}  // namespace nerq::lexicon
