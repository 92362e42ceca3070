#include "speech/entry_list.h"

#include <charconv>
#include <filesystem>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "speech/index_file.h"
#include "speech/key_text.h"

namespace nerq::speech {
namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
        fields.push_back(line.substr(0, tab));
    fields.push_back(line);
    return fields;
}

// A decimal number 0..255 filling the whole field, else -1.
int byteNumber(std::string_view field) {
    int value = -1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > 255) return -1;
    return value;
}

ListedEntry parseLine(std::string_view line, const std::string& baseDir) {
    const auto fields = splitTabs(line);
    if (fields.size() != 4) throw NerqError("vier durch TAB getrennte Felder erwartet");
    const int charset = byteNumber(fields[1]);
    if (charset != 0 && charset != 204) throw NerqError("Zeichensatz muss 0 oder 204 sein");
    const int speaker = byteNumber(fields[2]);
    if (speaker < 0) throw NerqError("Sprechernummer muss zwischen 0 und 255 liegen");
    if (fields[0].empty()) throw NerqError(text::de("leerer Schlüssel"));
    if (fields[3].empty()) throw NerqError("keine Sound-Datei angegeben");
    ListedEntry entry;
    entry.key = keyFromUtf8(fields[0], charset);
    entry.charset = static_cast<std::uint8_t>(charset);
    entry.speaker = static_cast<std::uint8_t>(speaker);
    entry.soundPath = (std::filesystem::path(baseDir) / std::string(fields[3])).string();
    return entry;
}

}  // namespace

std::vector<ListedEntry> parseEntryList(std::string_view text, const std::string& baseDir,
                                        const std::string& listName) {
    std::vector<ListedEntry> entries;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        try {
            entries.push_back(parseLine(line, baseDir));
        } catch (const NerqError& error) {
            throw NerqError(listName + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return entries;
}

std::vector<ListedEntry> readEntryList(const std::string& path) {
    const std::string baseDir = std::filesystem::path(path).parent_path().string();
    return parseEntryList(readWholeFile(path), baseDir.empty() ? "." : baseDir, path);
}

}  // namespace nerq::speech
