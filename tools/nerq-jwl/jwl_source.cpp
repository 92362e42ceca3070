/*
 * Turns the authors' UTF-8 dictionary source into the store's section file in two passes.
 * readSource splits the text into lines, requires UTF-8 and groups the lines under their "[...]"
 * headers, remembering each header's line number. sectionFile encodes headers and lines into the
 * store's code pages, sorts the entries by the store's Russian name comparison and writes them
 * with CR LF, closing each block with a "_" line. Every error is thrown as NerqError naming a
 * source line.
 */
#include "tools/nerq-jwl/jwl_source.h"

#include <algorithm>

#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/nerq_error.h"
#include "lang/lexicon/lex_sections.h"
#include "lang/lexicon/value_code_page.h"
#include "tools/common/input_lines.h"

namespace nerq::jwl {
namespace {

using text::CodePage;

// The message is CP1252 as the store's are; the quoted source text stays UTF-8, which the
// terminal shows as it is.
[[noreturn]] void fail(int line, std::string_view what, std::string_view quoted = {}) {
    throw NerqError(text::de("Zeile ") + std::to_string(line) + ": " + text::de(what) + std::string(quoted));
}

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

// A character the code page lacks would come out as "?" and change the word without a word.
std::string encoded(std::string_view utf8, CodePage page, int line) {
    const std::string bytes =
        page == CodePage::Cyrillic1251 ? text::markedFromUtf8(utf8) : text::fromUtf8(utf8, page, '?');
    // Unconvertible characters come out as '?', so more '?' after conversion than before means
    // something was lost. Example: "i кому? ✓" has one '?' and yields two.
    if (std::count(bytes.begin(), bytes.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
        fail(line, "Zeichen ohne Entsprechung in der Codeseite: ", utf8);
    return bytes;
}

std::string encodedLine(std::string_view line, int number) {
    const std::size_t equals = line.find('=');
    // The line is split at its first '='. A line without one is all Cyrillic. Otherwise the key is
    // Cyrillic and the value uses whatever code page valueCodePage chooses for that key, so
    // "D=дом" is refused.
    if (equals == std::string_view::npos) return encoded(line, CodePage::Cyrillic1251, number);
    const std::string key = encoded(line.substr(0, equals), CodePage::Cyrillic1251, number);
    return key + "=" + encoded(line.substr(equals + 1), lexicon::valueCodePage(key), number);
}

struct Encoded {
    std::string header;  // as written in the file
    std::string name;    // as the store names it: without the stem mark
    std::string body;
    int lineNumber;
};

}  // namespace

std::vector<SourceEntry> readSource(std::string_view utf8) {
    std::vector<SourceEntry> entries;
    int number = 0;
    // Using <= reads a last line that has no '\n'. Example: "a\n" (size 2) gives "a", then an
    // empty line at begin 2, which is skipped.
    for (std::size_t begin = 0; begin <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', begin), utf8.size());
        const std::string_view line = withoutLineEnd(utf8.substr(begin, end - begin));
        begin = end + 1;
        ++number;
        if (!tools::isUtf8(line)) fail(number, "kein UTF-8");
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            // "[]" has size 2 and is refused, so "[x]" is the shortest header accepted.
            if (!line.ends_with(']') || line.size() < 3) fail(number, "Kopfzeile ohne Namen oder ohne ]");
            entries.push_back({std::string(line.substr(1, line.size() - 2)), {}, number});
        } else if (entries.empty()) {
            fail(number, "Zeile vor dem ersten Eintrag");
        } else {
            entries.back().lines.emplace_back(line);
        }
    }
    return entries;
}

std::string sectionFile(const std::vector<SourceEntry>& entries, int entriesPerBlock) {
    std::vector<Encoded> sections;
    for (const SourceEntry& entry : entries) {
        Encoded e{encoded(entry.name, CodePage::Cyrillic1251, entry.lineNumber), {}, {}, entry.lineNumber};
        e.name = e.header;
        // Sorting and the duplicate check go by the name without '|', while the written header
        // keeps the stem mark.
        std::erase(e.name, '|');
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            e.body += encodedLine(entry.lines[i], entry.lineNumber + int(i) + 1) + "\r\n";
        sections.push_back(std::move(e));
    }
    const lexicon::NameComparisons compare = lexicon::russianComparisons();
    // Equal names end up next to each other. stable_sort keeps them in source order, so the later
    // one is reported against the earlier one.
    std::stable_sort(sections.begin(), sections.end(),
                     [&](const Encoded& a, const Encoded& b) { return compare.full(a.name, b.name) < 0; });
    std::string file;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0 && compare.full(sections[i - 1].name, sections[i].name) == 0)
            fail(sections[i].lineNumber, "derselbe Name wie in Zeile " + std::to_string(sections[i - 1].lineNumber));
        file += "[" + sections[i].header + "]\r\n" + sections[i].body;
        // A "_" follows every entriesPerBlock-th entry and the last one. Example: 5 entries with 2
        // per block put it after the 2nd, 4th and 5th. No entries give an empty file.
        if ((i + 1) % std::size_t(entriesPerBlock) == 0 || i + 1 == sections.size()) file += "_\r\n";
    }
    return file;
}

}  // namespace nerq::jwl
