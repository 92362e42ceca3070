#pragma once
// A German verb phrase taken apart: impersonal marker, reflexive pronoun, objects, separable
// and inseparable prefix, and the part that is conjugated.
#include <optional>
#include <string>
#include <string_view>

#include "lang/verbgen/verb_lists.h"

namespace nerq::verbgen {

enum class Reflexive { None, Accusative, Dative };

struct VerbPhrase {
    bool impersonal = false;          // "3 regnen": the 3rd person singular is "es"
    Reflexive reflexive = Reflexive::None;
    bool optionalReflexive = false;   // "(sich) ausruhen"
    std::string objects;              // the words in front of the verb, blank-separated
    std::string separable;            // "an" of "anfangen", empty when none
    std::string inseparable;          // "ver" of "verstehen", "über" of "übersetzen"
    std::string core;                 // the verb without its separable prefix
    std::string head;                 // the part of `core` in front of `base` ("ver" + "stehen")
    std::string base;                 // the part that is conjugated: the irregular key or `core`
    const IrregularVerb* irregular = nullptr;

    std::string verb() const { return separable + core; }
};

// The longest phrase taken, in bytes.
constexpr std::size_t kMaxPhrase = 80;

// Takes apart a phrase in CP1252. Markers: a leading "3 " (impersonal); "sich" (accusative, or
// dative when an object follows or the lists say so), "sich3" (dative), "sich4" (accusative),
// "(sich)" (optional); "/" after a separable prefix; "'" or "`" before a stressed prefix.
// Nothing when the text is no verb phrase.
std::optional<VerbPhrase> analysePhrase(std::string_view text, const TVerbLists& lists);

}  // namespace nerq::verbgen
