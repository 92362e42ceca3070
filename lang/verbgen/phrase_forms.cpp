/*
 * Turns an analysed phrase into one of 30 form strings. PhraseForms owns a copy of the phrase and
 * a Conjugation that refers to that copy, which is why phrase_ is declared before conjugation_ and
 * copying is deleted. The constructor looks up the list restriction and the persons the verb
 * allows. build() then sends codes 0..5 to infinitive and participle phrases and codes 6..29 to
 * finite(). Codes from 6 on are 6 + 6 × tense + person: code 17 gives 11, so tense 1 (preterite)
 * and person 5 (sie).
 */
#include "lang/verbgen/phrase_forms.h"

#include <array>

#include "common/text/codepage.h"

namespace nerq::verbgen {

namespace {

constexpr int kFirstFinite = 6;

void append(std::string& text, const std::string& word) {
    if (word.empty()) return;
    if (!text.empty()) text += ' ';
    text += word;
}

// An alternative is shown after "/" only with option M and only when it differs from the main
// form. front goes before both, so a verb-last form reads "anfange/…" with the separable prefix on
// each.
std::string shown(const VerbWord& word, const FormOptions& options, const std::string& front = "") {
    std::string text = front + word.main;
    if (options.alternatives && !word.alternative.empty() && word.alternative != word.main)
        text += "/" + front + word.alternative;
    return text;
}

}  // namespace

// Each letter counts wherever it stands; other letters are ignored.
FormOptions FormOptions::read(std::string_view letters) {
    return {letters.find('P') != std::string_view::npos, letters.find('N') != std::string_view::npos,
            letters.find('M') != std::string_view::npos};
}

PhraseForms::PhraseForms(VerbPhrase phrase, const TVerbLists& lists)
    : phrase_(std::move(phrase)), conjugation_(phrase_, lists) {
    // The full verb is looked up first and the bare core only when that finds nothing, both for
    // the restriction and for the persons digit.
    restriction_ = lists.restriction(phrase_.verb());
    if (!restriction_) restriction_ = lists.restriction(phrase_.core);
    int digit = lists.digit(kThirdPersonOnly, phrase_.verb());
    if (digit == 0) digit = lists.digit(kThirdPersonOnly, phrase_.core);
    const bool tableImpersonal = phrase_.irregular && phrase_.irregular->has('i');
    const bool tableThird = phrase_.irregular && phrase_.irregular->has('3');
    // The impersonal test comes first, so a verb marked both ways counts as ImpersonalOnly.
    persons_ = digit == 1 || tableImpersonal ? Persons::ImpersonalOnly
               : digit == 2 || tableThird   ? Persons::ThirdOnly
                                            : Persons::All;
}

std::string PhraseForms::build(int code, const FormOptions& options) const {
    if (!has(code)) return "-";
    if (code >= kFirstFinite) return finite(code, options);
    switch (code) {
        // Code 0 is the infinitive, code 1 the zu-infinitive, code 2 the participle I. Each is
        // wrapped with the reflexive pronoun and the objects.
        case 0: return infinitivePhrase(shown(overridden(code, {phrase_.verb(), ""}), options));
        case 1: return infinitivePhrase(shown(overridden(code, {zuForm(phrase_.core), ""}), options));
        case 2: return infinitivePhrase(shown(overridden(code, {phrase_.verb() + "d", ""}), options));
        case 3: return shown(overridden(code, {zuForm(phrase_.core + "d"), ""}), options);
        case 4: return shown(overridden(code, conjugation_.participle2()), options);
        default: {
            // Only code 5 arrives here: the perfect infinitive, whose participle uses the override
            // listed for code 4.
            const VerbWord participle = overridden(4, conjugation_.participle2());
            return infinitivePhrase(shown(participle, options) + " " + shown(conjugation_.auxiliary(), options));
        }
    }
}

bool PhraseForms::has(int code) const {
    // A form missing from the restriction's allowed set is absent even if the persons rule would
    // allow it.
    if (restriction_ && !restriction_->allowed.test(code)) return false;
    if (code < kFirstFinite || persons_ == Persons::All) return true;
    // ImpersonalOnly keeps person 2 only; ThirdOnly also keeps person 5.
    const int person = (code - kFirstFinite) % 6;
    return person == 2 || (persons_ == Persons::ThirdOnly && person == 5);
}

VerbWord PhraseForms::overridden(int code, VerbWord word) const {
    if (!restriction_) return word;
    // A listed form replaces both words; without a listed alternative the computed one is cleared.
    if (const auto form = restriction_->forms.find(code); form != restriction_->forms.end()) {
        word.main = form->second;
        const auto alternative = restriction_->alternatives.find(code);
        word.alternative = alternative == restriction_->alternatives.end() ? "" : alternative->second;
    }
    return word;
}

// "zu" after a separable prefix, else a word of its own in front of the verb.
std::string PhraseForms::zuForm(const std::string& rest) const {
    // "an" + "zu" + "fangen" gives anzufangen.
    if (!phrase_.separable.empty()) return phrase_.separable + "zu" + rest;
    return "zu " + rest;
}

std::string PhraseForms::reflexivePronoun(int person) const {
    if (phrase_.reflexive == Reflexive::None) return {};
    static const std::array<const char*, 6> accusative = {"mich", "dich", "sich", "uns", "euch", "sich"};
    static const std::array<const char*, 6> dative = {"mir", "dir", "sich", "uns", "euch", "sich"};
    // person -1 is used for infinitive phrases, which always take "sich".
    const std::string pronoun = person < 0                                  ? "sich"
                                : phrase_.reflexive == Reflexive::Dative ? dative[person]
                                                                         : accusative[person];
    // An optional reflexive is shown in parentheses.
    return phrase_.optionalReflexive ? "(" + pronoun + ")" : pronoun;
}

std::string PhraseForms::infinitivePhrase(const std::string& verb) const {
    std::string text = reflexivePronoun(-1);
    append(text, phrase_.objects);
    append(text, verb);
    return text;
}

std::string PhraseForms::personalPronoun(int person) const {
    static const std::array<const char*, 6> pronouns = {"ich", "du", "er", "wir", "ihr", "sie"};
    if (person != 2) return pronouns[person];
    // For person 2, impersonal verbs take "es" and verbs ending in gebären take "sie".
    if (phrase_.impersonal || persons_ == Persons::ImpersonalOnly) return "es";
    static const std::string gebaeren = text::de("gebären");
    if (phrase_.core.ends_with(gebaeren)) return "sie";
    return "er";
}

std::string PhraseForms::finite(int code, const FormOptions& options) const {
    static const std::array<Tense, 4> tenses = {Tense::Present, Tense::Preterite, Tense::Subjunctive1,
                                                Tense::Subjunctive2};
    const int person = (code - kFirstFinite) % 6;
    // The tense index is (code - 6) / 6, always 0..3 for codes up to 29.
    const VerbWord word = overridden(code, conjugation_.finite(tenses[(code - kFirstFinite) / 6], person));
    std::string text = options.pronoun ? personalPronoun(person) : "";
    if (options.verbLast) {  // dass ich mich anfange
        append(text, reflexivePronoun(person));
        append(text, phrase_.objects);
        append(text, shown(word, options, phrase_.separable));
        return text;
    }
    // In a main clause the separable prefix goes last, after the reflexive pronoun and objects.
    append(text, shown(word, options));
    append(text, reflexivePronoun(person));
    append(text, phrase_.objects);
    append(text, phrase_.separable);
    return text;
}

}  // namespace nerq::verbgen
