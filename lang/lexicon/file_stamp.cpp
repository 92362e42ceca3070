/*
 * Takes a file's stamp from stat(); a file that stat cannot reach gives nothing.
 */
#include "lang/lexicon/file_stamp.h"

#include <sys/stat.h>

namespace nerq::lexicon {

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // Seconds times 1e9 plus nanoseconds: 2 s and 5 ns give 2000000005.
    return FileStamp{std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec, std::int64_t(info.st_size),
                     std::uint64_t(info.st_ino), std::uint64_t(info.st_dev)};
}

}  // namespace nerq::lexicon
