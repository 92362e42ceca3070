#pragma once
// The section store's cache of the 31 most recently used sections, most recent first. A name
// that has no section is cached too, as missing, so that asking again costs no index search.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/sections/section.h"

namespace nerq::sections {

struct CacheEntry {
    // For a missing name: a section of that name whose body is "-" CR.
    std::shared_ptr<const TSection> section;
    bool missing = false;
    std::uint64_t leading = 0;  // leadingValues of the header, set by the cache
};

class SectionCache {
public:
    static constexpr std::size_t kCapacity = 31;

    // compareOptions: the key_option bits with which names are compared.
    explicit SectionCache(unsigned compareOptions) : options_(compareOptions) {}

    // The entry of that name, moved to the front; null when the cache has none.
    const CacheEntry* find(std::string_view name);
    // Puts the entry at the front; the oldest one goes when all places are used.
    const CacheEntry& insert(CacheEntry entry);
    void clear() { entries_.clear(); }

private:
    unsigned options_;
    std::vector<CacheEntry> entries_;
};

}  // namespace nerq::sections
