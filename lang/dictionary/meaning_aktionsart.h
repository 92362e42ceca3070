#pragma once
// The German equivalent of a Russian verb derived from its Aktionsart (key AA) and its base
// verb: "[leicht/etwas/ein bisschen] lesen" for an attenuative verb of читать. The template
// text becomes the Aktionsart text (between two 0x02 bytes) in front of every variant of the
// base verb's equivalent.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::dictionary {

// The infinitive with "zu" of one German verb phrase ("anfangen" → "anzufangen"); nothing when
// the phrase is not a verb phrase.
using ZuInfinitive = std::function<std::optional<std::string>(std::string_view phrase)>;

struct AktionsartTemplate {
    std::string_view text;   // the template without its "&n" part, ending in a blank
    int base = 0;            // derivation base 1 or 2 whose equivalent is used
    bool zu = false;         // the base's equivalent as infinitive with "zu"
    bool movesSich = false;  // a leading "sich " of a variant goes in front of the text
};

// The template of an Aktionsart code (case does not matter; only the first three letters
// count); nothing for the codes without one.
std::optional<AktionsartTemplate> aktionsartTemplate(std::string_view code);

struct ZuConversion {
    std::string text;
    bool complete = true;  // every piece could be converted
};

// Every piece between ",", ";", "|", "†" and "‡" turned into its infinitive with "zu";
// comments in parentheses, a leading "{" and everything from a "}" on stay as they are. A
// piece that cannot be converted stays unchanged and makes the conversion incomplete.
ZuConversion toZuInfinitives(std::string_view equivalent, const ZuInfinitive& zu);

// The template text between two 0x02 bytes in front of every variant of `equivalent` that is
// not inside a group of variants. A leading "sich " goes into the text only for a meaning's
// first variant: the others do not show their Aktionsart text, and "sich" must not vanish.
std::string insertAktionsartText(std::string_view equivalent, const AktionsartTemplate& t);

}  // namespace nerq::dictionary
