#pragma once
// The list a dictionary is built from: one entry a line, four TAB-separated fields
//   key (UTF-8)  charset (0 or 204)  speaker (0..255)  sound file (WAV or MP3)
// Empty lines are skipped; sound files are relative to the list's folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::speech {

struct ListedEntry {
    std::string key;  // already in the entry's 8-bit charset
    std::uint8_t charset = 0;
    std::uint8_t speaker = 0;
    std::string soundPath;
};

// `listName` names the list in messages ("<name>:<line>: ..."); raises NerqError.
std::vector<ListedEntry> parseEntryList(std::string_view text, const std::string& baseDir,
                                        const std::string& listName);

std::vector<ListedEntry> readEntryList(const std::string& path);

}  // namespace nerq::speech
