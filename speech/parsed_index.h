#pragma once
// An index file decoded once and kept while it does not change: its entries in file order and,
// for exact look-ups, the entries grouped by the base letters of their keys. Keys that compare
// equal have the same base letters, so a look-up compares only the entries of its group and
// still finds the first matching entry in file order, as a scan from the start would.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/audio_seg.h"
#include "speech/entry_groups.h"
#include "platform/watch/file_watch.h"

namespace nerq::speech {

struct ParsedIndex {
    struct Entry {
        audio::TAudioSeg seg;
        std::uint32_t offset = 0;  // where the entry starts in the file
        std::uint32_t end = 0;     // just after it
    };
    std::string data;
    std::vector<Entry> entries;        // up to the first entry that cannot be read
    std::optional<std::string> error;  // what reading that entry raised
    EntryGroups byBase;                // entry numbers by the base letters of the key
    EntryGroups byTolerantBase;        // the same for the accent-tolerant form of the key
};

// The base letters (the first comparison level) of a key, as a byte string.
std::string baseLetters(std::string_view key, int charset);
// The same into `letters`, whose buffer is reused.
void baseLetters(std::string_view key, int charset, std::string& letters);

std::shared_ptr<const ParsedIndex> parseIndex(std::string data);

// Index files as they are on disk now: a file is read again when its size, time or identity
// changed since it was parsed; one that cannot be read gives nothing. The file is looked at
// only after the file watch saw it change.
class IndexCache {
public:
    std::shared_ptr<const ParsedIndex> load(const std::string& path);
    void clear() {
        files_.clear();
        watch_.clear();
        last_ = {};
    }

private:
    struct Stamp {
        std::int64_t size = -1, mtimeNs = 0;
        std::uint64_t device = 0, inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Cached {
        Stamp stamp;
        std::shared_ptr<const ParsedIndex> index;
    };
    // The file answered last, while nothing watched changed since: most look-ups ask for the
    // same index file again and again.
    struct LastAnswer {
        std::string path;
        std::shared_ptr<const ParsedIndex> index;
        std::uint64_t changeCount = 0;
    };
    std::shared_ptr<const ParsedIndex> remember(const std::string& path, std::shared_ptr<const ParsedIndex> index,
                                                std::uint64_t changeCount);

    static constexpr std::size_t kMaxFiles = 512;  // more than one dictionary's worth
    std::unordered_map<std::string, Cached> files_;
    LastAnswer last_;
    platform::FileWatch watch_;
};

}  // namespace nerq::speech
