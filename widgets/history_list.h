#pragma once
// The history of an input box: the texts entered last, newest first, and their stored form,
// one registry string under the box's place, value "Hist". Texts are 8-bit.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::widgets {

constexpr std::size_t kHistoryLength = 40;

// Puts `text` at the top: an item that is `text` without its last character (the same entry
// caught one keystroke earlier) and every item equal to `text` go first; 40 items at most.
void addToHistory(std::vector<std::string>& items, const std::string& text);

// The items joined by CR LF. A line break inside an item is stored as "¶" for each of its
// characters, so that CR LF comes back from "¶¶" and no item is ever split in two.
std::string packHistory(const std::vector<std::string>& items);
// Split at the line breaks; "¶¶" becomes CR LF; empty items other than the first are dropped.
std::vector<std::string> unpackHistory(std::string_view stored);

std::vector<std::string> loadHistory(std::string_view place);
void saveHistory(std::string_view place, const std::vector<std::string>& items);

}  // namespace nerq::widgets
