/*
 * Sorts parsed patterns into trial order and matches place names against them. load parses and
 * stable-sorts with tryBefore, so equally ranked patterns keep their file order. find walks that
 * order with fits. match retries find on ever shorter names cut by shortening, until a pattern
 * fits, a suppressing pattern fits, or nothing more may be cut. All comparisons use the plain
 * letters MarkedLetters gives, not the marked text.
 */
#include "lang/dictionary/ew_pattern_list.h"

#include <algorithm>
#include <array>

#include "common/text/letter_class.h"
#include "lang/dictionary/marked_letters.h"
#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

std::size_t endingLength(const TEwPattern& p) { return MarkedLetters(p.ending).plain().size(); }

// The endings a place name may lose when no pattern fits, longest first.
const std::array<std::string, 10>& shortenableEndings() {
    static const std::array<std::string, 10> endings = {
        ru("ский"), ru("ская"), ru("ское"), ru("ские"), ru("ск"), ru("ка"), ru("ье"), ru("о"), ru("е"), ru("ь"),
    };
    return endings;
}

// The letters to leave off a name that no pattern fits; 0 when it cannot be shortened.
std::size_t shortening(const std::string& plain) {
    for (const std::string& ending : shortenableEndings()) {
        // The name must stay longer than the ending, so nothing is cut to empty: "о" keeps its
        // letter. Longer endings come first, so "Раменское" loses "ское", not just "е".
        if (plain.size() > ending.size() && plain.ends_with(ending)) return ending.size();
    }
    return 0;
}

}  // namespace

bool tryBefore(const TEwPattern& a, const TEwPattern& b) {
    const std::size_t la = endingLength(a), lb = endingLength(b);
    // A strict weak order for stable_sort: each step decides only when its key differs, and two
    // patterns equal on every key compare false both ways.
    if (la != lb) return la > lb;
    if (a.minVowels != b.minVowels) return a.minVowels > b.minVowels;
    if ((a.classCondition != 0) != (b.classCondition != 0)) return a.classCondition != 0;
    return a.letter != LetterCondition::None && b.letter == LetterCondition::None;
}

void TEWPatternList::load(const std::vector<std::string>& lines, std::string fileName, std::int32_t fileTime) {
    patterns_.clear();
    for (const std::string& line : lines) {
        if (auto pattern = parseEwPatternLine(line)) patterns_.push_back(std::move(*pattern));
    }
    std::stable_sort(patterns_.begin(), patterns_.end(), tryBefore);
    fileName_ = std::move(fileName);
    fileTime_ = fileTime;
}

// Also resets the file name to empty and the time to -1, the defaults of load.
void TEWPatternList::clear() { load({}); }

bool TEWPatternList::fits(const TEwPattern& pattern, std::string_view plainName, int wordClass) const {
    const std::string ending = MarkedLetters(pattern.ending).plain();
    if (!plainName.ends_with(ending)) return false;
    const std::string_view stem = plainName.substr(0, plainName.size() - ending.size());
    if (pattern.letter != LetterCondition::None) {
        // A letter condition needs a letter before the ending, so "Ов" fails both "vов" and "kов"
        // here.
        if (stem.empty()) return false;
        const bool fitting = pattern.letter == LetterCondition::Vowel ? text::isVowel(stem.back())
                                                                       : text::isConsonant(stem.back());
        if (!fitting) return false;
    }
    if (pattern.classCondition != 0 && pattern.classCondition != wordClass) return false;
    if (pattern.minVowels > 0) {
        // Only the stem's last word, after the last blank or hyphen, counts. For "Ново-Ростов"
        // with ending "ов" the vowels are counted in "Рост" only, which is one.
        const std::size_t wordStart = stem.find_last_of(" -");
        const std::string_view lastWord = wordStart == std::string_view::npos ? stem : stem.substr(wordStart + 1);
        if (vowelCount(lastWord) < pattern.minVowels) return false;
    }
    return true;
}

int TEWPatternList::find(std::string_view name, int wordClass) const {
    const MarkedLetters letters(name);
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        if (!fits(patterns_[i], letters.plain(), wordClass)) continue;
        // The walk stops at the first fitting pattern, so a suppressing one hides any later
        // pattern that would also fit.
        return patterns_[i].suppresses() ? -2 : int(i);
    }
    return -1;
}

int TEWPatternList::findPattern(std::string_view name, int wordClass) const {
    return std::max(find(name, wordClass), -1);
}

EwMatch TEWPatternList::match(std::string_view name, int wordClass) const {
    EwMatch result;
    result.name = std::string(name);
    for (;;) {
        const int found = find(result.name, wordClass);
        if (found != -1) {
            // Any hit ends the loop, a suppressing one too, which is then reported as -1. That is
            // why "Елец" is not shortened past its "-" pattern.
            result.index = std::max(found, -1);
            return result;
        }
        const MarkedLetters letters(result.name);
        const std::size_t cut = shortening(letters.plain());
        if (cut == 0) return result;
        // Removed letters are prepended so they read in name order. "Подольский" loses "ский" and
        // then "ь", giving removed "ьский" and cut 5.
        result.removed = letters.from(cut) + result.removed;
        result.name = letters.before(cut);
        result.cut += int(cut);
    }
}

}  // namespace nerq::dictionary
