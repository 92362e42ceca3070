/*
 * Reads an index file whole and decodes its entries one after another with decodeEntry, which
 * advances pos and ends the loop with an empty result. A file that cannot be read raises a
 * NerqError naming the path; tryReadWholeFile returns nothing instead.
 */
#include "speech/index_file.h"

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
    int error = 0;
    std::optional<std::string> data = stream::readRegularFile(path, error);
    if (!data) throw NerqError("\"" + path + "\" kann nicht gelesen werden");
    return std::move(*data);
}

std::optional<std::string> tryReadWholeFile(const std::string& path) {
    try {
        return readWholeFile(path);
    } catch (const NerqError&) {
        // Only NerqError becomes nothing; any other exception passes through.
        return std::nullopt;
    }
}

std::vector<audio::TAudioSeg> readIndexFile(const std::string& path) {
    return readIndexEntries(readWholeFile(path));
}

}  // namespace nerq::speech
