#include "speech/index_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw unreadable;
    std::ifstream in(path, std::ios::binary);
    try {
        std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.is_open() || in.bad()) throw unreadable;
        return data;
    } catch (const std::ios_base::failure&) {
        throw unreadable;  // the stream raises its own failure on a read error
    }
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
