#pragma once
// TIniData, the section store: loads a whole section file (see section_file_reader.h for the
// text format, section_defaults.h for "_default_") into memory, indexes the sections by name in
// 70 sorted buckets, keeps the 31 most recently used sections in a cache and answers look-ups.
//
// Entry points for the names information (names files are CP1251):
//  - open(file) once, refresh() before every use, verify() after the first load;
//  - value()/getValue(section, key): a value by exact section name and case-insensitive key;
//  - findSection(name): the section object (header, body, values, stem length);
//  - nearLookup(name, exactFirst): the tolerant look-up of a name as the user typed it.
// Names are compared with the multi-level key comparison under the Cyrillic character set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/sections/section.h"
#include "common/sections/section_cache.h"
#include "common/sections/section_defaults.h"
#include "common/sections/section_index.h"
#include "common/sections/sections00.h"
#include "common/stream/file_time.h"

namespace nerq::sections {

struct SectionText;

class TIniData : public TSections00 {
public:
    // Buffer size asked of the file stream when loading.
    static constexpr std::int32_t kReadBufferSize = 61440;
    // A near look-up uses at most this many bytes of the name.
    static constexpr std::size_t kMaxLookupName = 140;

    // compareOptions: the key_option bits of the comparison that orders and finds names; 0 is
    // the full comparison, in which names differing only in case are different sections.
    explicit TIniData(unsigned compareOptions = 0);

    // When fileName differs from the current one: clears the store and loads the file.
    // Raises "readfile: <file> not found" for a file that cannot be opened, the format error for
    // a file that begins with neither "[" nor "X", and the overflow errors for a section beyond
    // 32765 bytes; the store is then empty and its file time -1, so the next refresh tries again.
    void open(const std::string& fileName);
    // Reloads when the file's time differs from the one recorded at the last load (raising as
    // open does). Returns whether the file exists after the check.
    bool refresh();
    // Shows "<file> not loaded" (an information box) when the store holds no section.
    void verify() const;

    // The value of key in the section of exactly that name, or defaultValue when the section or
    // the key is missing. The key "_" asks whether the section continues in a further one: the
    // answer is "+" when it has a line "+". Keys compare case-insensitively.
    std::string value(std::string_view section, std::string_view key, std::string_view defaultValue = {});
    // The same copied into dest: at most capacity - 1 bytes and a terminating zero; returns the
    // full length of the value. Raises "TIniData.GetValue: buffer overflow" for capacity <= 0.
    std::int32_t getValue(std::string_view section, std::string_view key, std::int32_t capacity, char* dest,
                          std::string_view defaultValue);

    // The section of exactly that name, from the cache or the index; null for a missing name
    // (which is then cached as missing). The section stays valid after it leaves the cache.
    std::shared_ptr<const TSection> findSection(std::string_view name) override;

    // The tolerant look-up of a name (at most 140 bytes of it are used).
    //  - With exactFirst, a section of exactly that name that is a real entry (a body neither
    //    empty nor beginning with "-") wins: name becomes its stored header, the result is 0.
    //  - Otherwise the sections whose names equal it at the first comparison level (case,
    //    marks, ё and a parenthesised homonym suffix ignored) that are real entries are
    //    collected in index order (see nearNames()); the result is their number, and name
    //    becomes the first of their headers that does not begin with "-" (else the first one).
    //  - Nothing collected: -1, and name stays as it was.
    int nearLookup(std::string& name, bool exactFirst);
    // The headers collected by the last near look-up.
    const std::vector<std::string>& nearNames() const { return nearNames_; }

    // The header of the section after (before) the place of name in the global order; empty at
    // the end (the start).
    std::string sectionAfter(std::string_view name) override;
    std::string sectionBefore(std::string_view name) override;

    // The store cannot iterate: both raise "TIniData.Top not implemented" and
    // "TIniData.NextPosition not implemented".
    bool top() override;
    bool nextPosition() override;

    int sectionCount() const { return index_.size(); }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }
    // How often a look-up had to search the index because the cache did not answer.
    long indexSearches() const { return indexSearches_; }

private:
    void load();
    void clear();
    // The section as the store keeps it: with the default lines it lacks and its stem line.
    std::unique_ptr<SectionBlock> completedBlock(SectionText& section) const;
    const CacheEntry& lookup(std::string_view name);

    std::string fileName_;
    std::int32_t fileTime_ = stream::kNoFileTime;
    SectionIndex index_;
    SectionCache cache_;
    SectionDefaults defaults_;
    std::vector<std::string> nearNames_;
    long indexSearches_ = 0;
};

}  // namespace nerq::sections
