#include "common/sections/section_cache.h"

#include <algorithm>

#include "common/text/key_charset.h"
#include "common/text/key_compare.h"

namespace nerq::sections {

const CacheEntry* SectionCache::find(std::string_view name) {
    const auto hit = std::find_if(entries_.begin(), entries_.end(), [&](const CacheEntry& entry) {
        return text::compareKeys(entry.section->header(), name, text::kCyrillicCharset, options_,
                                 text::kCyrillicCharset) == 0;
    });
    if (hit == entries_.end()) return nullptr;
    std::rotate(entries_.begin(), hit, hit + 1);
    return &entries_.front();
}

const CacheEntry& SectionCache::insert(CacheEntry entry) {
    if (entries_.size() == kCapacity) entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(entry));
    return entries_.front();
}

}  // namespace nerq::sections
