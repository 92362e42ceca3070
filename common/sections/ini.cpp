/*
 * Reads a settings file into a map of sections ordered case-insensitively, changes it in memory
 * and writes it back. read() drives the parse: readIniLine splits the bytes into lines,
 * sectionForHeader picks the section a header names, and addLine stores each remaining line as a
 * key and value or as keyless text. Every reading method calls prepareRead first. It writes out a
 * change that has waited too long, and with auto reload it re-reads a file whose time changed.
 * writeString changes lines and marks the ini modified, and the destructor writes whatever is
 * still pending.
 */
#include "common/sections/ini.h"

#include <algorithm>

#include "common/env/message_box.h"
#include "common/sections/section_lines.h"
#include "common/stream/fstream.h"

namespace nerq::sections {
namespace {

// A text of blanks only gives an empty view, since there is no first non-blank byte to cut from.
std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Quotes are removed only from a value of two bytes or more that both begins and ends with one:
// "'a b '" gives "a b ", while a lone "'" stays as it is.
std::string_view unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '\'' && value.back() == '\''
               ? value.substr(1, value.size() - 2)
               : value;
}

// A line of at most kMaxLineBytes bytes; CR, CR LF and LF end it (a settings file may have been
// edited on Linux). False at the end of the file.
bool readIniLine(stream::TFStream& in, std::string& line) {
    // At the end of the file the call reports false. It does so before the line is cleared, so a
    // last line without a line end has already been returned.
    if (in.eof()) return false;
    line.clear();
    while (!in.eof()) {
        const char c = in.readByte();
        if (c == '\n') break;
        if (c == '\r') {
            // CR LF counts as one line end. Any other byte after a CR is pushed back, so it begins
            // the next line.
            if (!in.eof() && in.readByte() != '\n') in.pushBack();
            break;
        }
        // Bytes past the limit are still consumed, so the rest of a long line is dropped instead
        // of turning into a new line.
        if (line.size() < std::size_t(TIni::kMaxLineBytes)) line += c;
    }
    return true;
}

}  // namespace

TIni::TIni(std::string fileName, Options options)
    : fileName_(std::move(fileName)), options_(std::move(options)) {
    read();
}

TIni::~TIni() {
    // The write is attempted only for pending changes, and no exception may leave a destructor, so
    // the error is shown instead.
    if (!modified_) return;
    try {
        write();
    } catch (const std::exception& error) {
        env::messageBox(std::string("!") + error.what());
    }
}

std::time_t TIni::now() const { return options_.clock ? options_.clock() : std::time(nullptr); }

void TIni::read() {
    sections_.clear();
    modified_ = false;
    // The time is recorded before the file is opened, and prepareRead compares against it; when
    // the file cannot be opened, the ini stays empty.
    fileTime_ = stream::fileTime(fileName_);
    stream::TFStream in(stream::TFStream::kMaxBufferSize, fileName_);
    if (!in.openRead()) return;
    Section* current = nullptr;
    std::string line;
    while (readIniLine(in, line)) {
        if (line.empty()) continue;  // written back, each would come back doubled by the next write
        if (line.starts_with('[')) {
            // The name runs up to the first "]". Without one, find gives npos, and npos - 1 as a
            // count takes the rest of the line: "[abc" names "abc".
            const std::string_view name = std::string_view(line).substr(1, line.find(']') - 1);
            // The name is cut to 80 bytes before the look-up, so names that differ only after the
            // 80th byte share one section.
            current = &sectionForHeader(name.substr(0, kMaxSectionName));
            continue;
        }
        // Lines before the first header go to the unnamed section, which is created on first need.
        if (!current) current = &sections_[""];
        addLine(*current, line);
    }
}

TIni::Section& TIni::sectionForHeader(std::string_view name) {
    // The key compares case-insensitively, so "[ABC]" after "[abc]" finds the existing section,
    // which keeps its first-written name.
    const auto [place, isNew] = sections_.try_emplace(std::string(name));
    if (isNew)
        place->second.name = std::string(name);
    else if (options_.onDuplicateSection)
        options_.onDuplicateSection(std::string(name));
    return place->second;
}

void TIni::addLine(Section& section, std::string_view line) {
    const std::size_t equals = line.find('=');
    // A comment, or a line without "=", keeps its whole text as the value of a keyless line.
    if (line.starts_with(';') || equals == std::string_view::npos) {
        section.lines.push_back(Line{std::nullopt, std::string(line)});
        return;
    }
    const std::string_view value = unquoted(line.substr(equals + 1));
    // "k=" and "k=''" both leave an empty value, and the line is dropped.
    if (value.empty()) return;
    // The key is cut to 254 bytes before the blanks are trimmed, so a key longer than that loses
    // its end.
    const std::string_view key = trimBlanks(line.substr(0, std::min(equals, kMaxKey)));
    section.lines.push_back(Line{std::string(key), std::string(value)});
}

void TIni::prepareRead() {
    // The flush comes first; the reload that follows is skipped while anything is still pending.
    if (modified_ && now() - modifiedAt_ > kPendingWriteSeconds) write();
    // Re-reading would drop what is not written yet.
    if (options_.autoReload && !modified_ && stream::fileTime(fileName_) != fileTime_) read();
}

std::string TIni::readString(std::string_view section, std::string_view key, std::string_view defaultValue) {
    prepareRead();
    const auto found = sections_.find(section);
    if (found == sections_.end()) return std::string(defaultValue);
    for (const Line& line : found->second.lines)
        if (line.key && equalsCaseless(*line.key, key)) return line.value;  // never empty
    return std::string(defaultValue);
}

int TIni::readInteger(std::string_view section, std::string_view key, int defaultValue) {
    const std::string text = readString(section, key, {});
    // A value that is present but is no number gives 0, not the default.
    return text.empty() ? defaultValue : decimalNumber(text).value_or(0);
}

std::vector<std::string> TIni::readSection(std::string_view section, bool withComments) {
    prepareRead();
    std::vector<std::string> list;
    const auto found = sections_.find(section);
    if (found == sections_.end()) return list;
    for (const Line& line : found->second.lines) {
        if (line.key)
            list.push_back(*line.key + '=' + line.value);
        else if (withComments || !line.value.starts_with(';'))
            list.push_back(line.value);
    }
    return list;
}

std::vector<std::string> TIni::sectionNames() const {
    std::vector<std::string> names;
    // Map order is the case-insensitive order; each name is given as first written, not as the map
    // key.
    for (const auto& [key, section] : sections_) names.push_back(section.name);
    return names;
}

void TIni::writeString(std::string_view section, std::string_view key, std::string_view value) {
    auto [place, isNew] = sections_.try_emplace(std::string(section));
    if (isNew) place->second.name = std::string(section);
    auto& lines = place->second.lines;
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const Line& item) {
        return item.key && equalsCaseless(*item.key, key);
    });
    // An absent key with a value adds a line at the end, a present key with an empty value erases
    // its line, and a present key with a value replaces it. An absent key with an empty value
    // changes no line, but try_emplace has still created the section and the ini is still marked
    // modified.
    if (line == lines.end() && !value.empty())
        lines.push_back(Line{std::string(key), std::string(value)});
    else if (line != lines.end() && value.empty())
        lines.erase(line);
    else if (line != lines.end())
        line->value = std::string(value);
    // Only the first unwritten change sets the time, so the ten-second check in prepareRead counts
    // from the oldest pending change.
    if (!modified_) modifiedAt_ = now();
    modified_ = true;
}

}  // namespace nerq::sections
