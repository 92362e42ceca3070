/*
 * Checks each entry of one index file against the sound file it addresses. SoundSizes builds sound
 * file paths from the index file's folder and dictionary name and caches each file's size, so
 * entries sharing a file look it up once. problemOf runs its checks in a fixed order and returns
 * the first failure, or else the engine's reason for not playing the entry. checkIndexFile numbers
 * the entries from 1 and puts the index path and key in front of each problem.
 */
#include "tools/nerq-dict/entry_check.h"

#include <filesystem>
#include <map>
#include <optional>

#include "common/text/codepage.h"
#include "speech/dictionary_files.h"
#include "speech/index_file.h"
#include "speech/key_text.h"
#include "speech/playable_entry.h"

namespace nerq::dict {
namespace {

namespace fs = std::filesystem;

// Sizes of the sound files already looked at; nothing for a missing file.
class SoundSizes {
public:
    explicit SoundSizes(speech::IndexFileName name) : name_(std::move(name)) {}
    std::optional<std::uintmax_t> sizeOf(const std::string& path) {
        if (const auto it = sizes_.find(path); it != sizes_.end()) return it->second;
        std::error_code error;
        const auto size = fs::file_size(path, error);
        // A failed lookup is cached as nullopt, so a missing file is also asked about only once.
        return sizes_[path] = error ? std::nullopt : std::optional(size);
    }
    std::string pathOf(const audio::TAudioSeg& entry) const {
        return speech::soundFilePath(name_.dir, name_.wbName, entry.soundFileCode);
    }

private:
    speech::IndexFileName name_;
    std::map<std::string, std::optional<std::uintmax_t>> sizes_;
};

std::string problemOf(const audio::TAudioSeg& entry, SoundSizes& sizes) {
    // A code from a foreign file must not name a file outside the folder.
    if (!speech::isDictionaryNameChar(entry.soundFileCode[0]) || !speech::isDictionaryNameChar(entry.soundFileCode[1]))
        return text::de("ungültiger Sound-Datei-Code");
    const std::string path = sizes.pathOf(entry);
    const auto size = sizes.sizeOf(path);
    if (!size) return "Sound-Datei fehlt: " + path;
    if (entry.stop < entry.start)
        return "Ende " + std::to_string(entry.stop) + " liegt vor Anfang " + std::to_string(entry.start);
    // The checks run in order: missing file, reversed range, then an end past the file. Example:
    // stop 5000 in a 4000-byte file gives "Ende 5000 liegt hinter dem Dateiende (4000 Bytes) von
    // …".
    if (entry.stop > *size)
        return "Ende " + std::to_string(entry.stop) + " liegt hinter dem Dateiende (" +
               std::to_string(*size) + " Bytes) von " + path;
    // An empty reason means the entry is fine, and the caller skips it.
    return text::de(speech::unplayableReason(entry));
}

}  // namespace

std::vector<std::string> checkIndexFile(const std::string& indexPath, std::size_t& count) {
    const auto name = speech::splitIndexFileName(indexPath);
    // A path that does not split as an index file name makes the sound files be looked up in "."
    // with an empty dictionary name.
    SoundSizes sizes(name.value_or(speech::IndexFileName{".", ""}));
    const auto entries = speech::readIndexFile(indexPath);
    count = entries.size();
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string problem = problemOf(entries[i], sizes);
        if (problem.empty()) continue;
        problems.push_back(indexPath + ": Eintrag " + std::to_string(i + 1) + " (" +
                           speech::keyToUtf8(entries[i].key, entries[i].charset) + "): " + problem);
    }
    return problems;
}

}  // namespace nerq::dict
