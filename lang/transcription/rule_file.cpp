#include "lang/transcription/rule_file.h"

#include "common/stream/fstream.h"
#include "common/text/nerq_error.h"

namespace nerq::transcription {
namespace {

std::vector<std::string> split(const std::string& s, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find(at, start);
        parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::vector<std::string>> readRuleFileLines(const std::string& path) {
    stream::TFStream file;
    if (!file.openRead(path)) return std::nullopt;
    std::vector<std::string> lines;
    try {
        while (!file.eof()) {
            // The stream ends lines at CR; a file saved with LF alone still splits at each LF.
            for (std::string& line : split(file.readLine(), '\n')) lines.push_back(std::move(line));
        }
    } catch (const NerqError&) {
        // A read error in the middle: keep the lines before it, as with a truncated file.
    }
    return lines;
}

std::vector<std::string> splitFields(const std::string& line) { return split(line, '\t'); }

}  // namespace nerq::transcription
