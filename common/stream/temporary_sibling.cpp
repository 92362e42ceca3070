#include "common/stream/temporary_sibling.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>

namespace nerq::stream {
namespace {

namespace fs = std::filesystem;

// More links in a row than this are a loop; the name is then used as it is.
constexpr int kMaxLinkHops = 40;
constexpr std::size_t kRandomPartLength = 6;  // the XXXXXX of mkostemp

bool isRandomPart(std::string_view part) {
    if (part.size() != kRandomPartLength) return false;
    for (const char c : part)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Without the leading dot a name like "user.reg.backup" could be the user's own: the random
// part of mkostemp nearly always mixes cases or holds a digit, a word does not.
bool looksRandom(std::string_view part) {
    bool digit = false, upper = false, lower = false;
    for (const char c : part) {
        digit = digit || std::isdigit(static_cast<unsigned char>(c));
        upper = upper || std::isupper(static_cast<unsigned char>(c));
        lower = lower || std::islower(static_cast<unsigned char>(c));
    }
    return isRandomPart(part) && (digit || (upper && lower));
}

bool isNumber(std::string_view part) {
    if (part.empty()) return false;
    for (const char c : part)
        if (c < '0' || c > '9') return false;
    return true;
}

// "~PID.N"
bool isNumberedPart(std::string_view part) {
    if (!part.starts_with('~')) return false;
    part.remove_prefix(1);
    const std::size_t dot = part.find('.');
    return dot != std::string_view::npos && isNumber(part.substr(0, dot)) && isNumber(part.substr(dot + 1));
}

bool hasForm(std::string_view candidate, const std::string& name, unsigned forms) {
    const std::string hidden = "." + name + ".";
    if ((forms & kHiddenForm) && candidate.starts_with(hidden) && isRandomPart(candidate.substr(hidden.size())))
        return true;
    const std::string suffixed = name + ".";
    if (!candidate.starts_with(suffixed)) return false;
    const std::string_view rest = candidate.substr(suffixed.size());
    return ((forms & kSuffixedForm) && looksRandom(rest)) || ((forms & kNumberedForm) && isNumberedPart(rest));
}

// Removes `file` when it is a regular file, old enough and not locked by its writer. The file
// is opened first and judged by what was opened, so a file put in its place is not touched.
void removeWhenStale(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    const bool old = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                     info.st_mtim.tv_sec + kStaleTemporarySeconds < std::time(nullptr);
    // Holding the lock while removing: a writer that still lives holds it.
    if (old && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(file.c_str());
    ::close(fd);
}

// 0, or the errno of the write that failed.
int writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;  // a write that takes nothing would never end
        data += n;
        length -= std::size_t(n);
    }
    return 0;
}

}  // namespace

std::string writeTarget(const std::string& path) {
    fs::path current(path);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
        const fs::path next = fs::read_symlink(current, error);
        if (error) return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return path;
}

void removeStaleTemporaries(const std::string& target, unsigned forms) {
    const fs::path path(writeTarget(target));
    const std::string name = path.filename().string();
    std::error_code error;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (hasForm(it->path().filename().string(), name, forms)) removeWhenStale(it->path().string());
}

mode_t userFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

TemporarySibling::TemporarySibling(const std::string& target, mode_t newFileMode, unsigned staleForms)
    : target_(writeTarget(target)), newFileMode_(newFileMode) {
    removeStaleTemporaries(target_, staleForms);
    const fs::path path(target_);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    // Locked at once: a cleaner only removes files it can lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno;
        ::unlink(pattern.c_str());
        ::close(fd);
        return;
    }
    fd_ = fd;
    path_ = std::move(pattern);
}

TemporarySibling::~TemporarySibling() {
    if (fd_ < 0) return;
    if (!path_.empty()) ::unlink(path_.c_str());
    ::close(fd_);
}

bool TemporarySibling::append(const char* data, std::size_t length) {
    if (!valid() || path_.empty()) return false;
    const int failed = writeAll(fd_, data, length);
    if (failed != 0) error_ = failed;
    return failed == 0;
}

bool TemporarySibling::commit(bool durable) { return commitAs(target_, durable); }

bool TemporarySibling::commitAs(const std::string& other, bool durable) {
    if (!valid() || path_.empty()) return false;
    struct stat existing {};
    const mode_t mode = ::stat(other.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode_;
    if (::fchmod(fd_, mode) != 0 || (durable && ::fsync(fd_) != 0) || ::rename(path_.c_str(), other.c_str()) != 0) {
        error_ = errno;
        return false;
    }
    path_.clear();  // renamed: nothing left to remove
    return true;
}

int replaceFileContentReason(const std::string& path, std::string_view content, mode_t newFileMode, unsigned staleForms,
                             bool durable) {
    TemporarySibling temporary(path, newFileMode, staleForms);
    if (temporary.append(content.data(), content.size()) && temporary.commit(durable)) return 0;
    return temporary.error() != 0 ? temporary.error() : EIO;
}

bool replaceFileContent(const std::string& path, std::string_view content, mode_t newFileMode,
                        unsigned staleForms, bool durable) {
    return replaceFileContentReason(path, content, newFileMode, staleForms, durable) == 0;
}

}  // namespace nerq::stream
