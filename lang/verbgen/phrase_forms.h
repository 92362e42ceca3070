#pragma once
// The forms of one analysed phrase: the verb words of the conjugation put together with the
// pronouns, the objects and the separable prefix, in the order the options ask for. What the
// lists say about the verb is looked up once, when the phrase is taken.
#include <string>
#include <string_view>

#include "lang/verbgen/conjugation.h"
#include "lang/verbgen/verb_lists.h"
#include "lang/verbgen/verb_phrase.h"

namespace nerq::verbgen {

// The option letters of a form: "P" pronoun, "N" verb last, "M" alternatives.
struct FormOptions {
    bool pronoun = false;
    bool verbLast = false;
    bool alternatives = false;

    static FormOptions read(std::string_view letters);
};

class PhraseForms {
public:
    PhraseForms(VerbPhrase phrase, const TVerbLists& lists);
    PhraseForms(const PhraseForms&) = delete;  // the conjugation refers to the phrase held here
    PhraseForms& operator=(const PhraseForms&) = delete;

    const VerbPhrase& phrase() const { return phrase_; }
    // Form 0..29, "-" for a form the verb does not have.
    std::string build(int code, const FormOptions& options) const;

private:
    // Which persons a verb has: all, only "es" (regnen) or only the 3rd persons (geschehen).
    enum class Persons { All, ImpersonalOnly, ThirdOnly };

    bool has(int code) const;
    VerbWord overridden(int code, VerbWord word) const;
    std::string zuForm(const std::string& rest) const;
    std::string reflexivePronoun(int person) const;
    std::string personalPronoun(int person) const;
    std::string infinitivePhrase(const std::string& verb) const;
    std::string finite(int code, const FormOptions& options) const;

    VerbPhrase phrase_;
    Conjugation conjugation_;
    const FormRestriction* restriction_ = nullptr;
    Persons persons_ = Persons::All;
};

}  // namespace nerq::verbgen
