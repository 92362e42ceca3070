#include "speech/dictionary_builder.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>

#include "common/sections/atomic_file.h"
#include "common/text/codepage.h"
#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_files.h"
#include "speech/dictionary_format.h"
#include "speech/sound_source.h"

namespace nerq::speech {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<audio::TAudioSeg>;

void checkName(const std::string& wbName) {
    if (wbName.size() != 6 || wbName.find('/') != std::string::npos)
        throw NerqError(text::de("Der Wörterbuchname muss genau sechs Zeichen lang sein: ") + wbName);
}

// Appends the sound to `sounds` and returns the entry that addresses it.
audio::TAudioSeg addSound(const ListedEntry& listed, std::string& sounds) {
    const SoundSource source = loadSoundSource(listed.soundPath);
    if (sounds.size() + source.bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw NerqError(text::de("Die Sound-Datei würde größer als 4 GB"));
    audio::TAudioSeg seg;
    seg.key = listed.key;
    seg.headerSize = kShortHeaderSize;
    seg.start = static_cast<std::uint32_t>(sounds.size());
    sounds += source.bytes;
    seg.stop = static_cast<std::uint32_t>(sounds.size());
    seg.sampleRate = source.sampleRate;
    seg.charset = listed.charset;
    seg.speaker = listed.speaker;
    seg.format = source.format;
    seg.soundFlags = source.soundFlags;
    seg.soundFileCode[0] = kBuiltSoundFileCode[0];
    seg.soundFileCode[1] = kBuiltSoundFileCode[1];
    // Longer keys are refused by encodeEntry before any file is written.
    seg.keyLength = static_cast<std::uint16_t>(std::min<std::size_t>(seg.key.size(), 65535));
    return seg;
}

void sortByKey(Entries& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return text::compareKeys(a.key, b.key, a.charset, 0, b.charset) < 0;
    });
}

void writeBytes(const std::string& path, const std::string& bytes) {
    sections::writeFileAtomically(path, [&](stream::TFStream& out) { out.writeString(bytes); });
}

std::string encodeAll(const Entries& entries) {
    std::string data;
    for (const auto& entry : entries) data += encodeEntry(entry);
    return data;
}

void removeStaleIndexFiles(const std::string& outDir, const std::string& wbName,
                           const std::vector<std::string>& keep) {
    for (const auto& path : findIndexFiles(outDir, wbName))
        if (std::find(keep.begin(), keep.end(), path) == keep.end()) fs::remove(path);
}

// Readers never open the files of the bytes 0 and 255 (255 ends the list of index bytes, 0 is
// never added to it): keys with a first byte of 0 are looked for in the lowest file, those
// with 255 in the highest, so that is where they go.
std::map<std::uint8_t, Entries> groupByIndexFile(Entries entries) {
    std::map<std::uint8_t, Entries> groups;
    for (auto& entry : entries) groups[indexByteOfKey(entry.key, entry.charset)].push_back(std::move(entry));
    const auto moveGroup = [&groups](std::uint8_t from, std::uint8_t to) {
        const auto found = groups.find(from);
        if (found == groups.end() || from == to) return;
        Entries moved = std::move(found->second);
        groups.erase(found);
        auto& target = groups[to];
        target.insert(target.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
    };
    std::vector<std::uint8_t> readable;
    for (const auto& entry : groups)
        if (entry.first != 0 && entry.first != 255) readable.push_back(entry.first);
    moveGroup(0, readable.empty() ? 1 : readable.front());
    moveGroup(255, readable.empty() ? 1 : readable.back());
    return groups;
}

}  // namespace

BuiltDictionary buildDictionary(const std::string& wbName, const std::string& outDir,
                                const std::vector<ListedEntry>& entries) {
    checkName(wbName);
    std::string sounds;
    Entries segs;
    for (const auto& listed : entries) segs.push_back(addSound(listed, sounds));
    auto byIndexByte = groupByIndexFile(std::move(segs));
    // Everything is encoded before the first file is written, so a bad entry leaves no files.
    BuiltDictionary built;
    std::vector<std::string> indexData;
    for (auto& [indexByte, group] : byIndexByte) {
        sortByKey(group);
        built.indexFiles.push_back((fs::path(outDir) / indexFileName(wbName, indexByte)).string());
        indexData.push_back(encodeAll(group));
        built.entryCount += group.size();
    }
    built.soundFile = soundFilePath(outDir, wbName, kBuiltSoundFileCode);
    writeBytes(built.soundFile, sounds);
    for (std::size_t i = 0; i < indexData.size(); ++i) writeBytes(built.indexFiles[i], indexData[i]);
    removeStaleIndexFiles(outDir, wbName, built.indexFiles);
    return built;
}

}  // namespace nerq::speech
