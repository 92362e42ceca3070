/*
 * Holds the verb lists and the phrase found by the last analyse(), and builds one form string per
 * form() call. form() returns "-" until analyse() has succeeded. Each call makes a short-lived
 * FormBuilder from the stored phrase, the lists and the option letters. It joins Conjugation's
 * words with pronouns, objects and the separable prefix, following the same rules as PhraseForms.
 * Errors go to the notify callback when one is set; otherwise they are thrown as NerqError.
 */
#include "lang/verbgen/verb_gen.h"

#include <array>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "lang/verbgen/conjugation.h"

namespace nerq::verbgen {

namespace {

// Codes below this are infinitive and participle forms; from here on come 4 tenses × 6 persons.
constexpr int kFirstFinite = 6;

struct Request {
    bool pronoun = false;
    bool verbLast = false;
    bool alternatives = false;
};

// Any P, N or M anywhere in the string turns on its option.
Request readOptions(std::string_view options) {
    return {options.find('P') != std::string_view::npos, options.find('N') != std::string_view::npos,
            options.find('M') != std::string_view::npos};
}

void append(std::string& text, const std::string& word) {
    if (word.empty()) return;
    if (!text.empty()) text += ' ';
    text += word;
}

// front (the separable prefix in verb-last order) goes before both the main form and the
// alternative.
std::string shown(const VerbWord& word, const Request& request, const std::string& front = "") {
    std::string text = front + word.main;
    if (request.alternatives && !word.alternative.empty() && word.alternative != word.main)
        text += "/" + front + word.alternative;
    return text;
}

// Which persons a verb has: all, only "es" (regnen) or only the 3rd persons (geschehen).
enum class Persons { All, ImpersonalOnly, ThirdOnly };

// The builder keeps a reference to the caller's phrase, so it must not outlive the form() call
// that makes it.
class FormBuilder {
public:
    // The initialiser order matches the declaration order, and conjugation_ takes the phrase
    // parameter directly.
    FormBuilder(const VerbPhrase& phrase, const TVerbLists& lists, Request request)
        : phrase_(phrase), request_(request), conjugation_(phrase, lists) {
        restriction_ = lists.restriction(phrase.verb());
        if (!restriction_) restriction_ = lists.restriction(phrase.core);
        int digit = lists.digit(kThirdPersonOnly, phrase.verb());
        if (digit == 0) digit = lists.digit(kThirdPersonOnly, phrase.core);
        const bool tableImpersonal = phrase.irregular && phrase.irregular->has('i');
        const bool tableThird = phrase.irregular && phrase.irregular->has('3');
        // The impersonal mark wins over the 3rd-person mark.
        persons_ = digit == 1 || tableImpersonal ? Persons::ImpersonalOnly
                   : digit == 2 || tableThird   ? Persons::ThirdOnly
                                                : Persons::All;
    }

    // Codes 0..2 and 5 are wrapped with the reflexive pronoun and objects; codes 3 and 4 are not.
    std::string build(int code) const {
        if (!has(code)) return "-";
        if (code >= kFirstFinite) return finite(code);
        switch (code) {
            case 0: return infinitivePhrase(overridden(code, {phrase_.verb(), ""}));
            case 1: return infinitivePhrase(overridden(code, {zuForm(phrase_.core), ""}));
            case 2: return infinitivePhrase(overridden(code, {phrase_.verb() + "d", ""}));
            case 3: return shown(overridden(code, {zuForm(phrase_.core + "d"), ""}), request_);
            case 4: return shown(overridden(code, conjugation_.participle2()), request_);
            default: {
                const VerbWord participle = overridden(4, conjugation_.participle2());
                // Code 5 is the perfect infinitive: the participle (with code 4's override)
                // followed by the auxiliary.
                return infinitivePhrase(shown(participle, request_) + " " + shown(conjugation_.auxiliary(), request_));
            }
        }
    }

private:
    bool has(int code) const {
        // A restriction's allowed set can hide any code, finite or not.
        if (restriction_ && !restriction_->allowed.test(code)) return false;
        if (code < kFirstFinite || persons_ == Persons::All) return true;
        const int person = (code - kFirstFinite) % 6;
        // Person 2 is always kept; person 5 only for ThirdOnly verbs.
        return person == 2 || (persons_ == Persons::ThirdOnly && person == 5);
    }

    VerbWord overridden(int code, VerbWord word) const {
        if (!restriction_) return word;
        // A listed form replaces both words; without a listed alternative the computed one is
        // cleared.
        if (const auto form = restriction_->forms.find(code); form != restriction_->forms.end()) {
            word.main = form->second;
            const auto alternative = restriction_->alternatives.find(code);
            word.alternative = alternative == restriction_->alternatives.end() ? "" : alternative->second;
        }
        return word;
    }

    // "zu" after a separable prefix, else a word of its own in front of the verb.
    std::string zuForm(const std::string& rest) const {
        if (!phrase_.separable.empty()) return phrase_.separable + "zu" + rest;
        return "zu " + rest;
    }

    std::string reflexivePronoun(int person) const {
        if (phrase_.reflexive == Reflexive::None) return {};
        static const std::array<const char*, 6> accusative = {"mich", "dich", "sich", "uns", "euch", "sich"};
        static const std::array<const char*, 6> dative = {"mir", "dir", "sich", "uns", "euch", "sich"};
        // person -1 gives "sich" for infinitive phrases; otherwise the table for the phrase's case
        // is used.
        const std::string pronoun = person < 0 ? "sich"
                                    : phrase_.reflexive == Reflexive::Dative ? dative[person]
                                                                             : accusative[person];
        return phrase_.optionalReflexive ? "(" + pronoun + ")" : pronoun;
    }

    // Applies the request's options before wrapping the word with the reflexive pronoun and
    // objects.
    std::string infinitivePhrase(const VerbWord& word) const { return infinitivePhrase(shown(word, request_)); }

    std::string infinitivePhrase(const std::string& verb) const {
        std::string text = reflexivePronoun(-1);
        append(text, phrase_.objects);
        append(text, verb);
        return text;
    }

    std::string personalPronoun(int person) const {
        static const std::array<const char*, 6> pronouns = {"ich", "du", "er", "wir", "ihr", "sie"};
        if (person != 2) return pronouns[person];
        if (phrase_.impersonal || persons_ == Persons::ImpersonalOnly) return "es";
        // Person 2 is "es" for impersonal verbs, "sie" for verbs ending in gebären, and "er"
        // otherwise.
        if (phrase_.core.ends_with(text::de("gebären"))) return "sie";
        return "er";
    }

    std::string finite(int code) const {
        static const std::array<Tense, 4> tenses = {Tense::Present, Tense::Preterite, Tense::Subjunctive1,
                                                    Tense::Subjunctive2};
        const int person = (code - kFirstFinite) % 6;
        // (code - 6) / 6 picks the tense and the remainder the person: code 29 is subjunctive II,
        // person 5.
        const VerbWord word = overridden(code, conjugation_.finite(tenses[(code - kFirstFinite) / 6], person));
        std::string text = request_.pronoun ? personalPronoun(person) : "";
        // In verb-last order the separable prefix is joined to the verb; otherwise it closes the
        // clause.
        if (request_.verbLast) {
            append(text, reflexivePronoun(person));
            append(text, phrase_.objects);
            append(text, shown(word, request_, phrase_.separable));
            return text;
        }
        append(text, shown(word, request_));
        append(text, reflexivePronoun(person));
        append(text, phrase_.objects);
        append(text, phrase_.separable);
        return text;
    }

    const VerbPhrase& phrase_;
    Request request_;
    Conjugation conjugation_;
    const FormRestriction* restriction_ = nullptr;
    Persons persons_ = Persons::All;
};

}  // namespace

// If loading the built-in lists fails, the error is rethrown without a callback. With one, lists_
// stays empty and analyse() returns false.
TVerbGen::TVerbGen(Notify notify) : notify_(std::move(notify)) {
    try {
        lists_ = builtinVerbLists();
    } catch (const NerqError& error) {
        if (!notify_) throw;
        notify_(error.what());
    }
}

TVerbGen::TVerbGen(std::shared_ptr<const TVerbLists> lists, Notify notify)
    : lists_(std::move(lists)), notify_(std::move(notify)) {}

void TVerbGen::report(const std::string& message) const {
    // Without a callback every report becomes an exception.
    if (!notify_) throw NerqError(message);
    notify_(message);
}

bool TVerbGen::analyse(std::string_view text, int flags) {
    // The old phrase is cleared first so that a failed analysis leaves no stale forms behind.
    phrase_.reset();
    if (!lists_) return false;
    phrase_ = analysePhrase(text, *lists_);
    // The message quotes the input cut to kMaxPhrase characters, and is sent only when
    // kReportFailure is set.
    if (!phrase_ && (flags & kReportFailure) != 0)
        report(text::de("Kein deutsches Verb: „") + std::string(text.substr(0, kMaxPhrase)) + text::de("“"));
    return phrase_.has_value();
}

std::string TVerbGen::form(int code, std::string_view options) const {
    // Codes outside 0..kFormCount-1, or a missing phrase, give "-" like an absent form.
    if (!phrase_ || code < 0 || code >= kFormCount) return "-";
    return FormBuilder(*phrase_, *lists_, readOptions(options)).build(code);
}

}  // namespace nerq::verbgen
