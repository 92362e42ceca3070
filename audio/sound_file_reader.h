#pragma once
// Parts of sound files read through descriptors kept open. A sound is read part by part as it
// plays, and word after word from the same dictionary file: looking the file up and opening it
// each time cost several times the read itself. A file is opened afresh once the file watch
// sees it changed (replaced, deleted, rewritten), so a new file is never read through the old
// one's descriptor; a path the watch cannot follow is opened for every read.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "audio/bytes.h"
#include "platform/watch/file_watch.h"

namespace nerq::audio {

class SoundFileReader {
public:
    SoundFileReader() = default;
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    // Up to `length` bytes at `offset`, fewer at the end of the file; nothing when the path is
    // not a regular file that can be opened.
    std::optional<Bytes> read(const std::string& path, std::int64_t offset, std::int64_t length);

private:
    struct OpenFile {
        int fd = -1;
        std::uint64_t changeCount = 0;  // of the watch when the file was opened
    };

    int descriptor(const std::string& path);
    void closeAll();

    // Sound files of a few dictionaries and the files played by name.
    static constexpr std::size_t kMaxOpenFiles = 16;
    std::unordered_map<std::string, OpenFile> files_;
    platform::FileWatch watch_;
};

}  // namespace nerq::audio
