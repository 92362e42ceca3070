#pragma once
// The readers of the sorted-section files, one per file name, created and loaded on first
// request and kept for the registry's life.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/sections/sorted_sections.h"

namespace nerq::sections {

class TSortedSectionsRegistry {
public:
    // The reader of that file; the first request creates it and loads the file.
    TIniDataSortedSections& reader(const std::string& fileName);
    // The value string of key in section of that file's reader, the section found by sorted
    // (case-insensitive) or by linear (exact) search.
    std::string lookup(const std::string& fileName, std::string_view section, std::string_view key,
                       bool sorted);
    // Refreshes every reader; returns whether any of them reloaded.
    bool refresh();

private:
    std::map<std::string, std::unique_ptr<TIniDataSortedSections>> readers_;
};

}  // namespace nerq::sections
