/*
 * Turns a TAB-separated list, or a folder of recordings, into ListedEntry values whose keys are in
 * the entry's 8-bit charset. parseEntryList cuts the text into lines and skips blank and comment
 * lines. It hands each other line to parseLine and stamps the result or its error with
 * "<list>:<line>". Both readers end in checkUniqueKeys, which reports every duplicate at once.
 */
#include "speech/entry_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <tuple>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "speech/index_file.h"
#include "speech/key_text.h"

namespace nerq::speech {
namespace {

// Splits at every TAB and keeps empty fields, so "a\t\tb" gives three fields and a line without a
// TAB gives one; parseLine can then count fields exactly.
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
    // The whole field must be consumed and lie in 0..255. So "1x" gives -1, and "-1" parses but
    // fails the range check.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > 255) return -1;
    return value;
}

bool isSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    // A line is skipped only when it is blank or its first non-space, non-TAB character is "#"; a
    // "#" later in the line stays in a field.
    return first == std::string_view::npos || line[first] == '#';
}

// All entries of the same key, charset and speaker after the first; a look-up finds only one.
void checkUniqueKeys(const std::vector<ListedEntry>& entries) {
    // The map is keyed by the converted key, so two stress spellings that convert to the same
    // bytes collide.
    std::map<std::tuple<std::string, int, int>, const ListedEntry*> seen;
    std::string duplicates;
    for (const auto& entry : entries) {
        // emplace keeps the first entry, so each later duplicate is reported against the first
        // listing, not against the previous duplicate.
        const auto [at, fresh] = seen.emplace(std::tuple(entry.key, entry.charset, entry.speaker), &entry);
        if (fresh) continue;
        if (!duplicates.empty()) duplicates += '\n';
        duplicates += entry.origin + text::de(": derselbe Schlüssel mit demselben Zeichensatz und Sprecher wie ") +
                      at->second->origin;
    }
    if (!duplicates.empty()) throw NerqError(duplicates);
}

bool hasCyrillicLetter(std::string_view utf8) {
    // U+0400..U+04FF are encoded as lead bytes D0..D3.
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xD0 && b <= 0xD3;
    });
}

bool isSoundFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".wav" || extension == ".mp3";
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
    // The sound file is joined to the list's folder; by path operator/ rules, an absolute path in
    // the field replaces baseDir.
    entry.soundPath = (std::filesystem::path(baseDir) / std::string(fields[3])).string();
    return entry;
}

}  // namespace

std::vector<ListedEntry> parseEntryList(std::string_view text, const std::string& baseDir,
                                        const std::string& listName) {
    std::vector<ListedEntry> entries;
    int lineNumber = 0;
    // The UTF-8 byte order mark is dropped only at the very start of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        // A last line without a newline runs to the end of the text, and the capped remove_prefix
        // never steps past it.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isSkipped(line)) continue;
        // Skipped lines are counted too, so origins give the line as it stands in the file.
        const std::string origin = listName + ":" + std::to_string(lineNumber);
        try {
            entries.push_back(parseLine(line, baseDir));
        } catch (const NerqError& error) {
            throw NerqError(origin + ": " + error.what());
        }
        entries.back().origin = origin;
    }
    checkUniqueKeys(entries);
    return entries;
}

std::vector<ListedEntry> entriesFromFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(dir, error)) throw NerqError("\"" + dir + "\" ist kein Ordner");
    std::vector<fs::path> files;
    // Any error, including one from is_regular_file, ends the iteration and is raised below as an
    // unreadable folder.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && isSoundFileName(it->path()) && !it->path().filename().string().starts_with('.'))
            files.push_back(it->path());
    if (error) throw NerqError("\"" + dir + "\" kann nicht gelesen werden");
    // Sorting by full path within one folder gives the name order the entries keep.
    std::sort(files.begin(), files.end());
    std::vector<ListedEntry> entries;
    for (const auto& file : files) {
        const std::string key = file.stem().string();
        ListedEntry entry;
        entry.charset = hasCyrillicLetter(key) ? 204 : 0;
        entry.key = keyFromUtf8(key, entry.charset);
        entry.soundPath = entry.origin = file.string();
        entries.push_back(std::move(entry));
    }
    checkUniqueKeys(entries);
    return entries;
}

std::vector<ListedEntry> readEntryList(const std::string& path) {
    const std::string baseDir = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, so "." stands in as the list's folder.
    return parseEntryList(readWholeFile(path), baseDir.empty() ? "." : baseDir, path);
}

}  // namespace nerq::speech
