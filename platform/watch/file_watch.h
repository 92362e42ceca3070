#pragma once
// Tells whether watched files may have changed, without asking the file system on every call:
// inotify watches each file and its folder (so a file replaced by a rename, deleted or made
// anew is noticed too), and a caller asks only this object. Its events are read at most once a
// millisecond, so a change is noticed within a millisecond and a call costs no system call.
// Where inotify cannot watch a path, the path counts as possibly changed at most every 250 ms,
// and the caller checks it itself.
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace nerq::platform {

class FileWatch {
public:
    // How long after a change at most the watch may still answer from before it.
    static constexpr std::chrono::milliseconds kEventInterval{1};

    FileWatch();
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches `path` from now on and counts it unchanged. Call it before reading the file: a
    // change made while the caller reads is then still reported by the next question.
    void watch(const std::string& path);

    // Whether `path` may have changed since watch(path) was last called for it; always true for
    // a path that is not watched.
    bool mayHaveChanged(const std::string& path);
    // Whether any watched path may have changed so.
    bool anyMayHaveChanged();

    // A count that grows whenever a watched path is seen changed (events are read first, at
    // most once a millisecond). A caller that found a path unchanged may answer from what it has
    // while the count stays the same, if inotify follows the path (follows): a repeated
    // question then costs no look-up of the path.
    std::uint64_t changeCount();
    bool follows(const std::string& path) const;

    // Stops watching every path.
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    struct Watched {
        std::string name;  // the last part of the path, as the folder's events name it
        int fileWatch = -1;
        int folderWatch = -1;
        bool changed = false;
        Clock::time_point confirmed;  // when watch() last ran, for paths inotify cannot watch
    };

    bool mayHaveChanged(const Watched& watched) const;
    void readEventsNowAndThen();
    void readEvents();
    void markWatch(int watch, const char* name);
    void markAll();
    void forgetWatch(int watch);

    int fd_ = -1;
    Clock::time_point lastRead_;
    std::uint64_t changeCount_ = 0;
    std::unordered_map<std::string, Watched> paths_;
    std::unordered_map<int, std::vector<std::string>> byWatch_;  // inotify watch → paths
};

}  // namespace nerq::platform
