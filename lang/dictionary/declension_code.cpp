/*
 * Finds an entry's declension code by trying sources in a fixed order. The first is a stored K cut
 * to three characters. A verb answers its conjugation class as text. Otherwise the code comes from
 * a non-placeholder base entry, followed recursively up to kMaxBaseDepth. Failing those, it is
 * derived from the headword's last word according to the class group. The noun and adjective rules
 * look only at the final letters of that word once marks are stripped and it is lower-cased.
 * pluralStem supplies the possessive adjective's stem letter to adjectiveDeclensionCode.
 */
#include "lang/dictionary/declension_code.h"

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/words.h"
#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/verb_data.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

constexpr std::size_t kMaxCode = 3;
// Base entries are followed for their code; a longer chain is a loop in the data.
constexpr int kMaxBaseDepth = 16;

// '\0' stands for "no letter" and never matches.
bool oneOf(char c, std::string_view utf8Letters) { return c != '\0' && ru(utf8Letters).find(c) != std::string::npos; }
bool hushing(char c) { return oneOf(c, "жчшщ"); }
bool is(char c, std::string_view utf8Letter) { return c == ru(utf8Letter)[0]; }

// The last word of a headword, plain and in lower case.
std::string lastWord(std::string_view headword) {
    // nthWord with the word count picks the last word of the headword.
    std::string word = text::nthWord(headword, text::wordCount(headword));
    text::stripMarks(word);
    return text::cyrLower(word);
}

std::string codeOf(const TJwlSection& entry, int depth) {
    if (std::string stored = entry.raw("K"); !stored.empty()) return stored.substr(0, kMaxCode);
    if (entry.wordClass() == word_class::kVerb) {
        const TVerbSpec* verb = entry.verbSpec();
        // A verb without a spec gets an empty code and never falls through to its base entry.
        return verb ? std::to_string(verb->conjugationClass()) : std::string();
    }
    // The base must be another entry and not a placeholder; at depth kMaxBaseDepth the chain stops
    // with an empty code instead of recursing.
    if (const JwlSection base = entry.baseEntry(); base && base.get() != &entry && !base->isPlaceholder())
        return depth < kMaxBaseDepth ? codeOf(*base, depth + 1) : std::string();
    switch (entry.classGroup()) {
    case class_group::kNoun:
    case class_group::kNumeralLike:
        return nounDeclensionCode(entry.headword(), entry.raw("G"));
    case class_group::kAdjectiveLike:
        if (entry.raw("I").starts_with('1')) return {};
        return adjectiveDeclensionCode(entry.headword(), entry.wordClass(), pluralStem(entry));
    default:
        return {};
    }
}

}  // namespace

std::string nounDeclensionCode(std::string_view headword, std::string_view storedGender) {
    const std::string w = lastWord(headword);
    if (w.empty()) return "?";
    const char last = w.back();
    const char prev = w.size() > 1 ? w[w.size() - 2] : '\0';
    const bool afterVowel = text::isVowel(prev);
    // The order matters: мя is tested before the я rule and ий/ие/ия before the й, е and я rules,
    // so время gives "n", not "f".
    if (w.ends_with(ru("мя"))) return "n";
    if (w.ends_with(ru("ий"))) return "mij";
    if (w.ends_with(ru("ие"))) return "nij";
    if (w.ends_with(ru("ия"))) return "fj";
    if (is(last, "й")) return afterVowel ? "mj" : "m";
    if (is(last, "ь")) {
        // Only G decides the gender of a word in ь; otherwise it is feminine, and a hushing letter
        // before ь makes ночь "fwz".
        if (storedGender.starts_with('m') || storedGender.starts_with('M')) return "m3";
        return hushing(prev) ? "fwz" : "fw";
    }
    if (is(last, "а")) return hushing(prev) ? "fz" : "f";
    if (is(last, "я")) return afterVowel ? "fj" : "f";
    if (is(last, "о") || is(last, "е") || is(last, "ё")) {
        if (hushing(prev)) return "nz";
        // After a vowel only final е takes the soft type: поле "n", здание "nij" (caught above),
        // море "n".
        return afterVowel && is(last, "е") ? "nj" : "n";
    }
    // A final hushing consonant gives "mz" (нож), any other consonant "m"; anything else falls to
    // "?".
    if (text::isConsonantProper(last)) return hushing(last) ? "mz" : "m";
    return "?";
}

std::string adjectiveDeclensionCode(std::string_view headword, int wordClass, std::string_view pluralStem) {
    const std::string w = lastWord(headword);
    // Possessives: волчий (plural stem in ь) declines with the soft ий stem, отцов and мамин not.
    if (wordClass == word_class::kPossessiveAdjective)
        return pluralStem == ru("ь") ? "mij" : "m" + std::string(pluralStem);
    if (w.ends_with(ru("ый")) || w.ends_with(ru("ой"))) return "m";
    if (w.ends_with(ru("ий"))) {
        // The letter before ий decides: hushing gives "mz" (хороший), г/к/х give "m" (тихий), and
        // others give "mj" (синий).
        const char stemEnd = w.size() > 2 ? w[w.size() - 3] : '\0';
        if (hushing(stemEnd)) return "mz";
        return oneOf(stemEnd, "гкх") ? "m" : "mj";
    }
    return "?";
}

std::string declensionCode(const TJwlSection& entry) { return codeOf(entry, 0); }

std::string pluralStem(const TJwlSection& entry) {
    if (const std::string stored = entry.raw("PSS"); !stored.empty()) {
        const char c = stored.front();
        // Latin capitals are lowered arithmetically and other characters through cyrLower; only
        // the first character of PSS is used.
        return std::string(1, c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : text::cyrLower(c));
    }
    if (entry.wordClass() != word_class::kPossessiveAdjective) return {};
    const std::string w = lastWord(entry.headword());
    if (w.ends_with(ru("ий"))) return ru("ь");
    if (w.ends_with(ru("ов")) || w.ends_with(ru("ёв")) || w.ends_with(ru("ев"))) return "v";
    return "n";
}

}  // namespace nerq::dictionary
