/*
 * Keeps the history of an input box as a newest-first list of 8-bit texts and converts it to and
 * from one registry string. addToHistory reorders and trims the list in memory. packHistory and
 * unpackHistory translate between the list and the stored string, and loadHistory and saveHistory
 * read and write that string as value "Hist" under a place through env settings.
 */
#include "widgets/history_list.h"

#include <algorithm>

#include "common/env/settings.h"

namespace nerq::widgets {
namespace {

// Each CR or LF inside an item is replaced by this byte, so the line breaks left in the stored
// string are always item boundaries.
constexpr char kPilcrow = '\xB6';  // "¶" in both 8-bit code pages

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void addToHistory(std::vector<std::string>& items, const std::string& text) {
    // The emptiness check on `text` keeps size() - 1 from wrapping; example: front "hall" and text
    // "hallo" compare equal after the cut, so "hall" is dropped.
    if (!items.empty() && !text.empty() && items.front() == std::string_view(text).substr(0, text.size() - 1))
        items.erase(items.begin());
    // Every equal item is removed, so the text appears once, at the top.
    std::erase(items, text);
    items.insert(items.begin(), text);
    // The oldest items are cut from the back once there are more than 40.
    if (items.size() > kHistoryLength) items.resize(kHistoryLength);
}

std::string packHistory(const std::vector<std::string>& items) {
    std::string stored;
    for (const std::string& item : items) {
        // A separator is written only before items other than the first, found by address; an
        // empty list gives an empty string.
        if (&item != &items.front()) stored += "\r\n";
        std::string line = item;
        // A CR LF pair becomes two pilcrows and a lone CR or LF one.
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, kPilcrow);
        stored += line;
    }
    return stored;
}

std::vector<std::string> unpackHistory(std::string_view stored) {
    std::vector<std::string> items;
    // Without this, an empty string would read as one empty item.
    if (stored.empty()) return items;
    std::size_t start = 0;
    while (start < stored.size()) {
        // A missing break makes the item run to the end of the string.
        const std::size_t end = std::min(stored.find_first_of("\r\n", start), stored.size());
        std::string item(stored.substr(start, end - start));
        // Only pilcrow pairs turn back into CR LF; a single pilcrow stays as it is, so a lone CR
        // does not come back.
        replaceAll(item, std::string(2, kPilcrow), "\r\n");
        // Empty items are kept only in first place, so blank lines in the stored string vanish
        // while a list starting with "" still round-trips.
        if (items.empty() || !item.empty()) items.push_back(std::move(item));
        // A CR LF pair is skipped as two characters, a lone CR or LF as one; at the end start
        // passes the size and the loop stops.
        start = end + (stored.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return items;
}

std::vector<std::string> loadHistory(std::string_view place) {
    // A missing value reads as an empty string and so as an empty list.
    return unpackHistory(env::readString(place, "Hist", ""));
}

void saveHistory(std::string_view place, const std::vector<std::string>& items) {
    env::writeString(place, "Hist", packHistory(items));
}

}  // namespace nerq::widgets
