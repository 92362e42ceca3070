/*
 * Keeps one TIniDataSortedSections per file name in a map, creating and loading it on first
 * request. lookup sends the query to sorted or linear search, and refresh asks every reader to
 * reload if its file has changed.
 */
#include "common/sections/sorted_sections_registry.h"

namespace nerq::sections {

TIniDataSortedSections& TSortedSectionsRegistry::reader(const std::string& fileName) {
    // operator[] inserts an empty slot for a new name, which the check below then fills.
    auto& slot = readers_[fileName];
    if (!slot) {
        slot = std::make_unique<TIniDataSortedSections>();
        slot->open(fileName);
    }
    return *slot;
}

std::string TSortedSectionsRegistry::lookup(const std::string& fileName, std::string_view section,
                                            std::string_view key, bool sorted) {
    const TIniDataSortedSections& found = reader(fileName);
    return sorted ? found.valueString(section, key) : found.valueStringLinear(section, key);
}

bool TSortedSectionsRegistry::refresh() {
    bool reloaded = false;
    // reader->refresh() is evaluated first, so every reader is refreshed even after one has
    // already reloaded.
    for (auto& [name, reader] : readers_) reloaded = reader->refresh() || reloaded;
    return reloaded;
}

}  // namespace nerq::sections
