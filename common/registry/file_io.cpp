/*
 * Thin wrappers over POSIX calls for the hive store. UniqueFd owns one descriptor and closes it on
 * destruction or move-assignment. Stamps copy device, inode, size and both file times from stat.
 * readAll loops until end of file, and the writers' lock is a blocking flock on a separate file.
 * isSettled trusts a stamp only once its later time lies more than three seconds in the past.
 */
#include "common/registry/file_io.h"

#include "common/stream/temporary_sibling.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nerq::registry {
namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// Coarser than any local file system's timestamps (FAT keeps two seconds).
constexpr std::int64_t kSettleNs = 3 * kNsPerSecond;

// Whole nanoseconds since the epoch: 5 s and 250 ns give 5'000'000'250.
std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * kNsPerSecond + t.tv_nsec; }

FileStamp stampFrom(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        // The own descriptor is closed before taking the other's, and the other is set to -1 so
        // that only one object ever closes it.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

UniqueFd openForReading(const std::string& path) { return UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)); }

std::optional<FileStamp> stampOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return stampFrom(info);
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return stampFrom(info);
}

std::optional<std::string> readAll(int fd) {
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return content;
        content.append(buffer, size_t(n));
    }
}

bool isSettled(const FileStamp& stamp) {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The later of the two times counts: a file changed at 100 s is settled only once the clock
    // passes 103 s.
    return std::max(stamp.modifiedNs, stamp.changedNs) + kSettleNs < nanoseconds(now);
}

bool makeFolders(const std::string& folder) {
    // The search starts at 1 so that a leading "/" yields no empty first part: "/a/b" makes "/a",
    // then the whole "/a/b" once find returns npos.
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        // An already existing folder is not an error, so repeated calls succeed.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (end == std::string::npos) return true;
    }
}

UniqueFd lockExclusive(const std::string& lockFile) {
    UniqueFd fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd) return fd;
    // Only an interrupted wait is retried; any other error closes the descriptor and returns an
    // invalid one.
    while (::flock(fd.get(), LOCK_EX) != 0)
        if (errno != EINTR) return UniqueFd();
    return fd;
}

bool replaceFile(const std::string& path, const std::string& content) {
    // Hives are private to the user; earlier versions left "<hive>.XXXXXX" behind.
    return stream::replaceFileContent(path, content, 0600, stream::kHiddenForm | stream::kSuffixedForm);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "hive.reg" gives ".", "/x" gives "/", and "/a/b" gives "/a".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace nerq::registry
