/*
 * Maps a word-class number to a one-letter class code, a German class name, and a German plural
 * dative description. All three come from one 48-row table indexed by class number. labels() sends
 * every number outside the table to row 0, so each public function answers for any int.
 * letterAbbreviation and classTypeLetter work further on the letter alone.
 */
#include "lang/dictionary/request_word_class.h"

#include <array>

namespace nerq::dictionary {
namespace {

// Gender only decides the genitive article in germanClassName. Masculine and neuter both take
// "des".
enum Gender { kMasculine, kFeminine, kNeuter };

struct ClassName {
    std::string_view name;
    Gender gender;
};

// Literals are split where the character after a \x escape is a hex digit, as in "pr\xE4"
// "dikativ"; otherwise that character would be read as part of the escape.
constexpr ClassName kNoun{"Substantiv", kNeuter}, kVerb{"Verb", kNeuter}, kAdjective{"Adjektiv", kNeuter},
    kOrdinal{"Ordinaladjektiv", kNeuter}, kAdverb{"Adverb", kNeuter}, kPronoun{"Pronomen", kNeuter},
    kPreposition{"Pr\xE4position", kFeminine}, kCardinal{"Kardinale", kNeuter},
    kConjunction{"Konjunktion", kFeminine}, kInterjection{"Interjektion", kFeminine},
    kModal{"Modalwort", kNeuter}, kState{"Zustandswort", kNeuter}, kParticle{"Partikel", kFeminine},
    kCopula{"Kopula", kFeminine}, kJunction{"F\xFCgung", kFeminine},
    kPrefixLike{"pr\xE4" "fix\xE4hnliches Element", kNeuter}, kSuffixLike{"suffix\xE4hnliches Element", kNeuter},
    kArticle{"Artikel", kMasculine}, kForm{"Flexionsform", kFeminine}, kWord{"Wort", kNeuter},
    kList{"Lemmaliste", kFeminine}, kPhrase{"Wendung", kFeminine};

// The letter feeds classLetter and classTypeLetter, and pluralDative is what pluralDativeName
// returns.
struct ClassLabels {
    char letter;
    ClassName name;
    std::string_view pluralDative;
};

// Indexed by the class number.
constexpr std::array<ClassLabels, 48> kLabels = {{
    {'?', kWord, "\xDC" "brigen"},
    {'?', kWord, "W\xF6rtern"},
    {'D', kArticle, "Artikeln"},
    {'A', kAdjective, "komparierbaren Qualit\xE4tsadjektiven"},
    {'A', kAdjective, "nicht komparierbaren Qualit\xE4tsadjektiven"},
    {'A', kAdjective, "nicht komparierbaren Beziehungsadjektiven"},
    {'A', kAdjective, "Beziehungsadjektiven mit Kurzform"},
    {'A', kAdjective, "nur pr\xE4" "dikativ verwendeten Adjektiven"},
    {'A', kAdjective, "Adjektiven (zu einem geografischen Ort)"},
    {'A', kAdjective, "Possessivadjektiven"},
    {'E', kAdjective, "Beziehungsadjektiven"},
    {'A', kAdjective, "variiert deklinierten Possessivadjektiven"},
    {'A', kOrdinal, "Ordinaladjektiven"},
    {'B', kAdverb, "komparierbaren Adverbien"},
    {'B', kAdverb, "nicht komparierbaren Adverbien"},
    {'F', kWord, "schwer klassifizierbaren Wortarten"},
    {'V', kVerb, "Verben"},
    {'N', kCardinal, "Kardinalia"},
    {'P', kPronoun, "Pronomina"},
    {'P', kPronoun, "Pronomina mit adjektivischer Deklination"},
    {'S', kNoun, "Substantiven"},
    {'S', kNoun, "Substantiven mit adjektivischer Deklination"},
    {'S', kNoun, "substantivierten Partizipien"},
    {'P', kPronoun, "Pronomina"},
    {'S', kNoun, "Nomina propria (Vornamen)"},
    {'S', kNoun, "Nomina propria (Vatersnamen)"},
    {'S', kNoun, "Nomina propria (Familiennamen)"},
    {'S', kNoun, "Nomina propria (Familiennamen mit adjektivischer Deklination)"},
    {'S', kNoun, "Nomina propria (Ortsnamen)"},
    {'S', kNoun, "Nomina propria (Ortsnamen mit adjektivischer Deklination)"},
    {'S', kNoun, "Nomina propria (Eigennamen)"},
    {'S', kNoun, "Nomina propria (Einwohner)"},
    {'K', kConjunction, "Konjunktionen"},
    {'I', kInterjection, "Interjektionen"},
    {'M', kModal, "Modalw\xF6rtern"},
    {'Z', kState, "Zustandsw\xF6rtern"},
    {'R', kPreposition, "Pr\xE4positionen"},
    {'C', kParticle, "Partikeln"},
    {'V', kCopula, "Kopulae"},
    {'P', kPronoun, "Pronomen"},
    {'>', kWord, "Abk\xFCrzungen"},
    {'S', kJunction, "F\xFCgungen"},
    {'T', kPrefixLike, "pr\xE4" "fix\xE4hnlichen Elementen"},
    {'T', kSuffixLike, "suffix\xE4hnlichen Elementen"},
    {'<', kForm, "Flexionsformen"},
    {'^', kList, "Lemmalisten"},
    {'$', kPhrase, "Wendungen"},
    {'$', kPhrase, "sonstigen F\xFCgungen"},
}};

const ClassLabels& labels(int wordClass) {
    // A negative number or one past the table maps to row 0. Example: labels(48) gives letter '?'
    // and name "Wort".
    return kLabels[wordClass >= 0 && wordClass < int(kLabels.size()) ? std::size_t(wordClass) : 0];
}

}  // namespace

char classLetter(int wordClass) { return labels(wordClass).letter; }

std::string letterAbbreviation(char letter) {
    switch (letter) {
    // Letters not listed here come back as themselves, e.g. 'V' gives "V". 'A' and 'E' share "Ad".
    case '>': return "Ab";
    case 'A':
    case 'E': return "Ad";
    case 'B': return "Av";
    case 'C': return "Pk";
    case 'F': return "Fw";
    case 'P': return "Pn";
    case 'R': return "Pp";
    default: return std::string(1, letter);
    }
}

char classTypeLetter(int wordClass) {
    const char letter = classLetter(wordClass);
    // Only the letters A, P, S, V and Z are kept; every other letter becomes 'I'. Example: class
    // 13 has letter 'B' and gives 'I'.
    return letter == 'A' || letter == 'P' || letter == 'S' || letter == 'V' || letter == 'Z' ? letter : 'I';
}

std::string germanClassName(int wordClass, bool withArticle) {
    const ClassName& name = labels(wordClass).name;
    if (!withArticle) return std::string(name.name);
    // Feminine names take "der", all others "des". Example: class 16 with article gives "des
    // Verb".
    return (name.gender == kFeminine ? "der " : "des ") + std::string(name.name);
}

// The view points into constant static data, so it stays valid for the whole run of the program.
std::string_view pluralDativeName(int wordClass) { return labels(wordClass).pluralDative; }

}  // namespace nerq::dictionary
