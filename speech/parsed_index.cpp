/*
 * Decodes index files into ParsedIndex and keeps them per path in IndexCache. parseIndex reads
 * entries until decodeEntry gives none or raises, and files each entry's number under the base
 * letters of its key and of its accent-tolerant key. IndexCache::load answers in this order: from
 * the last answer while the watch's change count stands still, then from the per-path map while
 * the watch sees no possible change, then by comparing a stat stamp. Only when all of these fail
 * does it read and parse the file again. Through remember, each answer becomes the last one only
 * for a path the watch follows.
 */
#include "speech/parsed_index.h"

#include <sys/stat.h>

#include "common/text/key_reader.h"
#include "common/text/nerq_error.h"
#include "speech/accent_key.h"
#include "speech/dictionary_format.h"
#include "speech/index_file.h"

namespace nerq::speech {

void baseLetters(std::string_view key, int charset, std::string& letters) {
    letters.clear();
    text::PrimaryReader reader(key, charset);
    // Each primary value is stored as two bytes, low byte first, so 0x0123 gives 0x23 then 0x01.
    // Bits above 16 are dropped, and a value of 0 ends the key.
    for (int value = reader.next(); value != 0; value = reader.next()) {
        letters += static_cast<char>(value & 0xFF);
        letters += static_cast<char>((value >> 8) & 0xFF);
    }
}

std::string baseLetters(std::string_view key, int charset) {
    std::string letters;
    baseLetters(key, charset, letters);
    return letters;
}

std::shared_ptr<const ParsedIndex> parseIndex(std::string data) {
    auto index = std::make_shared<ParsedIndex>();
    index->data = std::move(data);
    std::size_t pos = 0;
    try {
        for (;;) {
            const std::size_t at = pos;
            auto seg = decodeEntry(index->data, pos);
            if (!seg) break;
            // The number is taken before push_back, so it is the entry's position in entries.
            const auto number = static_cast<std::uint32_t>(index->entries.size());
            index->byBase.add(baseLetters(seg->key, seg->charset), number);
            index->byTolerantBase.add(baseLetters(accentTolerantKey(seg->key), seg->charset), number);
            index->entries.push_back({std::move(*seg), static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(pos)});
        }
    } catch (const NerqError& error) {
        // The loop stops at the first unreadable entry, and the entries decoded before it stay.
        index->error = error.what();
    }
    // The groups are finished even after an error, so an index that was read only in part can
    // still be searched.
    index->byBase.finish();
    index->byTolerantBase.finish();
    return index;
}

std::shared_ptr<const ParsedIndex> IndexCache::remember(const std::string& path,
                                                        std::shared_ptr<const ParsedIndex> index,
                                                        std::uint64_t changeCount) {
    // Only a path inotify follows: the count tells nothing of the others.
    if (watch_.follows(path)) last_ = {path, index, changeCount};
    else last_ = {};
    return index;
}

std::shared_ptr<const ParsedIndex> IndexCache::load(const std::string& path) {
    // Taken before anything is looked at: a change seen from now on makes the count differ.
    const std::uint64_t count = watch_.changeCount();
    if (last_.index && count == last_.changeCount && path == last_.path) return last_.index;
    if (const auto found = files_.find(path); found != files_.end() && !watch_.mayHaveChanged(path))
        return remember(path, found->second.index, count);
    // Watched before it is looked at: a change made from now on is seen by the next call.
    watch_.watch(path);
    struct stat info {};
    // A missing path or one that is no regular file drops the cached parse and the last answer, so
    // a later file by that name is read afresh.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        files_.erase(path);
        last_ = {};
        return nullptr;
    }
    // Device and inode are part of the stamp, so a file replaced by a rename is read again even
    // when its size and time match.
    const Stamp stamp{info.st_size, std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                      std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
    if (const auto found = files_.find(path); found != files_.end() && found->second.stamp == stamp)
        return remember(path, found->second.index, count);
    auto data = tryReadWholeFile(path);
    if (!data) {
        files_.erase(path);
        last_ = {};
        return nullptr;
    }
    // When the cache is full, every cached file is dropped at once, not just one of them.
    if (files_.size() >= kMaxFiles) clear();
    auto index = parseIndex(std::move(*data));
    files_[path] = {stamp, index};
    return remember(path, index, count);
}

}  // namespace nerq::speech
