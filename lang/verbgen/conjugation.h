#pragma once
// The single verb words of an analysed phrase: participles, and the finite forms of the four
// tenses and moods in the six persons, each with its alternative where the lists give one.
#include <string>

#include "lang/verbgen/verb_lists.h"
#include "lang/verbgen/verb_phrase.h"

namespace nerq::verbgen {

// A form and the alternative that the option "M" shows after "/" (empty when none).
struct VerbWord {
    std::string main;
    std::string alternative;
};

enum class Tense { Present, Preterite, Subjunctive1, Subjunctive2 };

class Conjugation {
public:
    Conjugation(const VerbPhrase& phrase, const TVerbLists& lists);

    // The conjugated word without the separable prefix; person 0..5 = ich, du, er, wir, ihr, sie.
    VerbWord finite(Tense tense, int person) const;
    VerbWord participle2() const;  // with its prefixes: angefangen, verstanden
    VerbWord auxiliary() const;    // "haben" or "sein" for the perfect, the other as alternative

private:
    std::string stem_;   // of the conjugated part: "fang", "sammel", "tu", "sei"
    bool elStem_;        // a verb on -eln/-ern: sammle, wandere
    bool modal_;         // a modal or preterite-present verb: kann, weiß
    bool noGe_;          // the participle II has no "ge-"
    const VerbPhrase& phrase_;
    const TVerbLists& lists_;

    std::string join(const std::string& stem, int person, Tense tense) const;
    VerbWord present(int person) const;
    std::string presentChanged(const std::string& changed, int person) const;
    std::string weakPreterite() const;
    std::string preteriteBase(const StemVariant& variant) const;
    std::string subjunctive2Base(const StemVariant& variant) const;
    std::string participleOf(const StemVariant& variant) const;
    std::string weakParticiple() const;
    std::string withParticiplePrefixes(const std::string& bare) const;
    bool has(char option) const { return phrase_.irregular && phrase_.irregular->has(option); }
};

// The forms of a finite verb word built from its 1st/3rd person singular (ging, sagte, wäre).
std::string personOfPast(const std::string& base, int person);

}  // namespace nerq::verbgen
