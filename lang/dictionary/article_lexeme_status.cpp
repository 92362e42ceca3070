// The lexeme status: a status letter (old, historical, very old, obsolescent, hypothetical or a
// neologism with its year), "%" for "in at least one sense", and a trailing rarity letter.
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_labels.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

// Set from the value's last character: "S" gives Rare, "U" gives Unusual.
enum class Rarity { None, Rare, Unusual };

struct LexemeStatus {
    char letter = ' ';       // ' ' none
    bool partial = false;    // "%": in at least one sense
    Rarity rarity = Rarity::None;
    std::string digits;      // a neologism's year (after 2000)
    std::size_t size = 0;    // characters of the value
};

// Example: "%N15S" has partial set and Rare rarity. Its rest becomes "N15" after the suffix and
// the leading "%" are removed, so the letter is 'N' and the digits are "15". The digits are
// gathered from the whole value, wherever they stand.
LexemeStatus parseStatus(std::string_view value) {
    LexemeStatus status;
    status.size = value.size();
    status.partial = value.find('%') != std::string_view::npos;
    if (value.ends_with('S')) status.rarity = Rarity::Rare;
    if (value.ends_with('U')) status.rarity = Rarity::Unusual;
    std::string_view rest = value;
    // The rarity suffix is cut before the letter is read, so a value of just "S" or "U" leaves no
    // letter and reports the rarity alone.
    if (status.rarity != Rarity::None) rest.remove_suffix(1);
    while (rest.starts_with('%')) rest.remove_prefix(1);
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '%') status.letter = rest.front();
    for (const char c : value)
        if (c >= '0' && c <= '9') status.digits += c;
    return status;
}

// Every letter not listed, for example 'N', counts as a neologism.
std::string statusLabel(const LexemeStatus& status, bool shortForm) {
    switch (status.letter) {
    case ' ': return {};
    case 'A': return "veraltet";
    case 'H': return "historisch";
    case 'K':
        return german(shortForm ? "sehr alt, süd- bzw. kirchenslaw. Wurzel"
                                : "sehr alt – südslawische bzw. kirchenslawische Wurzel");
    case 'V': return "veraltend";
    case 'Y': return "hypothetisch";
    default: return "Neologismus";
    }
}

std::string rarityWord(Rarity rarity) {
    switch (rarity) {
    case Rarity::Rare: return "selten";
    case Rarity::Unusual: return "weitgehend ungebräuchlich";
    default: return {};
    }
}

// The label with "in at least one sense" and the rarity.
std::string fullLabel(const LexemeStatus& status, bool shortForm) {
    std::string label = statusLabel(status, shortForm);
    // The "in at least one sense" prefix is added only to a status label, never to a rarity that
    // stands alone.
    if (!label.empty() && status.partial) label = "in wenigstens einer Teilbedeutung " + label;
    const std::string rarity = german(rarityWord(status.rarity));
    // Example: 'A' with Rare gives "veraltet, selten". No letter with Unusual gives only
    // "weitgehend ungebräuchlich".
    if (!rarity.empty()) label += (label.empty() ? "" : ", ") + rarity;
    return label;
}

// "T1" (nominative, "Das ...") or "T3" (dative, "dem ..."): the phrase that introduces the headword.
std::string nounPhrase(const LexemeStatus& status, bool dative) {
    const auto pick = [dative](std::string_view nominative, std::string_view dativeForm) {
        return german(dative ? dativeForm : nominative);
    };
    // The digits follow "20", so "15" reads as 2015. This opens a hidden-text pop-up that the
    // neologism phrases below close with their "}".
    const std::string year = "{\\se{\\p\\plain\\v unserer Wertung nach um das Jahr 20" + status.digits +
                             " im Lexembestand des Russischen in der benannten Bedeutung sicher nachweisbar}";
    std::string phrase;
    switch (status.letter) {
    case ' ': break;
    case 'A': phrase = pick("Das veraltete ", "dem veralteten "); break;
    case 'V': phrase = pick("Das veraltende ", "dem veraltenden "); break;
    case 'H':
        phrase = pick("Das nur noch in historischen Texten auftretende ",
                      "dem nur noch in historischen Texten auftretenden ");
        break;
    case 'K':
        phrase = pick("Das {\\se{\\p\\plain\\v auf südslawische bzw. kirchenslawische Wurzeln zurückgehend}sehr alte} ",
                      "dem {\\se{\\p\\plain\\v auf südslawische bzw. kirchenslawische Wurzeln zurückgehend}sehr alten} ");
        break;
    case 'Y':
        phrase = pick("Die rekonstruierte (hypothetische) Einheit ", "der rekonstruierten (hypothetischen) Einheit ");
        break;
    default:
        // The two grammatical cases wrap different words in the year pop-up, and each closes the
        // brace that year opened.
        phrase = dative ? "dem " + year + "lexikografisch noch nicht allzu lang erfassten} "
                        : "Das lexikografisch noch nicht " + year + "allzu lang} erfasste ";
    }
    if (status.rarity == Rarity::None) return phrase;
    const bool rare = status.rarity == Rarity::Rare;
    // A rarity without a status letter still needs an article before the rarity adjective.
    if (phrase.empty()) phrase = dative ? "dem " : "Das ";
    if (dative) return phrase + german(rare ? "(seltenen) " : "(weitgehend ungebräuchlichen) ");
    return phrase + german(rare ? "(seltene) " : "(weitgehend ungebräuchliche) ");
}

// Options ending in "U": the rarity alone ("demU", "HT...-textU") or with the status label.
std::string rarityAnswer(const LexemeStatus& status, std::string_view options) {
    const bool rare = status.rarity == Rarity::Rare;
    if (options == "demU") {
        if (status.rarity == Rarity::None) return {};
        // A size of 1 means the value is the rarity letter alone; since no status phrase stands
        // before it, the article goes inside the parentheses.
        if (status.size == 1) return german(rare ? "(dem seltenen)" : "(dem weitgehend ungebräuchlichen)");
        return german(rare ? "(seltenen)" : "(weitgehend ungebräuchlichen)");
    }
    if (options.starts_with("HT")) {
        if (status.rarity == Rarity::None) return {};
        const std::size_t dash = options.find('-');
        const std::string_view after =
            dash == std::string_view::npos ? std::string_view() : options.substr(dash + 1, options.size() - dash - 2);
        return "(" + german(rarityWord(status.rarity)) + std::string(after) + ")";
    }
    return fullLabel(status, hasOption(options, 'S'));
}

}  // namespace

std::string renderLexemeStatus(const TJwlSection& entry, std::string_view options) {
    std::string value = entry.raw("NE");
    const int wordClass = entry.wordClass();
    // Word classes 13 and 14 without their own NE borrow it from the first derivation base. An
    // entry that is its own base is not read twice.
    if (value.empty() && (wordClass == 13 || wordClass == 14))
        if (const JwlSection base = firstDerivationBase(entry); base && base.get() != &entry) value = base->raw("NE");
    // A value that is only the degree sign yields nothing, even when the raw value is requested.
    if (value == std::string(1, kDegreeSign)) return {};
    if (options.empty()) return value;
    const LexemeStatus status = parseStatus(value);
    // "T1" and "T3" are checked before the "U" suffix.
    if (options == "T1" || options == "T3") return nounPhrase(status, options == "T3");
    if (options.ends_with('U')) return rarityAnswer(status, options);
    const std::string label = fullLabel(status, hasOption(options, 'S'));
    if (hasOption(options, 'H'))
        return label.empty() ? "{\\pict\\grayed NePict.br}" : "{\\se{\\p\\v " + label + "\\picfn vp_pstrn.br}}";
    return label;
}

}  // namespace nerq::dictionary
