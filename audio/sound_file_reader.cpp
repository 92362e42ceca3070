#include "audio/sound_file_reader.h"

#include <unistd.h>

#include "common/stream/regular_file.h"

namespace nerq::audio {

SoundFileReader::~SoundFileReader() { closeAll(); }

std::optional<Bytes> SoundFileReader::read(const std::string& path, std::int64_t offset, std::int64_t length) {
    const int fd = descriptor(path);
    if (fd < 0) return std::nullopt;
    Bytes data(static_cast<std::size_t>(length));
    std::int64_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, data.data() + got, std::size_t(length - got), off_t(offset + got));
        if (n <= 0) break;
        got += n;
    }
    data.resize(std::size_t(got));
    return data;
}

// -1 when the path cannot be opened as a regular file.
int SoundFileReader::descriptor(const std::string& path) {
    // Taken before anything is opened: a change seen from now on makes the count differ.
    const std::uint64_t count = watch_.changeCount();
    if (const auto known = files_.find(path); known != files_.end()) {
        if (known->second.changeCount == count && watch_.follows(path)) return known->second.fd;
        ::close(known->second.fd);
        files_.erase(known);
    }
    if (files_.size() >= kMaxOpenFiles) closeAll();
    // Watched before it is opened: a change made from now on is seen by the next read.
    watch_.watch(path);
    int error = 0;
    const int fd = stream::openRegularFile(path, error);
    if (fd >= 0) files_[path] = {fd, count};
    return fd;
}

void SoundFileReader::closeAll() {
    for (const auto& [path, file] : files_) ::close(file.fd);
    files_.clear();
    watch_.clear();
}

}  // namespace nerq::audio
