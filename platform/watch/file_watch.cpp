#include "platform/watch/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace nerq::platform {
namespace {

constexpr auto kFallbackInterval = std::chrono::milliseconds(250);

constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                        IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileWatch::FileWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FileWatch::~FileWatch() {
    if (fd_ >= 0) ::close(fd_);
}

void FileWatch::watch(const std::string& path) {
    readEvents();
    Watched& watched = paths_[path];
    watched.name = nameOf(path);
    watched.changed = false;
    watched.confirmed = Clock::now();
    if (fd_ < 0) return;
    // Adding a watch that exists gives its number again; a file made anew gets a new one.
    const int file = inotify_add_watch(fd_, path.c_str(), kFileEvents);
    const int folder = inotify_add_watch(fd_, folderOf(path).c_str(), kFolderEvents | IN_ONLYDIR);
    for (const int old : {watched.fileWatch, watched.folderWatch})
        if (old >= 0 && old != file && old != folder) std::erase(byWatch_[old], path);
    for (const int w : {file, folder}) {
        if (w < 0) continue;
        auto& watchedPaths = byWatch_[w];
        if (std::find(watchedPaths.begin(), watchedPaths.end(), path) == watchedPaths.end())
            watchedPaths.push_back(path);
    }
    watched.fileWatch = file;
    watched.folderWatch = folder;
}

bool FileWatch::mayHaveChanged(const std::string& path) {
    const auto found = paths_.find(path);
    if (found == paths_.end()) return true;
    if (!found->second.changed && found->second.folderWatch >= 0) readEventsNowAndThen();
    return mayHaveChanged(found->second);
}

bool FileWatch::anyMayHaveChanged() {
    readEventsNowAndThen();
    return std::any_of(paths_.begin(), paths_.end(), [&](const auto& entry) { return mayHaveChanged(entry.second); });
}

// Without a watch on its folder a path cannot be followed through renames or deletion: it is
// left to its caller's own check now and then.
bool FileWatch::mayHaveChanged(const Watched& watched) const {
    if (watched.changed) return true;
    return watched.folderWatch < 0 && Clock::now() - watched.confirmed >= kFallbackInterval;
}

std::uint64_t FileWatch::changeCount() {
    readEventsNowAndThen();
    return changeCount_;
}

bool FileWatch::follows(const std::string& path) const {
    const auto found = paths_.find(path);
    return found != paths_.end() && found->second.folderWatch >= 0;
}

void FileWatch::clear() {
    for (const auto& [watch, paths] : byWatch_) inotify_rm_watch(fd_, watch);
    byWatch_.clear();
    paths_.clear();
}

void FileWatch::readEventsNowAndThen() {
    if (Clock::now() - lastRead_ >= FileWatch::kEventInterval) readEvents();
}

void FileWatch::readEvents() {
    if (fd_ < 0) return;
    lastRead_ = Clock::now();
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                markAll();
                continue;
            }
            markWatch(event->wd, event->len > 0 ? event->name : nullptr);
            if (event->mask & IN_IGNORED) forgetWatch(event->wd);
        }
    }
}

// An event on a file marks its paths; one in a folder marks the paths it names (all of them
// when the folder itself went).
void FileWatch::markWatch(int watch, const char* name) {
    const auto found = byWatch_.find(watch);
    if (found == byWatch_.end()) return;
    for (const std::string& path : found->second) {
        Watched& watched = paths_[path];
        const bool aboutFolder = watched.folderWatch == watch;
        if (!aboutFolder || name == nullptr || watched.name == name) {
            watched.changed = true;
            ++changeCount_;
        }
    }
}

void FileWatch::markAll() {
    for (auto& [path, watched] : paths_) watched.changed = true;
    ++changeCount_;
}

// The kernel dropped the watch (its file or folder went): the paths under it lose it until
// they are watched again, and until then count as changed.
void FileWatch::forgetWatch(int watch) {
    const auto found = byWatch_.find(watch);
    if (found == byWatch_.end()) return;
    ++changeCount_;
    for (const std::string& path : found->second) {
        Watched& watched = paths_[path];
        watched.changed = true;
        if (watched.fileWatch == watch) watched.fileWatch = -1;
        if (watched.folderWatch == watch) watched.folderWatch = -1;
    }
    byWatch_.erase(found);
}

}  // namespace nerq::platform
