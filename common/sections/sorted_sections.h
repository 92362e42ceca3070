#pragma once
// TIniDataSortedSections, the sorted-sections reader of the dictionary's small auxiliary files
// (see sorted_sections_parser.h for the text format): a list of section names kept in
// case-insensitive order, each with its keys in case-insensitive order and their values. A
// repeated key in a section keeps its first value; a repeated section name is ignored unless
// the repetition carries a ";$D" comment. A first section "-" with a non-empty value for
// OnlySectNams makes the reader keep only the names of the sections after it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/stream/file_time.h"

namespace nerq::sections {

struct ParsedSection;

class TIniDataSortedSections {
public:
    static constexpr std::int32_t kReadBufferSize = 32752;

    // When fileName differs from the current one: clears the reader and loads the file.
    //  - A file that cannot be opened shows "readfile: <file> not found" and leaves the reader
    //    empty with the time -1.
    //  - A file that does not begin with "[" shows the format message and loads nothing.
    //  - A header line without "]" and a value beyond 32765 bytes raise; the sections read
    //    before stay, and the file's time is recorded, so the error is not repeated until the
    //    file changes.
    //  - The first repeated section name that is ignored shows "Duplikatsektion bei" (once in the
    //    reader's life; later ones are ignored silently).
    void open(const std::string& fileName);
    // Reloads when the file exists and its time differs from the recorded one; returns whether
    // it did.
    bool refresh();

    // The value of key in section (both found case-insensitively by sorted search); the default
    // when either is missing. Returns the value's length; with dest, at most capacity - 1 bytes
    // and a terminating zero are copied (nothing at all for capacity <= 0).
    std::int32_t value(std::string_view section, std::string_view key, std::int32_t capacity, char* dest,
                       std::string_view defaultValue) const;
    // The value as a string, empty when missing.
    std::string valueString(std::string_view section, std::string_view key) const;
    // The same, the section found by a linear scan with exact, case-sensitive comparison.
    std::string valueStringLinear(std::string_view section, std::string_view key) const;

    int sectionCount() const { return int(sections_.size()); }
    const std::string& sectionName(int index) const { return sections_.at(std::size_t(index)).name; }
    bool onlySectionNames() const { return onlySectionNames_; }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }

private:
    using KeyValue = std::pair<std::string, std::string>;
    struct Section {
        std::string name;
        std::vector<KeyValue> keys;  // case-insensitive order
    };

    void load();
    void clear();
    void add(ParsedSection& parsed);
    const Section* findSorted(std::string_view name) const;
    static const std::string* keyValue(const Section* section, std::string_view key);

    std::string fileName_;
    std::int32_t fileTime_ = stream::kNoFileTime;
    bool onlySectionNames_ = false;
    bool duplicateShown_ = false;
    std::vector<Section> sections_;  // case-insensitive order; equal names in file order
};

}  // namespace nerq::sections
