/*
 * Loads the headword-to-sample lines into a vector sorted by lower-cased headword and answers
 * sample queries from it. parse splits each read piece into lines and keeps each line whose
 * headword before the tab is not empty. It decodes the line's hex pairs into shifted bytes and
 * stable-sorts the whole vector once at the end. samples binary-searches the vector, and text
 * builds its answer from the bytes found. clear empties both the base list and the entries, since
 * parse only appends.
 */
#include "lang/dictionary/sample_list.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/text/case_map.h"

namespace nerq::dictionary {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The pairs of hex digits up to the first character that is none, each as its value + 1.
std::string sampleBytes(std::string_view digits) {
    std::string bytes;
    // An odd last digit is dropped and any non-hex character ends the pairs, so "0A1F" gives bytes
    // 11 and 32, while the pair FF wraps to byte 0.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = hexDigit(digits[i + 1]);
        if (high < 0 || low < 0) break;
        bytes += char((high * 16 + low + 1) & 0xFF);
    }
    return bytes;
}

// The number a selector holds from position `from` on; nothing when there is no number there.
std::optional<unsigned> numberIn(std::string_view selector, std::size_t from) {
    if (from >= selector.size()) return std::nullopt;
    unsigned n = 0;
    const char* begin = selector.data() + from;
    const auto [end, error] = std::from_chars(begin, selector.data() + selector.size(), n);
    if (error != std::errc() || end == begin) return std::nullopt;
    return n;
}

// The pair value a kept byte stands for.
unsigned pairValue(char byte) { return (unsigned(static_cast<unsigned char>(byte)) + 255u) % 256u; }

std::string sampleSpeech(std::string_view headword, const std::string& bytes) {
    std::string joined;
    // pairValue undoes the shift of sampleBytes: byte 11 gives 10 and byte 0 gives 255. For
    // headword h and bytes 11 and 32, the joined text is "_:s10_h_:P5_:s31_h_:P5", and dropping
    // its first underscore gives the answer.
    for (const char b : bytes) joined += "_:s" + std::to_string(pairValue(b)) + "_" + std::string(headword) + "_:P5";
    return joined.empty() ? joined : joined.substr(1);
}

}  // namespace

void TSampleList::clear() {
    TStringListMT::clear();
    entries_.clear();
}

void TSampleList::parse(stream::TFStream& in) {
    while (!in.eof()) {
        const std::string piece = in.readLine();
        // Files written with LF alone arrive as one piece.
        std::size_t start = 0;
        // The <= also visits the text after the last newline; an empty final part has no tab and
        // adds nothing.
        while (start <= piece.size()) {
            std::size_t end = piece.find('\n', start);
            if (end == std::string::npos) end = piece.size();
            const std::string_view line(piece.data() + start, end - start);
            const std::size_t tab = line.find('\t');
            // A tab at position 0 means an empty headword, so such lines are skipped like lines
            // without any tab.
            if (tab != std::string_view::npos && tab > 0)
                entries_.emplace_back(text::cyrLower(line.substr(0, tab)), sampleBytes(line.substr(tab + 1)));
            start = end + 1;
        }
    }
    // The sort is stable, so duplicated headwords keep file order; samples, which takes the first
    // match, then returns the bytes of the earliest line.
    std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

const std::string* TSampleList::samples(std::string_view headword) const {
    const std::string key = text::cyrLower(headword);
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    return at != entries_.end() && at->first == key ? &at->second : nullptr;
}

std::string TSampleList::text(std::string_view headword, std::string_view selector) const {
    const std::string* bytes = samples(headword);
    if (!bytes) return {};
    if (selector.size() < 2) return std::string(headword);
    if (selector.starts_with("?>")) {
        const auto n = numberIn(selector, 2);
        // The number is compared with the count of sample bytes: "?>1+" on a headword with two
        // samples joins both, while "?>2+" gives only the headword.
        const bool listed = selector.find('+') != std::string_view::npos && n && *n < bytes->size();
        return listed ? sampleSpeech(headword, *bytes) : std::string(headword);
    }
    const auto byte = numberIn(selector, 1);
    if (!byte || *byte > 255) return {};
    // The number is compared with the stored, shifted bytes, so a selector such as "x11" matches
    // the pair 0A.
    return bytes->find(char(*byte)) != std::string::npos ? std::string(headword) : std::string();
}

}  // namespace nerq::dictionary
