#pragma once
// Sections kept sorted by a comparison of their names. A new section goes after all sections
// of an equal name, so those keep their order of arrival. Sections are shared: one that a
// caller still holds outlives its removal from the list.
#include <functional>
#include <string_view>
#include <vector>

#include "common/stream/sorted_object_list.h"
#include "lang/lexicon/lex_section.h"

namespace nerq::lexicon {

using NameCompare = std::function<int(std::string_view a, std::string_view b)>;
using stream::SearchMode;

class SectionList {
public:
    explicit SectionList(const NameCompare* compare) : compare_(compare) {}

    void insert(LexSectionPtr section);
    // The index answering the mode for the name, or -1.
    int search(std::string_view name, SearchMode mode) const;
    // As search, then stepping over hidden sections: backwards for the modes that look for the
    // last item, forwards for the others; -1 when none is left.
    int searchVisible(std::string_view name, SearchMode mode) const;

    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    const LexSectionPtr& operator[](int index) const { return items_[std::size_t(index)]; }
    void erase(int index) { items_.erase(items_.begin() + index); }
    void clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    const NameCompare* compare_;
    std::vector<LexSectionPtr> items_;
};

}  // namespace nerq::lexicon
