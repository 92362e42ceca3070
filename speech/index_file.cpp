#include "speech/index_file.h"

#include <unistd.h>

#include "common/stream/regular_file.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_format.h"

namespace nerq::speech {

std::vector<audio::TAudioSeg> readIndexEntries(std::string_view data) {
    std::vector<audio::TAudioSeg> entries;
    std::size_t pos = 0;
    while (auto entry = decodeEntry(data, pos)) entries.push_back(std::move(*entry));
    return entries;
}

std::string readWholeFile(const std::string& path) {
    const NerqError unreadable("\"" + path + "\" kann nicht gelesen werden");
    int error = 0;
    const int fd = stream::openRegularFile(path, error);
    if (fd < 0) throw unreadable;
    std::string data;
    char chunk[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) data.append(chunk, std::size_t(n));
    ::close(fd);
    if (n < 0) throw unreadable;
    return data;
}

std::optional<std::string> tryReadWholeFile(const std::string& path) {
    try {
        return readWholeFile(path);
    } catch (const NerqError&) {
        return std::nullopt;
    }
}

std::vector<audio::TAudioSeg> readIndexFile(const std::string& path) {
    return readIndexEntries(readWholeFile(path));
}

}  // namespace nerq::speech
