#include "common/text/words.h"

#include <vector>

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "common/text/rich_scanner.h"

namespace nerq::text {
namespace {

// Control words in words: a run of lower-case letters, digits and hyphens after the backslash,
// with one blank that belongs to it. Only a run with a letter makes the blank part of the word.
constexpr RichScanOptions kWordControlWords{
    .name = RichScanOptions::Name::WordBytes,
    .otherBytesAreSymbols = false,
    .hexBytes = false,
    .groups = false,
};

constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kWordBytes = "abcdefghijklmnopqrstuvwxyz0123456789-";

bool isLowerAscii(char c) { return c >= 'a' && c <= 'z'; }

bool isFirstLetterByte(char c) {
    return c == '#' || c == '\'' || c == 'j' || c == 'v' || isCyrLetter(c);
}

bool isLastLetterByte(char c) { return c == '\'' || c == 'j' || isCyrLetter(c); }

// Half-open byte range [begin, end) of one word.
struct Span {
    std::size_t begin, end;
};

bool endsWord(std::string_view s, std::size_t i, bool hyphenSeparates) {
    if (s[i] == ' ') return isWordSeparator(s, i + 1);
    return hyphenSeparates && s[i] == '-';
}

// All words; stops after `limit` words.
std::vector<Span> splitWords(std::string_view s, bool hyphenSeparates, std::size_t limit) {
    std::vector<Span> words;
    std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    while (i < s.size() && words.size() < limit) {
        while (i < s.size() && endsWord(s, i, hyphenSeparates)) ++i;
        if (i >= s.size()) break;
        const std::size_t begin = i;
        while (i < s.size() && !endsWord(s, i, hyphenSeparates)) ++i;
        words.push_back({begin, i});
    }
    return words;
}

// Index of the first byte of `word` after any leading control words whose name begins with a
// letter.
std::size_t skipControlWords(std::string_view word) {
    std::size_t i = 0;
    while (i < word.size() && word[i] == '\\') {
        const RichToken token = readRichToken(word, i, kWordControlWords);
        if (token.kind != RichTokenKind::ControlWord || token.name.empty() ||
            !isLowerAscii(token.name[0]))
            break;
        i = token.end();
    }
    return i;
}

}  // namespace

std::size_t firstLetter(std::string_view s, std::size_t p) {
    for (std::size_t i = p == 0 ? 0 : p - 1; i < s.size(); ++i)
        if (isFirstLetterByte(s[i])) return i + 1;
    return 0;
}

std::size_t lastLetter(std::string_view s, std::size_t p) {
    for (std::size_t i = p < s.size() ? p : s.size(); i > 0; --i)
        if (isLastLetterByte(s[i - 1])) return i;
    return 0;
}

bool isWordSeparator(std::string_view s, std::size_t p) {
    if (p == 0 || p > s.size() || s[p - 1] != ' ') return false;
    // Only a backslash right before the letters, digits and hyphens in front of the blank can
    // start a control word that the blank ends.
    const std::size_t start =
        p >= 2 ? s.find_last_not_of(kWordBytes, p - 2) : std::string_view::npos;
    if (start == std::string_view::npos || s[start] != '\\') return true;
    const RichToken token = readRichToken(s, start, kWordControlWords);
    return !(token.kind == RichTokenKind::ControlWord && token.end() == p &&
             token.name.find_first_of(kLowerLetters) != std::string_view::npos);
}

std::size_t wordCount(std::string_view s, bool hyphenSeparates) {
    return splitWords(s, hyphenSeparates, s.size()).size();
}

std::string nthWord(std::string_view s, std::size_t n, bool hyphenSeparates) {
    if (n == 0) return {};
    const std::vector<Span> words = splitWords(s, hyphenSeparates, n);
    if (words.size() < n) return {};
    const Span w = words[n - 1];
    return std::string(s.substr(w.begin, w.end - w.begin));
}

std::uint32_t capitalPattern(std::string_view s) {
    std::uint32_t bits = 0;
    const std::vector<Span> words = splitWords(s, false, 8);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = s.substr(words[i].begin, words[i].end - words[i].begin);
        const std::size_t first = skipControlWords(word);
        // Words count from 1, like nthWord: word i sets bit i.
        if (first < word.size() && isCapital(word[first])) bits |= std::uint32_t{1} << (i + 1);
    }
    return bits;
}

void lowerFirstLetter(std::string& s) {
    if (s.empty()) return;
    if (s[0] == '\\' && s.size() >= 6) {
        s[5] = cyrLower(s[5]);
    } else if (isCyrCapital(s[0])) {
        s[0] = cyrLower(s[0]);
    }
}

void upperFirstLetter(std::string& s) {
    if (const std::size_t p = firstLetter(s, 1); p > 0) s[p - 1] = cyrUpper(s[p - 1]);
}

}  // namespace nerq::text
