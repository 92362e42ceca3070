/*
 * Joins a name stem and an ending written in CP1251 in four steps whose order matters.
 * Placeholders are filled first, while the stem still shows its soft end. Then the stem end is
 * merged into the ending, and a final velar may alternate, judged on the ending as it now reads.
 * Last, the stress is moved or placed. For example, Серёг' plus о becomes Серёг plus е in the join
 * step, and only then does that е turn г into ж.
 */
#include "lang/names/stem_join.h"

#include <string_view>

#include "common/text/case_map.h"
#include "common/text/cyrillic_letters.h"
#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/orthography.h"
#include "common/text/words.h"

namespace nerq::names {
namespace {

using text::cyr;

constexpr std::size_t npos = std::string::npos;

char lastByte(const std::string& s) { return s.empty() ? '\0' : s.back(); }

bool isYo(char c) { return c == cyr(U'ё') || c == cyr(U'Ё'); }

// The first letter of the ending (1-based position, 0 when none) and whether a control word
// stands right before it.
struct FirstLetter {
    std::size_t pos = 0;
    char letter = '\0';
    bool marked = false;
};

FirstLetter firstLetterOf(const std::string& ending) {
    FirstLetter f;
    f.pos = text::firstLetter(ending, 1);
    if (f.pos == 0) return f;
    f.letter = ending[f.pos - 1];
    f.marked = f.pos > text::kMarkLength && ending[f.pos - 1 - text::kMarkLength] == '\\';
    return f;
}

// A vowel from the tail wins; otherwise е follows an apostrophe, ж, х, ч, ш, щ or a vowel, and о
// follows any other end: Саш gives ек, Пет gives ок.
char fillVowel(const std::string& stem, char tailVowel) {
    if (tailVowel == kFillVowelE) return cyr(U'е');
    if (tailVowel == kFillVowelO) return cyr(U'о');
    const char last = lastByte(stem);
    const bool soft = last == '\'' || last == cyr(U'ж') || last == cyr(U'х') || last == cyr(U'ч') ||
                      last == cyr(U'ш') || last == cyr(U'щ') || text::isVowel(last);
    return soft ? cyr(U'е') : cyr(U'о');
}

void fillPlaceholders(const std::string& stem, std::string& ending, char tailVowel) {
    // Only the first "#" is filled, and a "v" is then left as written, so "#v" after Пет becomes
    // "оv".
    if (const std::size_t hash = ending.find('#'); hash != npos) {
        ending[hash] = fillVowel(stem, tailVowel);
        return;
    }
    const std::size_t v = ending.find('v');
    if (v == npos) return;
    const std::size_t last = text::lastLetter(stem);
    // After a consonant "v" is у, which the join step may still soften: Ван' with vш_а gives уш_а
    // and then юш_а.
    if (last > 0 && !text::isVowel(stem[last - 1])) {
        ending[v] = cyr(U'у');
        return;
    }
    // After a vowel, or with no letter at all, "v" vanishes together with any acute mark right
    // before it, so the stress step then marks the stem instead.
    ending.erase(v, 1);
    if (v >= text::kMarkLength &&
        std::string_view(ending).substr(v - text::kMarkLength, text::kMarkLength) == text::kAcuteMark)
        ending.erase(v - text::kMarkLength, text::kMarkLength);
}

// The first letter of the ending becomes its soft partner; a ё needs no mark of its own.
void softenFirstLetter(std::string& ending, const FirstLetter& f) {
    const char soft = text::softenVowel(f.letter, f.marked);
    ending[f.pos - 1] = soft;
    // ё carries its own stress, so its mark goes: Ван' with an acute-marked ок gives ёк.
    if (isYo(soft) && f.marked) ending.erase(f.pos - 1 - text::kMarkLength, text::kMarkLength);
}

bool isHushingCh(char c) { return c == cyr(U'ч') || c == cyr(U'щ'); }

// A soft stem end before the ending; a stem that already ends in ь keeps that one ь.
void softRule(std::string& stem, std::string& ending, const FirstLetter& f, bool stemHasSoftSign) {
    if (text::isVowel(f.letter)) {
        softenFirstLetter(ending, f);
    } else if (isHushingCh(f.letter)) {
        if (lastByte(stem) == cyr(U'л')) stem += cyr(U'ь');
    } else if (!stemHasSoftSign) {
        stem += cyr(U'ь');
    }
}

void joinStemEnd(std::string& stem, std::string& ending) {
    const FirstLetter f = firstLetterOf(ending);
    const char last = lastByte(stem);
    if (last == '\'') {
        stem.pop_back();
        softRule(stem, ending, f, false);
    } else if (last == 'j') {
        stem.pop_back();
        // A final j is dropped. A vowel after it is softened (е plus а gives я), ч or щ take
        // nothing, and any other letter or the empty ending brings back й.
        if (text::isVowel(f.letter))
            softenFirstLetter(ending, f);
        else if (!isHushingCh(f.letter))
            stem += cyr(U'й');
    } else if (last == cyr(U'ь')) {
        softRule(stem, ending, f, true);
    } else if (text::isVowel(last) && text::isPlainVowelOrI(f.letter)) {
        // Softens in place and keeps any mark, unlike softenFirstLetter, so Ди with a marked о
        // gives a marked ё.
        ending[f.pos - 1] = text::softenVowel(f.letter, f.marked);
    }
}

char velarReplacement(char velar) {
    if (velar == cyr(U'г')) return cyr(U'ж');
    if (velar == cyr(U'к')) return cyr(U'ч');
    return cyr(U'ш');
}

// Judged on the ending as joined: the letter that now follows the velar decides.
void alternateVelar(std::string& stem, const std::string& ending) {
    const std::size_t last = text::lastLetter(stem);
    if (last == 0 || !text::isVelar(stem[last - 1])) return;
    const char f = firstLetterOf(ending).letter;
    // Only е, и or another velar after it makes the velar alternate; the empty ending gives '\0'
    // and leaves Серёг unchanged.
    if (f == cyr(U'е') || f == cyr(U'и') || text::isVelar(f)) stem[last - 1] = velarReplacement(stem[last - 1]);
}

void eraseControlWords(std::string& s, std::string_view word) {
    for (std::size_t at = s.find(word); at != npos; at = s.find(word, at)) {
        const std::size_t end = at + word.size();
        s.erase(at, word.size() + (end < s.size() && s[end] == ' ' ? 1 : 0));
    }
}

void placeStress(std::string& stem, const std::string& ending) {
    // A stressed ending takes the stress: the stem loses its acute, grave and oblique marks and
    // its ё becomes е, while a dot mark stays.
    if (text::findMainStress(ending) > 0) {
        for (std::string_view word : {text::kAcuteWord, text::kGraveWord, text::kObliqueWord})
            eraseControlWords(stem, word);
        text::foldYo(stem);
        return;
    }
    const bool stressed = stem.find(text::kAcuteWord) != npos || stem.find(text::kGraveWord) != npos ||
                          stem.find(cyr(U'ё')) != npos || stem.find(cyr(U'Ё')) != npos;
    if (stressed) return;
    // Otherwise a stem without an acute, a grave or ё gets an acute before its last vowel; a stem
    // with no vowel, such as Влк, stays unmarked.
    for (std::size_t i = stem.size(); i > 0; --i) {
        if (text::isVowel(stem[i - 1])) {
            stem.insert(i - 1, text::kAcuteMark);
            return;
        }
    }
}

}  // namespace

JoinedVariant joinStemAndEnding(std::string stem, std::string ending, const TTailDescription& tail) {
    fillPlaceholders(stem, ending, tail.vowel);
    joinStemEnd(stem, ending);
    if (!tail.noAlternation) alternateVelar(stem, ending);
    placeStress(stem, ending);
    return {std::move(stem), std::move(ending)};
}

}  // namespace nerq::names
