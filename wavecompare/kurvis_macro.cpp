/*
 * Turns the first line of a batch into a macro. Brackets are stripped, the leading word is
 * upper-cased and compared with the known commands, and only SHOW1/SHOW2 and OVERLAY read the
 * blank-separated parameters after it. An unknown or empty command leaves the default Show kind
 * with no files.
 */
#include "wavecompare/kurvis_macro.h"

#include <vector>

#include "common/env/course_file.h"

namespace nerq::wavecompare {
namespace {

// Only ASCII letters, digits and underscore belong to the command, so it ends at the first blank,
// bracket or other sign.
bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// ASCII only, so "show2" and "overlay" match their upper-case commands.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Only the space character separates words. A quoted word runs to the next quote, or to the end
// when none follows, and keeps its blanks. Trailing blanks add no word, but an empty pair of
// quotes adds an empty one.
std::vector<std::string> parameters(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        std::string word;
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            word = text.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? text.size() : close + 1;
        } else {
            const std::size_t blank = text.find(' ', i);
            word = text.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
            i = blank == std::string::npos ? text.size() : blank;
        }
        words.push_back(word);
    }
    return words;
}

}  // namespace

KurvisMacro parseKurvisMacro(const std::string& batch) {
    std::string line = batch.substr(0, batch.find_first_of("\r\n"));
    // The closing bracket goes first, so a lone "]" leaves an empty line and thus a Show macro.
    if (!line.empty() && line.back() == ']') line.pop_back();
    if (!line.empty() && line.front() == '[') line.erase(0, 1);
    std::size_t end = 0;
    while (end < line.size() && isWordChar(line[end])) ++end;
    const std::string command = upper(line.substr(0, end));
    KurvisMacro macro;
    if (command == "C") {
        macro.kind = KurvisMacro::Kind::Close;
        return macro;
    }
    if (command == "OVERLAY") {
        const std::vector<std::string> words = parameters(line.substr(end));
        macro.kind = KurvisMacro::Kind::Overlay;
        // Any first parameter other than exactly "0" switches the overlay on, e.g. "1" or "x".
        macro.overlay = words.empty() || words[0] != "0";
        return macro;
    }
    if (command == "SHOW1" || command == "SHOW2") {
        if (end < line.size() && line[end] == ' ') ++end;
        const std::vector<std::string> words = parameters(line.substr(end));
        if (!words.empty()) macro.reference = env::windowsPathToLocal(words[0]);
        if (words.size() > 1) macro.own = env::windowsPathToLocal(words[1]);
    }
    return macro;
}

}  // namespace nerq::wavecompare
