// How a section writes itself back into a section file, in the form its container selects.
#include <algorithm>
#include <map>
#include <vector>

#include "common/sections/abbreviate_form.h"
#include "common/sections/caseless.h"
#include "common/sections/section.h"
#include "common/sections/section_lines.h"
#include "common/sections/sections00.h"
#include "common/stream/fstream.h"
#include "common/text/words.h"

namespace nerq::sections {
namespace {

using Lines = std::vector<std::string>;
namespace opt = write_option;

Lines linesOf(std::string_view body) {
    const auto views = bodyLines(body);
    return Lines(views.begin(), views.end());
}

bool hasKey(std::string_view line, std::string_view key) {
    const auto lineKeyPart = lineKey(line);
    return lineKeyPart && *lineKeyPart == key;
}

// The name with the stem length written back as "|"; the "~" line then goes. A stem that does
// not fit the name (two bars were read) keeps its line, so nothing is lost.
std::string nameWithStemBar(const TSection& section, Lines& lines) {
    std::string name = section.header();
    const int stem = section.stemLength();
    if (stem <= 0 || std::size_t(stem) > name.size()) return name;
    name.insert(std::size_t(stem), "|");
    std::erase_if(lines, [](const std::string& line) { return hasKey(line, "~"); });
    return name;
}

// The key a merge compares: the text before "=" of a line that is no comment.
std::optional<std::string_view> mergeKey(std::string_view line) {
    return line.starts_with(';') ? std::nullopt : lineKey(line);
}

// A later line that repeats an earlier line's key goes, or stays as a comment when it differs.
Lines mergeRepeatedKeys(const Lines& lines, bool repeatsAsComments) {
    Lines merged;
    std::map<std::string, std::string, CaselessLess> firstLineOfKey;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (const auto key = mergeKey(line)) {
            const auto [first, isFirst] = firstLineOfKey.emplace(std::string(*key), line);
            if (!isFirst) {
                if (repeatsAsComments && line != first->second) merged.push_back(';' + line);
                continue;
            }
        }
        merged.push_back(line);
    }
    return merged;
}

// A body with a line "+" holds the user's own text in front of the main entry's text.
void resolveUserExtension(Lines& lines, std::uint8_t options) {
    const auto plus = std::find(lines.begin(), lines.end(), "+");
    if (plus == lines.end()) return;
    if (options & opt::kUserPart) {
        Lines user{"+"};
        user.insert(user.end(), lines.begin(), plus);
        lines = std::move(user);
        return;
    }
    lines.erase(plus);
    lines = mergeRepeatedKeys(lines, options & opt::kRepeatsAsComments);
    if (!(options & opt::kNoReplaceMark)) lines.insert(lines.begin(), ">");
}

// "°=" lines are the loader's; only the numbers 13, 27 and 48 belong to the entry.
void removeLoaderNumbers(Lines& lines) {
    std::erase_if(lines, [](const std::string& line) {
        if (!line.starts_with("\xB0=")) return false;
        const auto number = decimalNumber(std::string_view(line).substr(2));
        return number && *number != 13 && *number != 27 && *number != 48;
    });
}

void upperShortKeys(Lines& lines) {
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals < 5) upperAscii(line, 0, equals);
    }
}

// K1..K9 are forms of word n of the name, or of the whole name when V is "1".
void abbreviateForms(const TSection& section, Lines& lines) {
    const bool wholeName = section.value("V") == "1";
    for (std::string& line : lines) {
        if (line.size() < 3 || line[0] != 'K' || line[1] < '1' || line[1] > '9' || line[2] != '=') continue;
        const std::string base =
            wholeName ? section.header() : text::nthWord(section.header(), std::size_t(line[1] - '0'));
        line = line.substr(0, 3) + abbreviateForm(std::string_view(line).substr(3), base);
    }
}

void arrangeEntryLines(const TSection& section, Lines& lines, std::uint8_t options) {
    // A stem-marked section is no dictionary entry: neither abbreviated nor sorted.
    const auto stem = section.value("~");
    if ((stem && !stem->empty()) || !(options & (opt::kAbbreviateForms | opt::kSortLines))) return;
    upperShortKeys(lines);
    if (options & opt::kAbbreviateForms) abbreviateForms(section, lines);
    if (options & opt::kSortLines)
        std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
            return section.owner()->lineBefore(a, b);
        });
}

std::string joinedText(const std::string& name, Lines& lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string text = '[' + name + "]\r\n";
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r") + lines[i];
    return text + "\r\n";
}

}  // namespace

std::string TSection::writtenText() const {
    const std::uint8_t options = owner_ ? owner_->writeOptions() : 0;
    Lines lines = linesOf(body_);
    if ((options & opt::kUserPart) && !lines.empty() && lines.front() == "+") return {};
    const std::string name = (options & opt::kStemBar) ? nameWithStemBar(*this, lines) : header_;
    resolveUserExtension(lines, options);
    removeLoaderNumbers(lines);
    if ((options & opt::kNoReplaceMark) && !lines.empty() && lines.front() == ">") lines.erase(lines.begin());
    arrangeEntryLines(*this, lines, options);
    if (options & opt::kNoComments)
        std::erase_if(lines, [](const std::string& line) { return line.starts_with(';'); });
    return joinedText(name, lines);
}

void TSection::write(stream::TFStream& out) const { out.writeString(writtenText()); }

}  // namespace nerq::sections
