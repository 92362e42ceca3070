/*
 * Holds cache entries in a vector, most recently used first: find moves a hit to the front, and
 * insert puts a new entry there, dropping the last one when all kCapacity places are used. Each
 * entry keeps its packed leading values, so an entry with other values is passed over without the
 * full key comparison.
 */
#include "common/sections/section_cache.h"

#include <algorithm>

#include "common/sections/leading_values.h"
#include "common/text/key_charset.h"
#include "common/text/key_compare.h"

namespace nerq::sections {

const CacheEntry* SectionCache::find(std::string_view name) {
    // Most entries differ from the name in their leading values already.
    const std::uint64_t leading = leadingValues(name, options_);
    const auto hit = std::find_if(entries_.begin(), entries_.end(), [&](const CacheEntry& entry) {
        return entry.leading == leading && text::compareKeys(entry.section->header(), name, text::kCyrillicCharset,
                                                             options_, text::kCyrillicCharset) == 0;
    });
    if (hit == entries_.end()) return nullptr;
    // The hit goes to index 0 and the entries before it move back one place each, keeping their
    // order; a hit at index 3 gives the order 3, 0, 1, 2.
    std::rotate(entries_.begin(), hit, hit + 1);
    return &entries_.front();
}

const CacheEntry& SectionCache::insert(CacheEntry entry) {
    if (entries_.size() == kCapacity) entries_.pop_back();
    entry.leading = leadingValues(entry.section->header(), options_);
    entries_.insert(entries_.begin(), std::move(entry));
    return entries_.front();
}

}  // namespace nerq::sections
