#pragma once
// The list a dictionary is built from: one entry a line, four TAB-separated fields
//   key (UTF-8)  charset (0 or 204)  speaker (0..255)  sound file (WAV or MP3)
// Blank lines and lines beginning with "#" are skipped, a UTF-8 byte order mark is read over;
// sound files are relative to the list's folder. Or a folder of recordings, one per word.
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
    std::string origin = {};  // where it was listed, for messages: "<list>:<line>" or the sound file
};

// `listName` names the list in messages ("<name>:<line>: ..."); raises NerqError, also for
// entries of the same key, charset and speaker (all of them, with both lines).
std::vector<ListedEntry> parseEntryList(std::string_view text, const std::string& baseDir,
                                        const std::string& listName);

std::vector<ListedEntry> readEntryList(const std::string& path);

// One entry per ".wav" or ".mp3" file of the folder (any letter case; other and hidden files
// are passed over), in name order: the name without its extension is the key (UTF-8, stress as a
// combining acute), charset 204 when it holds a Cyrillic letter, else 0; speaker 0.
std::vector<ListedEntry> entriesFromFolder(const std::string& dir);

}  // namespace nerq::speech
