#include "player/run/page_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>

#include "common/stream/temporary_sibling.h"

namespace nerq::player {
namespace {

bool isNumber(const char* name) {
    if (*name == '\0') return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9') return false;
    return true;
}

bool processHolds(const std::string& fdFolder, dev_t device, ino_t inode) {
    DIR* fds = ::opendir(fdFolder.c_str());
    if (fds == nullptr) return false;
    bool holds = false;
    while (const dirent* entry = ::readdir(fds)) {
        struct stat target {};
        if (isNumber(entry->d_name) && ::stat((fdFolder + "/" + entry->d_name).c_str(), &target) == 0 &&
            target.st_dev == device && target.st_ino == inode) {
            holds = true;
            break;
        }
    }
    ::closedir(fds);
    return holds;
}

// A write lease is granted only while no other open file exists for the file: an exact answer
// without a look at other processes. Only the file's owner may take one, and a file system may
// refuse leases altogether; nullopt then.
std::optional<bool> heldByLease(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? std::optional<bool>(false) : std::nullopt;
    std::optional<bool> held;
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        held = false;
    } else if (errno == EAGAIN || errno == EBUSY) {
        held = true;
    }
    ::close(fd);
    return held;
}

// Every process of the user whose open files include `path`.
bool heldByProcessScan(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return false;
    DIR* processes = ::opendir("/proc");
    if (processes == nullptr) return false;
    const std::string self = std::to_string(::getpid());
    const uid_t user = ::getuid();
    bool held = false;
    while (const dirent* entry = ::readdir(processes)) {
        if (!isNumber(entry->d_name) || self == entry->d_name) continue;
        const std::string folder = std::string("/proc/") + entry->d_name;
        struct stat owner {};
        if (::stat(folder.c_str(), &owner) != 0 || owner.st_uid != user) continue;
        if (processHolds(folder + "/fd", file.st_dev, file.st_ino)) {
            held = true;
            break;
        }
    }
    ::closedir(processes);
    return held;
}

}  // namespace

bool heldOpenElsewhere(const std::string& path) {
    if (const std::optional<bool> held = heldByLease(path)) return *held;
    return heldByProcessScan(path);
}

bool writePageFile(const std::string& path, const std::string& text, std::chrono::milliseconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // The rename never disturbs a reader of the old page, so a viewer that keeps it open for
    // good only delays the new one.
    while (heldOpenElsewhere(path) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A page is made again at the next answer: it needs to be whole, not to survive a power cut.
    return stream::replaceFileContent(path, text, 0600, stream::kHiddenForm, false);
}

}  // namespace nerq::player
