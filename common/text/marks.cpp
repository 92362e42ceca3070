/*
 * Edits stress marks in CP1251 strings, where a mark is a control word written before the stressed
 * letter and a ё also counts as stressed. The functions find, strip, add and convert marks and
 * fold ё, editing the string in place. Most return one more than the byte index they acted on, and
 * 0 when nothing was found or changed. marksToCodes and codesToMarks swap written marks for
 * one-byte codes and back.
 */
#include "common/text/marks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/text/case_map.h"
#include "common/text/cyrillic_letters.h"
#include "common/text/letter_class.h"
#include "common/text/words.h"

namespace nerq::text {
namespace {

constexpr std::size_t npos = std::string::npos;

bool isYo(char c) { return c == cyr(U'ё') || c == cyr(U'Ё'); }
bool isSoftSign(char c) { return c == cyr(U'ь') || c == cyr(U'Ь'); }

// substr would throw for an index past the end, so such an i is rejected first; i equal to the
// size leaves an empty tail.
bool startsAt(std::string_view s, std::size_t i, std::string_view word) {
    return i <= s.size() && s.substr(i).starts_with(word);
}

// True when one of the written stress marks ends directly before byte index i.
bool writtenMarkBefore(std::string_view s, std::size_t i) {
    // Reads the kMarkLength bytes that end just before i, e.g. in "фит\acu а" with i at а they
    // equal kAcuteMark. An i too small or past the end gives false.
    if (i < kMarkLength || i > s.size()) return false;
    const std::string_view before = s.substr(i - kMarkLength, kMarkLength);
    return before == kAcuteMark || before == kGraveMark || before == kDotMark;
}

bool isStressWordAt(std::string_view s, std::size_t i) {
    return startsAt(s, i, kAcuteWord) || startsAt(s, i, kGraveWord) || startsAt(s, i, kDotWord);
}

// Earliest index at or after `from` where one of `words` starts; npos when none.
template <std::size_t N>
std::size_t findFirstOf(std::string_view s, const std::array<std::string_view, N>& words, std::size_t from) {
    // find gives npos for a word that is absent, and npos is the largest size_t, so min keeps the
    // earliest hit or npos.
    std::size_t best = npos;
    for (std::string_view w : words) best = std::min(best, s.find(w, from));
    return best;
}

// Any written stress word or any ё counts as stress, so a word with ё gets no added mark from the
// ensure functions.
bool hasAnyStress(std::string_view s) {
    return s.find(kAcuteWord) != npos || s.find(kGraveWord) != npos || s.find(kDotWord) != npos ||
           std::any_of(s.begin(), s.end(), isYo);
}

}  // namespace

// Only kSecondReadingStress gives the grave mark; every other level gives acute.
std::string_view markForLevel(int level) { return level == kSecondReadingStress ? kGraveMark : kAcuteMark; }

// Acute and grave marks rank above ё, and a dot mark alone is no main stress. The earliest acute
// or grave gives its index plus one. Failing that, the first ё without a dot mark before it gives
// its index plus one, and otherwise the result is 0.
std::size_t findMainStress(std::string_view s) {
    const std::size_t mark = std::min(s.find(kAcuteWord), s.find(kGraveWord));
    if (mark != npos) return mark + 1;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (isYo(s[i]) && !(i >= kMarkLength && s.substr(i - kMarkLength, kMarkLength) == kDotMark)) return i + 1;
    return 0;
}

// Scans left to right and jumps over each stress word. A mark sets pending and any later vowel
// clears it, so the result is true only when no vowel follows the last stress word.
bool hasMarkAfterLastVowel(std::string_view s) {
    bool pending = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isStressWordAt(s, i)) {
            pending = true;
            i += kMarkWordLength - 1;
        } else if (isVowel(s[i])) {
            pending = false;
        }
    }
    return pending;
}

// Repeatedly removes the earliest remaining stress word, and the oblique word too when alsoOblique
// is set. The result is one more than the index where the last removed word stood, which after the
// erase is the letter it marked; 0 when nothing was removed.
std::size_t stripMarks(std::string& s, bool alsoOblique) {
    const std::array<std::string_view, 3> stress = {kAcuteWord, kGraveWord, kDotWord};
    const std::array<std::string_view, 4> all = {kAcuteWord, kGraveWord, kDotWord, kObliqueWord};
    std::size_t last = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = alsoOblique ? findFirstOf(s, all, from) : findFirstOf(s, stress, from);
        if (p == npos) break;
        // The blank is judged where it stands, after the control word and before the deletion:
        // read so, the mark's own blank always goes ("фит\acu а" gives фита, a mark at the start
        // leaves no blank) and the word-separating blanks after it stay.
        const std::size_t blank = p + kMarkWordLength;
        const bool dropBlank = blank < s.size() && s[blank] == ' ' && !isWordSeparator(s, blank + 1);
        s.erase(p, dropBlank ? kMarkLength : kMarkWordLength);
        last = p + 1;
        // A new control word can only have formed across the joint, at most 3 bytes before it.
        from = p >= kMarkWordLength - 1 ? p - (kMarkWordLength - 1) : 0;
    }
    return last;
}

// Strips all marks, oblique ones included. If the letter that carried the last stripped mark is ё
// it becomes е, and foldYo then turns every other ё into е. Returns the stripped mark's position
// if there was one, else the first ё's position.
std::size_t stripMarksAndYo(std::string& s) {
    const std::size_t stress = stripMarks(s, true);
    // A mark that stood at the end leaves no letter after it, so stress can exceed the size and
    // must be checked before indexing.
    if (stress > 0 && stress <= s.size()) {
        char& c = s[stress - 1];
        if (c == cyr(U'ё')) c = cyr(U'е');
        if (c == cyr(U'Ё')) c = cyr(U'Е');
    }
    const std::size_t firstYo = foldYo(s);
    return stress > 0 ? stress : firstYo;
}

// Folds every ё/Ё to е/Е and returns one more than the index of the first, or 0 when there is
// none.
std::size_t foldYo(std::string& s) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isYo(s[i])) continue;
        s[i] = s[i] == cyr(U'ё') ? cyr(U'е') : cyr(U'Е');
        if (first == 0) first = i + 1;
    }
    return first;
}

// Only the first grave mark becomes acute. Returns one more than its index, or 0 when there is no
// grave mark.
std::size_t graveToAcute(std::string& s) {
    const std::size_t p = s.find(kGraveWord);
    if (p == npos) return 0;
    s.replace(p, kMarkWordLength, kAcuteWord);
    return p + 1;
}

// Turns the earliest acute or grave mark into a dot mark. Without one, the first ё gets a dot mark
// written before it, unless it already has one. Returns one more than the index of the changed
// mark, or 0 when nothing changed.
std::size_t mainToSecondary(std::string& s) {
    const std::size_t mark = std::min(s.find(kAcuteWord), s.find(kGraveWord));
    if (mark != npos) {
        s.replace(mark, kMarkWordLength, kDotWord);
        return mark + 1;
    }
    const auto yo = std::find_if(s.begin(), s.end(), isYo);
    if (yo == s.end()) return 0;
    const std::size_t i = std::size_t(yo - s.begin());
    if (i >= kMarkLength && std::string_view(s).substr(i - kMarkLength, kMarkLength) == kDotMark) return 0;
    s.insert(i, kDotMark);
    return i + 1;
}

// A string that already has any stress or a ё is left alone. Otherwise the mark for level goes
// before the first vowel, or before a soft sign when alsoSoftSign is set; e.g. дом gets the mark
// at index 1 and the call returns 2.
std::size_t ensureStress(std::string& s, int level, bool alsoSoftSign) {
    if (hasAnyStress(s)) return 0;
    const auto at = std::find_if(s.begin(), s.end(),
                                 [&](char c) { return isVowel(c) || (alsoSoftSign && isSoftSign(c)); });
    if (at == s.end()) return 0;
    const std::size_t i = std::size_t(at - s.begin());
    s.insert(i, markForLevel(level));
    return i + 1;
}

std::size_t ensureStressOnLast(std::string& s, int level) {
    if (hasAnyStress(s)) return 0;
    const auto at = std::find_if(s.rbegin(), s.rend(), isVowel);
    if (at == s.rend()) return 0;
    // Turns the reverse iterator into a forward index: for дом, at points to о, rend - at is 2, so
    // i is 1.
    const std::size_t i = std::size_t(s.rend() - at) - 1;
    s.insert(i, markForLevel(level));
    return i + 1;
}

// pos is one-based; 0 or a value past the end fails. With yoOption, е takes stress as ё, or as о
// after ц (and after ж ч ш щ with hushingOption), so "це" stressed at е becomes "цо" with a mark.
// ь becomes и before it is marked. A letter that ends up as ё gets no mark, and the call reports
// only whether the letter changed.
bool insertStressAt(std::string& s, std::size_t pos, bool yoOption, bool hushingOption, int level) {
    if (pos == 0 || pos > s.size()) return false;
    const std::size_t i = pos - 1;
    // A letter that already carries a mark keeps its mark and its spelling.
    if (writtenMarkBefore(s, i)) return false;
    // At index 0 before is NUL, so a word-initial е always becomes ё under yoOption.
    const char before = i > 0 ? cyrLower(s[i - 1]) : '\0';
    const bool hardAfter = before == cyr(U'ц') ||
                           (hushingOption && (before == cyr(U'ж') || before == cyr(U'ч') ||
                                              before == cyr(U'ш') || before == cyr(U'щ')));
    const char original = s[i];
    char& c = s[i];
    if (yoOption && c == cyr(U'е')) c = hardAfter ? cyr(U'о') : cyr(U'ё');
    else if (yoOption && c == cyr(U'Е')) c = hardAfter ? cyr(U'О') : cyr(U'Ё');
    else if (c == cyr(U'ь')) c = cyr(U'и');
    else if (c == cyr(U'Ь')) c = cyr(U'И');
    if (isYo(c)) return c != original;
    s.insert(i, markForLevel(level));
    return true;
}

// Builds a new buffer in which each written mark becomes its one-byte code and every other byte is
// copied as it stands.
void marksToCodes(std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char code = '\0';
        if (startsAt(s, i, kAcuteMark)) code = kAcuteCode;
        else if (startsAt(s, i, kGraveMark)) code = kGraveCode;
        else if (startsAt(s, i, kDotMark)) code = kDotCode;
        if (code != '\0') {
            out += code;
            i += kMarkLength;
        } else {
            out += s[i++];
        }
    }
    s = std::move(out);
}

// Expands each one-byte code back to its written mark. Syllable-boundary codes are dropped, so
// they never survive into the written form.
void codesToMarks(std::string& s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        switch (c) {
            case kAcuteCode: out += kAcuteMark; break;
            case kGraveCode: out += kGraveMark; break;
            case kDotCode: out += kDotMark; break;
            case kSyllableBoundaryCode: break;
            default: out += c;
        }
    }
    s = std::move(out);
}

}  // namespace nerq::text
