/*
 * Splits each word into letters, each carrying the marks written just before it, then compares two
 * such splits position by position. Both public functions first require that the two splits align:
 * same count and the same letters once ё is folded to е. Only then can position i in one word
 * stand for position i in the other. Vowels are counted in order over those positions, and the
 * k-th vowel is tied to bit k, up to eight. accentBitText only renders the bits.
 */
#include "lang/dictionary/component_accents.h"

#include <array>
#include <vector>

#include "common/text/letter_class.h"
#include "common/text/marks.h"

namespace nerq::dictionary {
namespace {

constexpr int kBits = 8;
// Tried in this order at each position, and the first mark that matches there is taken.
constexpr std::array<std::string_view, 4> kMarks = {text::kAcuteMark, text::kGraveMark, text::kDotMark,
                                                    text::kObliqueMark};

// A letter (one byte) with the written marks in front of it; marks at the very end stand alone
// with an empty letter.
struct MarkedLetter {
    std::string_view marks;
    std::string_view letter;
    bool vowel() const { return letter.size() == 1 && text::isVowel(letter[0]); }
};

std::size_t markLengthAt(std::string_view s, std::size_t i) {
    for (const std::string_view mark : kMarks)
        if (s.substr(i, mark.size()) == mark) return mark.size();
    return 0;
}

std::vector<MarkedLetter> markedLetters(std::string_view s) {
    std::vector<MarkedLetter> letters;
    std::size_t marksBegin = 0;
    // Mark strings are skipped without ending a letter, so any run of marks gathers from
    // marksBegin up to the next non-mark byte; for "X", mark, "Y" the result is {"", X} and {mark,
    // Y}.
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t mark = markLengthAt(s, i)) {
            i += mark;
            continue;
        }
        letters.push_back({s.substr(marksBegin, i - marksBegin), s.substr(i, 1)});
        marksBegin = ++i;
    }
    // Trailing marks get an entry with an empty letter, so "дом" plus a final mark splits into
    // four entries against three and does not align.
    if (marksBegin < s.size()) letters.push_back({s.substr(marksBegin), {}});
    return letters;
}

std::string_view foldedYo(std::string_view letter) {
    if (letter == "\xB8") return "\xE5";  // ё → е
    if (letter == "\xA8") return "\xC5";  // Ё → Е
    return letter;
}

// The same letters once marks and ё are disregarded.
bool aligned(const std::vector<MarkedLetter>& a, const std::vector<MarkedLetter>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedYo(a[i].letter) != foldedYo(b[i].letter)) return false;
    return true;
}

bool differs(const MarkedLetter& a, const MarkedLetter& b) { return a.marks != b.marks || a.letter != b.letter; }

}  // namespace

AccentBits accentCorrections(std::string_view asWritten, std::string_view accepted) {
    const std::vector<MarkedLetter> written = markedLetters(asWritten);
    const std::vector<MarkedLetter> entry = markedLetters(accepted);
    if (!aligned(written, entry)) return 0;
    AccentBits bits = 0;
    int vowel = 0;
    // Vowels past the eighth have no bit, so a difference there is ignored; молок+mark+о against
    // м+mark+олоко differs at vowels 0 and 2, giving 0b101.
    for (std::size_t i = 0; i < written.size() && vowel < kBits; ++i) {
        if (!written[i].vowel()) continue;
        // differs compares the exact letter too, so ё against е sets the bit even when the marks
        // are equal.
        if (differs(written[i], entry[i])) bits |= AccentBits(1u << vowel);
        ++vowel;
    }
    return bits;
}

std::string applyAccentCorrections(std::string_view accepted, std::string_view asWritten, AccentBits bits) {
    const std::vector<MarkedLetter> written = markedLetters(asWritten);
    const std::vector<MarkedLetter> entry = markedLetters(accepted);
    // With no bits, or words that do not align, there is nothing to carry over and the accepted
    // text comes back as it is.
    if (bits == 0 || !aligned(written, entry)) return std::string(accepted);
    std::string out;
    int vowel = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const bool vowelLetter = entry[i].vowel();
        // The vowel counter runs over the accepted word; a set bit copies the whole written letter
        // with its marks, so both the stress and the ё/е spelling come from asWritten.
        const bool corrected = vowelLetter && vowel < kBits && (bits & (1u << vowel)) != 0;
        if (vowelLetter) ++vowel;
        const MarkedLetter& letter = corrected ? written[i] : entry[i];
        out += letter.marks;
        out += letter.letter;
    }
    return out;
}

std::string accentBitText(AccentBits bits) {
    // Starts as eight blanks; position k becomes '+' when bit k is set.
    std::string text(kBits, ' ');
    for (int k = 0; k < kBits; ++k)
        if (bits & (1u << k)) text[std::size_t(k)] = '+';
    return text;
}

}  // namespace nerq::dictionary
