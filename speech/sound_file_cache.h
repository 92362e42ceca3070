#pragma once
// Where a talking dictionary's sound file is and how long it is, asked of the file system only
// after the file watch saw a change: speaking a word then costs no look-up of its sound file.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/watch/file_watch.h"

namespace nerq::speech {

class SoundFileCache {
public:
    struct Found {
        std::string path;         // the first candidate that is a file, else the second
        bool exists = false;
        std::int64_t size = -1;   // in bytes; -1 when the file is not there
    };

    // The first of two candidate paths that is a regular file, else the second (missing).
    const Found& locate(const std::string& first, const std::string& second);
    void clear();

private:
    struct Cached {
        std::string second;
        Found found;
        std::uint64_t changeCount = 0;
        bool followed = false;  // both candidates watched by inotify: the count tells of them
    };

    static constexpr std::size_t kMaxFiles = 1024;  // sound files of several dictionaries
    std::unordered_map<std::string, Cached> files_;
    platform::FileWatch watch_;
};

}  // namespace nerq::speech
