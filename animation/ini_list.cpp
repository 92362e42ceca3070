/*
 * Keeps an INI-style file in memory as an ordered list of sections, each with its lines verbatim.
 * The constructor loads the file if it can be opened, and readString and writeString look up
 * "key=value" lines within a section. The destructor writes the file back atomically when anything
 * has changed, and discards any error from that write.
 */
#include "animation/ini_list.h"

#include <algorithm>
#include <fstream>

#include "common/sections/atomic_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {

TIniList::TIniList(std::string fileName) : fileName_(std::move(fileName)) {
    std::ifstream in(fileName_, std::ios::binary);
    // A file that cannot be opened gives an empty list without an error.
    if (!in) return;
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) throw NerqError(text::de("Datei ist zu groß:\r") + fileName_);
    parse(text);
}

TIniList::~TIniList() {
    // Any exception from write is swallowed, since the destructor must not throw, so a failed save
    // goes unreported.
    if (!modified_) return;
    try {
        write();
    } catch (...) {
    }
}

void TIniList::parse(std::string_view text) {
    sections_.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        // Lines longer than kMaxLineBytes are cut. A CR, an LF or a CR followed by an LF ends a
        // line, and empty lines are dropped.
        std::string_view line = text.substr(pos, std::min(end - pos, kMaxLineBytes));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        if (line.empty()) continue;
        if (line[0] == '[') {
            // The first and last characters are stripped whatever they are, so "[abc" gives the
            // name "ab" and "[" gives an empty name.
            sections_.push_back({std::string(line.substr(1, line.size() >= 2 ? line.size() - 2 : 0)), {}});
        } else if (!sections_.empty()) {
            // Lines before the first section are dropped.
            sections_.back().lines.emplace_back(line);
        }
    }
}

const TIniList::Section* TIniList::find(std::string_view name) const {
    // Names are compared exactly, including case, and with duplicate sections the first one wins.
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
    return it == sections_.end() ? nullptr : &*it;
}

std::string TIniList::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    if (const Section* s = find(section))
        for (const std::string& line : s->lines)
            if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=')
                return line.substr(key.size() + 1);
    return std::string(defaultValue);
}

void TIniList::writeString(std::string_view section, std::string_view key, std::string_view value) {
    auto* s = const_cast<Section*>(find(section));
    // A missing section is added at the end, and the first matching key line is replaced in place.
    if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
    const std::string line = std::string(key) + "=" + std::string(value);
    auto it = std::find_if(s->lines.begin(), s->lines.end(), [&](const std::string& l) {
        return l.size() > key.size() && l.compare(0, key.size(), key) == 0 && l[key.size()] == '=';
    });
    if (it != s->lines.end())
        *it = line;
    else
        s->lines.push_back(line);
    // Set even when the value written equals the old one.
    modified_ = true;
}

std::vector<std::string> TIniList::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) names.push_back(s.name);
    return names;
}

std::vector<std::string> TIniList::sectionLines(std::string_view section) const {
    const Section* s = find(section);
    return s ? s->lines : std::vector<std::string>{};
}

void TIniList::eraseSection(std::string_view section) {
    const Section* s = find(section);
    if (!s) throw NerqError("[" + std::string(section) + "] doesn't exist.");
    // The section is found by the pointer's offset within the vector.
    sections_.erase(sections_.begin() + (s - sections_.data()));
    modified_ = true;
}

void TIniList::write() const {
    sections::writeFileAtomically(fileName_, [&](stream::TFStream& out) {
        for (const Section& s : sections_) {
            out.writeLine("[" + s.name + "]");
            for (const std::string& line : s.lines) out.writeLine(line);
            // An empty line follows each section; parse drops it again on reading.
            out.writeLine("");
        }
    });
}

}  // namespace nerq::animation
