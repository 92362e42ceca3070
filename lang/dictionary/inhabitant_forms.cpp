/*
 * Builds inhabitant names from a place name and a pattern. deriveInhabitants cuts the pattern's
 * ending off the name and normalises the remaining stem and the prefix. It then joins each derived
 * ending and marks uncertain results with "?". Finally it emits each masculine form without
 * markers, its feminine, or both. feminine works on the masculine form while it still has the
 * markers "j" and "'", turning them into й and ь, whereas withoutMarkers simply drops them.
 * Throughout, a stressed ending takes the stress from the stem, and a short unstressed stem gets
 * one of its own.
 */
#include "lang/dictionary/inhabitant_forms.h"

#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/words.h"
#include "lang/dictionary/marked_letters.h"
#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

bool has(std::string_view options, char c) { return options.find(c) != std::string_view::npos; }

// Only acute and grave count as main stress; a "\dot" mark does not.
bool carriesMainStress(std::string_view s) {
    return s.find(text::kAcuteWord) != std::string_view::npos || s.find(text::kGraveWord) != std::string_view::npos;
}

// The stem as it joins an ending: main stress written "\acu", no mark left hanging after the
// last letter, and lower case, since inhabitant names are common nouns.
std::string normalisedStem(std::string stem) {
    // Grave is turned into acute first, so later checks see one kind of mark. Example: "Т\acu
    // омск" cut before "омск" leaves "Т\acu ", whose hanging mark goes, giving "т".
    text::graveToAcute(stem);
    while (stem.ends_with(text::kAcuteMark) || stem.ends_with(text::kDotMark)) stem.resize(stem.size() - text::kMarkLength);
    text::lowerFirstLetter(stem);
    return stem;
}

// The part before the place's hyphen: its main stress becomes a secondary one.
std::string normalisedPrefix(std::string prefix) {
    text::graveToAcute(prefix);
    // Example: "Нар\acu ьян-" becomes "нар\dot ьян-".
    text::mainToSecondary(prefix);
    text::lowerFirstLetter(prefix);
    return prefix;
}

std::string joined(std::string stem, const DerivedEnding& ending) {
    const std::string e = ending.text;
    // "Тверь" before "ец" gives "тв\acu ерец", but before "ич" the ь stays: "тв\acu ерьич".
    if (stem.ends_with(ru("ь")) && e.starts_with(ru("е"))) stem.pop_back();
    if (carriesMainStress(e)) {
        // A stressed ending wins: the stem loses all its marks and ё, so "Ёлкино" gives "елк\acu
        // инец".
        text::stripMarksAndYo(stem);
    } else if (vowelCount(MarkedLetters(stem).plain()) <= 2) {
        text::ensureStress(stem);
    }
    return stem + e;
}

// A prefix joined without a hyphen keeps no secondary stress of its own once the form has
// its main stress.
std::string withPrefix(std::string prefix, const std::string& form) {
    // "нар\dot ьян" before "м\acu арец" loses its mark, giving "нарьянм\acu арец"; with a hyphen
    // the "\dot" stays.
    if (!prefix.empty() && !prefix.ends_with('-') && carriesMainStress(form)) text::stripMarks(prefix);
    return prefix + form;
}

bool isConsonantLetter(char c) { return text::isConsonantProper(c); }

}  // namespace

// Every ASCII 'j' and apostrophe goes, wherever it stands.
std::string withoutMarkers(std::string_view form) {
    std::string out;
    for (const char c : form) {
        if (c != 'j' && c != '\'') out += c;
    }
    return out;
}

DerivedNames deriveInhabitants(const TEwPattern& pattern, std::string_view name, std::string_view stemPrefix,
                               std::string_view options, int cut, std::string_view removed) {
    DerivedNames names;
    if (has(options, 'P')) {
        // The cut line appears only when letters were cut. The empty string ends the block, so the
        // caller shows a blank line after it.
        if (cut > 0) names.diagnostics.push_back("cut: " + std::string(removed));
        names.diagnostics.push_back("Pattern: \"" + pattern.conditionText() + pattern.ending + "\" ");
        names.diagnostics.emplace_back();
    }
    const MarkedLetters letters(name);
    // Counted in letters, not bytes, because before() cuts letters and skips marks.
    const std::size_t endingLetters = MarkedLetters(pattern.ending).plain().size();
    const std::string stem = normalisedStem(letters.before(endingLetters));
    const std::string prefix = normalisedPrefix(std::string(stemPrefix));
    std::vector<std::string> masculine;
    for (const DerivedEnding& ending : pattern.derived) {
        // Uncertainty 0 is dropped by "H"; any uncertainty above 0 is dropped by "h".
        if (ending.uncertainty == 0 ? has(options, 'H') : has(options, 'h')) continue;
        std::string form = withPrefix(prefix, joined(stem, ending));
        if (ending.uncertainty > 0) form += '?';
        masculine.push_back(std::move(form));
    }
    // With "mf" each masculine form is followed by its feminine; with neither letter the list
    // stays empty.
    for (const std::string& form : masculine) {
        if (has(options, 'm')) names.forms.push_back(withoutMarkers(form));
        if (has(options, 'f')) names.forms.push_back(feminine(form));
    }
    return names;
}

std::string feminine(std::string_view masculine) {
    std::string s(masculine);
    std::string question;
    // The "?"s are kept aside and appended after "ка".
    while (s.ends_with('?')) {
        question += '?';
        s.pop_back();
    }
    const bool hadStress = text::findMainStress(s) != 0;
    const std::string plain = MarkedLetters(s).plain();
    if (plain.ends_with(ru("ец")) || plain.ends_with(ru("анин")) || plain.ends_with(ru("янин")))
        s = MarkedLetters(s).before(2);
    if (!s.empty()) {
        const char last = s.back();
        const bool velar = last == ru("г")[0] || last == ru("к")[0];
        if (last == ru("г")[0]) s.back() = ru("ж")[0];
        if (last == ru("к")[0]) s.back() = ru("ч")[0];
        // A final vowel gets й: "т\acu оло" becomes "т\acu олойка".
        if (text::isVowel(last)) s += ru("й");
        const std::string letters = MarkedLetters(s).plain();
        const std::size_t n = letters.size();
        // After a г or к that follows a consonant, е is put before the changed letter. The
        // exception is л, м, н or р with a vowel in front. Examples: "мыск" gives "мысечка",
        // "торг" gives "торжка", "жормк" gives "жормечка".
        if (velar && n >= 2 && isConsonantLetter(letters[n - 2])) {
            const bool sonorant = ru("лмнр").find(letters[n - 2]) != std::string::npos;
            if (!sonorant || (n >= 3 && isConsonantLetter(letters[n - 3]))) s.insert(s.size() - 1, ru("е"));
        }
    }
    // Marks left behind the last vowel are all removed, so the restressing below places the stress
    // anew.
    if (text::hasMarkAfterLastVowel(s)) text::stripMarks(s);
    if (hadStress && text::findMainStress(s) == 0) text::ensureStressOnLast(s);
    if (s.ends_with(ru("и"))) s += ru("й");
    s += ru("ка");
    std::string out;
    // Markers become letters only here: "кит\acu аjец" loses "ец" and ends as "кит\acu айка".
    for (const char c : s) {
        if (c == 'j') out += ru("й");
        else if (c == '\'') out += ru("ь");
        else out += c;
    }
    return out + question;
}

}  // namespace nerq::dictionary
