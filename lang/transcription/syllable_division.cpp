#include "lang/transcription/syllable_division.h"

#include <algorithm>
#include <vector>

#include "common/text/cyrillic_letters.h"
#include "common/text/letter_class.h"

namespace nerq::transcription {
namespace {

using text::cyr;

bool isDegreeDigit(char c) { return c == '0' || c == '1' || c == '2'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes the cluster tests look through: the hyphen boundary, signs, highlight markers.
std::size_t significant(std::string_view s, std::size_t p) {
    while (p < s.size()) {
        const auto b = static_cast<unsigned char>(s[p]);
        if (b == '*' || b == 0xA9 || b == 0xAE || b == 0xB5 || b == 0xDA) {
            ++p;
        } else if (b == 0x40) {
            ++p;
            while (p < s.size() && isDigit(s[p])) ++p;
        } else {
            break;
        }
    }
    return p;
}

bool isSoftSign(char c) { return c == cyr(U'ь'); }
bool isSeparatingSign(char c) { return c == cyr(U'Ь') || c == cyr(U'ъ') || c == cyr(U'ь'); }
bool isShortI(char c) { return c == cyr(U'й') || c == cyr(U'Й'); }

// Where the boundary after the vowel at i goes: after a degree digit and a ":" that follow it.
std::size_t afterVowel(std::string_view s, std::size_t i) {
    std::size_t p = i + 1;
    if (p < s.size() && isDegreeDigit(s[p])) ++p;
    if (p < s.size() && s[p] == ':') ++p;
    return p;
}

// A boundary before byte `at` of the token; an automatic one may still move right.
struct Boundary {
    std::size_t at;
    bool automatic;
};

// From the end: a boundary after every vowel but the last, fixed boundaries after 0xA4 and
// before "%" and "$". A vowel before a "%" or "$" gets no boundary of its own. The scan from
// the end finds them from the last to the first (a byte's boundary lies at most three bytes
// after it, never past one found before), so a boundary already there is the last one found.
void markBoundaries(std::string_view s, std::vector<Boundary>& boundaries) {
    boundaries.clear();
    const auto isNew = [&](std::size_t at) { return boundaries.empty() || boundaries.back().at != at; };
    bool seenVowel = false;
    bool manual = false;
    for (std::size_t i = s.size(); i-- > 0;) {
        const char c = s[i];
        if (c == kSyllabicMark) {
            if (isNew(i + 1)) boundaries.push_back({i + 1, false});
        } else if (c == '%' || c == '$') {
            boundaries.push_back({i, false});
            manual = true;
        } else if (text::isVowel(c)) {
            const std::size_t after = afterVowel(s, i);
            if (seenVowel && !manual && isNew(after)) boundaries.push_back({after, true});
            seenVowel = true;
            manual = false;
        }
    }
}

// Then each automatic boundary moves right over a consonant cluster that closes its
// syllable, but never over the next boundary (it stays before it). Where the boundaries end up
// goes to `placed`, from the last to the first.
void closeSyllables(std::string_view s, const std::vector<Boundary>& boundaries, std::vector<std::size_t>& placed) {
    placed.clear();
    std::size_t nextBoundary = s.size() + 1;
    for (const Boundary& b : boundaries) {
        const std::string_view before = s.substr(0, std::min(nextBoundary, s.size()));
        placed.push_back(b.automatic ? closedSyllableEnd(before, b.at) : b.at);
        nextBoundary = b.at;
    }
}

// The token with a boundary sign before each byte index of `placed` (given from the last to the
// first), and without its "$" signs, which only mark a boundary.
void writeWithBoundaries(std::string_view token, const std::vector<std::size_t>& placed, std::string& out) {
    out.clear();
    out.reserve(token.size() + placed.size());
    std::size_t from = 0;
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        out.append(token, from, *it - from);
        out += kBoundary;
        from = *it;
    }
    out.append(token, from);
    if (token.find('$') != std::string_view::npos) std::erase(out, '$');
}

}  // namespace

std::size_t closedSyllableEnd(std::string_view s, std::size_t boundary) {
    const std::size_t p = significant(s, boundary);
    if (p >= s.size()) return boundary;
    if (isShortI(s[p])) {
        const std::size_t q = significant(s, p + 1);
        if (q < s.size() && text::isConsonant(s[q])) return p + 1;
    }
    if (!text::isSonorant(s[p])) return boundary;
    std::size_t end = p + 1;
    std::size_t q = significant(s, end);
    if (q < s.size() && isSoftSign(s[q])) q = significant(s, end = q + 1);
    if (q < s.size() && text::isSonorant(s[q])) q = significant(s, end = q + 1);
    if (q < s.size() && text::isObstruent(s[q])) return end;
    if (q < s.size() && isSeparatingSign(s[q])) {
        const std::size_t r = significant(s, q + 1);
        if (r < s.size() && text::isObstruent(s[r])) return end;
    }
    return boundary;
}

void prepareWord(std::string_view token, std::string& out) {
    thread_local std::vector<Boundary> boundaries;  // kept from word to word
    thread_local std::vector<std::size_t> placed;
    markBoundaries(token, boundaries);
    closeSyllables(token, boundaries, placed);
    writeWithBoundaries(token, placed, out);
}

std::string prepareWord(std::string_view token) {
    std::string out;
    prepareWord(token, out);
    return out;
}

std::string joinHyphenated(std::string_view first, std::string_view second) {
    std::string joined = std::string(first) + std::string(second);
    std::size_t lastVowel = first.size();
    for (std::size_t i = first.size(); i-- > 0;) {
        if (text::isVowel(first[i])) {
            lastVowel = i;
            break;
        }
    }
    std::size_t at = 0;
    if (lastVowel < first.size()) {
        at = afterVowel(first, lastVowel);
        const std::size_t moved = closedSyllableEnd(joined, at);
        if (moved <= first.size()) at = moved;
    }
    joined.insert(at, 1, kHyphenBoundary);
    return joined;
}

}  // namespace nerq::transcription
