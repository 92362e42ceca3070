/*
 * Loads a sorted-sections file into memory and answers key lookups on it. load clears the state,
 * opens the file and passes each section from SortedSectionsParser to add. add inserts the section
 * at its caseless sorted place, with its keys sorted and repeated keys dropped, so lookups can use
 * binary search through lowerBound. refresh compares the file's current time with the recorded
 * one. A leading "-" section asking for OnlySectNams makes every later section be stored without
 * keys.
 */
#include "common/sections/sorted_sections.h"

#include <algorithm>
#include <cstring>

#include "common/sections/caseless.h"
#include "common/sections/notice.h"
#include "common/sections/sorted_sections_parser.h"
#include "common/stream/fstream.h"

namespace nerq::sections {
namespace {

// Binary search for the first item whose name is not caselessly below name. The items must already
// be in compareCaseless order, which add keeps. nameOf picks the compared string, so sections and
// keys share one search.
template <class Item>
auto lowerBound(const std::vector<Item>& items, std::string_view name, auto nameOf) {
    return std::partition_point(items.begin(), items.end(),
                                [&](const Item& item) { return compareCaseless(nameOf(item), name) < 0; });
}

// True when some line's key is OnlySectNams in any letter case and its value is not empty.
bool asksForOnlyNames(const ParsedSection& section) {
    return std::any_of(section.lines.begin(), section.lines.end(), [](const auto& line) {
        return equalsCaseless(line.first, "OnlySectNams") && !line.second.empty();
    });
}

}  // namespace

void TIniDataSortedSections::open(const std::string& fileName) {
    // Opening the current name again does nothing, so a changed file is reloaded only through
    // refresh.
    if (fileName == fileName_) return;
    fileName_ = fileName;
    load();
}

bool TIniDataSortedSections::refresh() {
    const std::int32_t now = stream::fileTime(fileName_);
    // Any existing file counts: packed times of 2044 and later are negative numbers.
    if (now == stream::kNoFileTime || now == fileTime_) return false;
    load();
    return true;
}

void TIniDataSortedSections::clear() {
    sections_.clear();
    onlySectionNames_ = false;
    fileTime_ = stream::kNoFileTime;
}

void TIniDataSortedSections::load() {
    // clear sets the time to kNoFileTime. If the file cannot be opened, refresh therefore loads it
    // as soon as it exists.
    clear();
    stream::TFStream in(kReadBufferSize, fileName_);
    if (!in.openRead()) {
        showNotice("readfile: " + fileName_ + " not found");
        return;
    }
    fileTime_ = stream::fileTime(fileName_);  // a faulty file is reported once, not at every refresh
    SortedSectionsParser parser(in, fileName_);
    if (!parser.formatOk()) {
        showNotice("wrong file format of \r" + fileName_ + "\rChecking skipped.");
        showNotice("Korrigieren sie bitte den Anfang der\r" + fileName_);
        return;
    }
    ParsedSection parsed;
    // onlyNamesFollow is worked out before add moves the name and lines out of parsed. The flag is
    // set only after add, so the "-" section itself keeps its keys.
    for (bool first = true; parser.next(parsed); first = false) {
        const bool onlyNamesFollow = first && parsed.name == "-" && asksForOnlyNames(parsed);
        add(parsed);
        onlySectionNames_ = onlySectionNames_ || onlyNamesFollow;
    }
}

void TIniDataSortedSections::add(ParsedSection& parsed) {
    const auto nameOf = [](const Section& section) -> std::string_view { return section.name; };
    const auto place = lowerBound(sections_, parsed.name, nameOf);
    // place is the first section not caselessly below the name, so an earlier section of the same
    // name, if any, sits exactly there.
    const bool repeated = place != sections_.end() && equalsCaseless(place->name, parsed.name);
    if (repeated && !parsed.repeatAllowed) {
        // duplicateShown_ is not reset by clear, so the notice appears once for the reader's whole
        // life, even across reloads.
        if (!duplicateShown_) showNotice("Duplikatsektion bei\r" + fileName_ + '\r' + parsed.name);
        duplicateShown_ = true;
        return;
    }
    Section section{std::move(parsed.name), {}};
    // Once only names are wanted, the section is stored with an empty key list.
    if (!onlySectionNames_)
        for (auto& line : parsed.lines) {
            const auto keyPlace =
                lowerBound(section.keys, line.first,
                           [](const KeyValue& item) -> std::string_view { return item.first; });
            // A key already present keeps its first value. For example, k=1 followed by K=2 keeps
            // 1.
            if (keyPlace == section.keys.end() || !equalsCaseless(keyPlace->first, line.first))
                section.keys.insert(keyPlace, std::move(line));
        }
    // Stepping past the equal names from place puts a permitted repeat after the earlier ones, so
    // equal names stay in file order.
    const auto after = std::partition_point(place, sections_.cend(), [&](const Section& item) {
        return equalsCaseless(item.name, section.name);
    });
    sections_.insert(after, std::move(section));
}

const TIniDataSortedSections::Section* TIniDataSortedSections::findSorted(std::string_view name) const {
    const auto place =
        lowerBound(sections_, name, [](const Section& section) -> std::string_view { return section.name; });
    // With repeated names this returns the first one loaded, because lowerBound stops at the first
    // equal name.
    return place != sections_.end() && equalsCaseless(place->name, name) ? &*place : nullptr;
}

// A null section gives null, so findSorted's miss passes straight through to the default or empty
// result.
const std::string* TIniDataSortedSections::keyValue(const Section* section, std::string_view key) {
    if (!section) return nullptr;
    const auto place =
        lowerBound(section->keys, key, [](const KeyValue& item) -> std::string_view { return item.first; });
    return place != section->keys.end() && equalsCaseless(place->first, key) ? &place->second : nullptr;
}

std::int32_t TIniDataSortedSections::value(std::string_view section, std::string_view key,
                                           std::int32_t capacity, char* dest,
                                           std::string_view defaultValue) const {
    const std::string* found = keyValue(findSorted(section), key);
    const std::string_view text = found ? std::string_view(*found) : defaultValue;
    // Capacity 5 with a 7-byte value copies 4 bytes and a zero, yet 7 is returned, so the caller
    // can tell the value was cut.
    if (dest && capacity > 0) {
        const std::size_t copied = std::min(text.size(), std::size_t(capacity) - 1);
        std::memcpy(dest, text.data(), copied);
        dest[copied] = '\0';
    }
    return std::int32_t(text.size());
}

std::string TIniDataSortedSections::valueString(std::string_view section, std::string_view key) const {
    const std::string* found = keyValue(findSorted(section), key);
    return found ? *found : std::string();
}

std::string TIniDataSortedSections::valueStringLinear(std::string_view section, std::string_view key) const {
    // Exact comparison in stored (sorted) order, so a name differing only in case is not found.
    // The key itself is still searched caselessly.
    const auto place = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const Section& item) { return item.name == section; });
    const std::string* found = keyValue(place != sections_.end() ? &*place : nullptr, key);
    return found ? *found : std::string();
}

}  // namespace nerq::sections
