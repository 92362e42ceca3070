/*
 * Works out gender, number restriction, animacy and indeclinability for an entry. Each public
 * function first reads the stored field (G, Q, H, I) and falls back to related entries, the word
 * class and the headword only when that field is absent. Gender and animacy recurse through base,
 * reference and first-component entries with a depth counter capped at kMaxDepth, so entries that
 * name each other as base stop instead of recursing forever. Indeclinability goes through
 * indeclinableByEnding, which tests the plain last word of the headword and calls genderCode for
 * its feminine tests, so it relies on the same recursion.
 */
#include "lang/dictionary/noun_properties.h"

#include <array>

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/words.h"
#include "lang/dictionary/declension_code.h"
#include "lang/dictionary/form_set.h"
#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

// Related entries are followed for gender and animacy; a longer chain is a loop in the data.
constexpr int kMaxDepth = 16;

// A related entry that stands for something else than the entry itself.
const TJwlSection* other(const JwlSection& related, const TJwlSection& entry) {
    // Null for an empty link, a link back to the entry itself or a placeholder entry, so a direct
    // self-link is never followed and a placeholder never lends its data.
    return related && related.get() != &entry && !related->isPlaceholder() ? related.get() : nullptr;
}

// The class numbers that the header names as having a gender: 17, 20 to 31 and 40; every other
// class answers an empty gender at once.
bool hasGender(int wordClass) {
    return wordClass == 17 || (wordClass >= 20 && wordClass <= 31) || wordClass == 40;
}

// ASCII letters only: a declension code that starts with a digit or any other byte gives no gender
// in genderOf.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes the last word of the headword (nthWord with the word count), strips its marks and
// lower-cases it with the Cyrillic case map, so ending tests can compare it with lower-case
// literals.
std::string lastPlainWord(const TJwlSection& entry) {
    const std::string headword = entry.headword();
    std::string word = text::nthWord(headword, text::wordCount(headword));
    text::stripMarks(word);
    return text::cyrLower(word);
}

bool oneOf(char c, std::string_view utf8Letters) { return c != '\0' && ru(utf8Letters).find(c) != std::string::npos; }

std::string genderOf(const TJwlSection& entry, int depth) {
    if (!hasGender(entry.wordClass())) return {};
    // A stored G always wins, cut to two characters to fit the at-most-two-letter code.
    if (std::string stored = entry.raw("G"); !stored.empty()) return stored.substr(0, 2);
    // Checked after the stored value, so a deep chain still reports a stored gender; past the
    // limit, the qualifier and the declension code are not consulted either.
    if (depth >= kMaxDepth) return {};
    // The base is asked before the reference; an empty inherited answer falls through to the next
    // source. For example, железная дорога (B=дорога) gets f from дорога.
    if (const TJwlSection* base = other(entry.baseEntry(), entry))
        if (std::string inherited = genderOf(*base, depth + 1); !inherited.empty()) return inherited;
    // Only entries whose Q begins with 'P' follow their reference: сани (Q=P, R=санки) takes the
    // stored f of санки.
    if (entry.raw("Q").starts_with('P'))
        if (const TJwlSection* reference = other(entry.referenceEntry(), entry))
            if (std::string inherited = genderOf(*reference, depth + 1); !inherited.empty()) return inherited;
    if (entry.wordClass() == word_class::kFirstName) {
        const std::string qualifier = entry.qualifier();
        if (qualifier == ru("ж")) return "f";
        if (qualifier == ru("м")) return "m";
    }
    // Last resort is the first letter of the declension code, lower-cased: the code nij for здание
    // gives n.
    const std::string code = declensionCode(entry);
    if (code.empty() || !isLetter(code.front())) return {};
    return std::string(1, text::westLower(code.front()));
}

bool animateOf(const TJwlSection& entry, int depth) {
    // A stored H decides on its own: a first letter 'B' or 'b' means animate, and any other letter
    // means inanimate (дом has H=U).
    if (const std::string stored = entry.raw("H"); !stored.empty()) return stored.front() == 'B' || stored.front() == 'b';
    const int wordClass = entry.wordClass();
    if ((wordClass >= 24 && wordClass <= 27) || wordClass == word_class::kInhabitant) return true;
    if (wordClass == word_class::kPlaceName || wordClass == word_class::kAdjectivalPlaceName) return false;
    // When there is a base, its answer is returned even if it is false; the first component is
    // asked only when there is no base. Past kMaxDepth the endings and G below still decide.
    if (depth < kMaxDepth) {
        if (const TJwlSection* base = other(entry.baseEntry(), entry)) return animateOf(*base, depth + 1);
        if (const TJwlSection* first = other(entry.firstComponent(), entry)) return animateOf(*first, depth + 1);
    }
    // Inhabitant nouns: горожанин, англичане, американка.
    static const std::array<std::string, 6> kInhabitantEndings = {ru("анин"), ru("янин"), ru("ане"),
                                                                  ru("яне"),  ru("анка"), ru("янка")};
    // The endings are compared with the lower-cased last word, so горожанин counts as animate
    // without any stored data.
    const std::string word = lastPlainWord(entry);
    for (const std::string& ending : kInhabitantEndings)
        if (word.ends_with(ending)) return true;
    // Last of all, a G beginning with 'Z' or 'z' counts as animate.
    const std::string g = entry.raw("G");
    return g.starts_with('Z') || g.starts_with('z');
}

// The classes whose headword ending tells whether they are declined.
bool endingDecides(int wordClass) {
    return (wordClass >= 3 && wordClass <= 12) || wordClass == 17 || (wordClass >= 19 && wordClass <= 31) ||
           wordClass == 39;
}

bool indeclinableByEnding(const TJwlSection& entry, bool singularTest) {
    const std::string word = lastPlainWord(entry);
    if (word.empty()) return false;
    const char last = word.back();
    const char prev = word.size() > 1 ? word[word.size() - 2] : '\0';
    const int wordClass = entry.wordClass();
    const bool name = wordClass == word_class::kFirstName;
    const bool familyName = wordClass == word_class::kFamilyName || wordClass == word_class::kAdjectivalFamilyName;
    // First names and family names in е, ё or о are never declined.
    if ((name || familyName) && oneOf(last, "еёо")) return true;  // Гёте, Шевченко, Живаго
    const bool consonant = text::isConsonant(last);
    // genderCode starts its own recursion from depth 0. A first name with G=f that ends in a
    // consonant, such as Кармен, is indeclinable.
    const bool feminine = genderCode(entry).starts_with('f');
    if (name && feminine && consonant) return true;  // Кармен
    if (wordClass == word_class::kFamilyName && feminine && consonant && singularTest) return true;
    // Loan words: кенгуру, меню, каноэ, радио, какао.
    if (oneOf(last, "уюэ")) return true;
    // A final о or и after a vowel, as in радио, marks a loan word.
    if (oneOf(last, "ои") && text::isVowel(prev)) return true;
    // такси, жюри: a noun in и that is not a plural-only word.
    return entry.classGroup() == class_group::kNoun && last == ru("и")[0] && !entry.raw("Q").starts_with('P') &&
           !entry.raw("Q").starts_with('p');
}

// The plural derivation: a noun has no plural when its stored plural nominative is "-" or when
// not one of the six plural cases is formed (NOF).
bool withoutPlural(const TJwlSection& entry) {
    // Non-nouns are never derived: оба has P1=- but is no noun and keeps an empty restriction.
    if (entry.classGroup() != class_group::kNoun) return false;
    // Only the answer 'A' from formsInSet counts as all six plural cases missing: детвора gives s,
    // while вода, with only P1 and P2 listed, gives empty.
    return entry.raw("P1") == "-" || formsInSet(parseFormSet(entry.raw("NOF")), "P1 P2 P3 P4 P5 P6") == 'A';
}

}  // namespace

// Public entry point; the recursion depth starts at 0.
std::string genderCode(const TJwlSection& entry) { return genderOf(entry, 0); }

std::string numberRestriction(const TJwlSection& entry) {
    // The first letter of Q wins: молоко (Q=S) gives S, and брюки (Q=P) gives P even though its P1
    // is "-".
    if (const std::string stored = entry.raw("Q"); !stored.empty()) return stored.substr(0, 1);
    const int wordClass = entry.wordClass();
    if (wordClass >= word_class::kPlaceName && wordClass <= word_class::kProperName) return "S";
    const JwlSection base = entry.baseEntry();
    // Derivation runs only when the entry has no base or is its own base; an entry with a real
    // base never derives s from its own plural.
    if (!base || base.get() == &entry) return withoutPlural(entry) ? "s" : "";
    // A base's Q is copied only when that base has neither a base nor a reference of its own:
    // молочко gets S from молоко, and листва gets the empty Q of лист despite its own P1=-.
    if (const TJwlSection* own = other(base, entry))
        if (!own->baseEntry() && !own->referenceEntry()) return own->raw("Q").substr(0, 1);
    // A base that is a placeholder, or that is itself linked onward, gives no restriction.
    return {};
}

std::string numberRestrictionQuery(const TJwlSection& entry, std::string_view options) {
    const std::string restriction = numberRestriction(entry);
    // The first option character is skipped. The remaining letters are tried in order and the
    // first hit decides: ?PS on a restriction S fails at P and answers 1 at S.
    for (const char letter : options.substr(1)) {
        if (letter == '?') return restriction;
        if (std::string_view("PSps").find(letter) != std::string_view::npos && restriction == std::string(1, letter))
            return "1";
    }
    // A single option character returns the restriction; longer options with no hit give empty, so
    // ?P on an S entry gives "".
    return options.size() == 1 ? restriction : std::string();
}

// Public entry point; the depth starts at 0.
bool animate(const TJwlSection& entry) { return animateOf(entry, 0); }

bool indeclinable(const TJwlSection& entry, bool singularTest) {
    if (const std::string stored = entry.raw("I"); stored.starts_with('0') || stored.starts_with('1'))
        return stored.front() == '1';
    const int wordClass = entry.wordClass();
    if (wordClass == word_class::kVerb) return false;
    // Class 40 is always indeclinable.
    if (wordClass == 40) return true;
    const char compound = entry.compoundType();
    // Endings decide only for the listed classes, for entries with no compound type or type '/',
    // and when ABK does not begin with 'A'; every other case falls through to true.
    if (endingDecides(wordClass) && (compound == kNoCompound || compound == '/') && !entry.raw("ABK").starts_with('A'))
        return indeclinableByEnding(entry, singularTest);
    return true;
}

}  // namespace nerq::dictionary
