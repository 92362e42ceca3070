#pragma once
// The POSIX file steps the hive store is built from: whole-file reads, an exclusive writers'
// lock, and a replacement that is either complete or not there at all.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace nerq::registry {

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();
    int get() const { return fd_; }
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// What identifies one version of a file without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

UniqueFd openForReading(const std::string& path);
std::optional<FileStamp> stampOf(int fd);
std::optional<FileStamp> stampOf(const std::string& path);
std::optional<std::string> readAll(int fd);

// True when no later change of the file can leave its stamp as it is: its times lie well past
// the file system's time granularity, so a rewrite, even one that reuses the inode number and
// gives the same size, gets other times.
bool isSettled(const FileStamp& stamp);

// Creates the missing folders of `folder`, each with mode 0700.
bool makeFolders(const std::string& folder);
// Blocks until this process holds the exclusive lock on `lockFile` (created when missing); the
// lock lasts as long as the descriptor.
UniqueFd lockExclusive(const std::string& lockFile);
// Writes a temporary file beside `path` (mode 0600 when new), syncs it and renames it over
// `path`; a symbolic link is written through to the file it names.
bool replaceFile(const std::string& path, const std::string& content);

std::string folderOf(const std::string& path);

}  // namespace nerq::registry
