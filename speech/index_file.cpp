#include "speech/index_file.h"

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
    std::ifstream in(path, std::ios::binary);
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A folder opens but fails to read, so the stream state is checked after reading too.
    if (!in.is_open() || in.bad()) throw NerqError("\"" + path + "\" kann nicht gelesen werden");
    return data;
}

std::vector<audio::TAudioSeg> readIndexFile(const std::string& path) {
    return readIndexEntries(readWholeFile(path));
}

}  // namespace nerq::speech
