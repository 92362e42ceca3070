#pragma once
// What tells one state of a file from the next: the store reads its files again only when this
// changed. The inode tells a file replaced by a rename even within one tick of the clock.
#include <cstdint>
#include <optional>
#include <string>

namespace nerq::lexicon {

struct FileStamp {
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t size = 0;
    std::uint64_t inode = 0;
    std::uint64_t device = 0;
    bool operator==(const FileStamp&) const = default;
};

// Nothing for a file that cannot be looked at.
std::optional<FileStamp> fileStamp(const std::string& path);

}  // namespace nerq::lexicon
