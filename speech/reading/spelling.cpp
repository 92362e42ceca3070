/*
 * Spells a text character by character. The text is upper-cased, each "SCH" becomes one
 * placeholder character, and a single word of more than three characters is split into groups of
 * two from the end; any other text only loses its leading blanks. Each character is named as a
 * digit, a lower-case letter or spelling-alphabet word, or a sign name. A name gets "-" when the
 * next character follows closely and "~" when a blank follows, and sayName adds the group
 * separator key after a "~". Characters without a name are skipped.
 */
#include "speech/reading/spelling.h"

#include <array>
#include <string>
#include <vector>

#include "common/text/case_map.h"
#include "speech/reading/command_option.h"
#include "speech/reading/say_key.h"

namespace nerq::speech::reading {
namespace {

using namespace command_option;

// A byte used only as the placeholder for "SCH" in the upper-cased text.
constexpr char kSch = '\x01';  // "SCH" as one character, named "Schule"
// Key said after each name that ends a group.
constexpr const char* kGroupSeparator = "99999";

// Indexed by c - 'A', so only 'A' to 'Z' may look it up.
constexpr std::array<const char*, 26> kAlphabet = {
    "Anton", "Berta", "C\xE4sar", "Dora", "Emil", "Friedrich", "Gustav", "Heinrich", "Ida", "Julius",
    "Konrad", "Ludwig", "Marta", "Nordpol", "Otto", "Paula", "Quelle", "Richard", "Siegfried", "Theodor",
    "Ulrich", "Viktor", "Wilhelm", "Xantippe", "Ypsilon", "Zeppelin"};

// A name containing "_" is several keys that sayName says one after another; an empty name means
// the character is not said.
std::string signName(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0x01: return "Schule";
    case 0xC4: return "\xC4quator";
    case 0xD6: return "\xD6" "dipus";
    case 0xDC: return "\xDC" "bel";
    case 0xDF: return "Eszett";
    case '!': return "Ausrufezeichen";
    case '"': return "Anf\xFChrungszeichen";
    case '#': return "Nummernzeichen";
    case '$': return "Dollarzeichen";
    case '%': return "Prozentzeichen";
    case '&': return "Ampersand";
    case '\'': return "Apostroph";
    case '(': return "Klammer-_auf";
    case ')': return "Klammer-_zuu";
    case '*': return "Stern";
    case '+': return "plus";
    case ',': return "Komma";
    case '-': return "minus";
    case '.': return "Punkt";
    case '/': return "Schr\xE4gstrich";
    case ':': return "Doppelpunkt";
    case ';': return "Semikolon";
    case '<': return "Kleinerzeichen";
    case '=': return "Gleichheitszeichen";
    case '>': return "Gr\xF6\xDF" "erzeichen";
    case '?': return "Fragezeichen";
    case '@': return "kaufm\xE4nnisch-_zuu";
    case '[': return "eckige-_Klammer-_auf";
    case '\\': return "Backslash";
    case ']': return "eckige-_Klammer-_zuu";
    case '^': return "Dach";
    case '_': return "Unterstrich";
    case '{': return "geschweifte-_Klammer-_auf";
    case '|': return "Senkrechtstrich";
    case '}': return "geschweifte-_Klammer-_zuu";
    case '~': case 0x98: return "Tilde";
    case 0x82: return "einfaches-_Anf\xFChrungszeichen-_unten";
    case 0x84: return "Anf\xFChrungszeichen-_unten";
    case 0x89: return "Promillzeichen";
    case 0x92: return "einfaches-_Aus\xFChrungszeichen-_oben";
    case 0x94: return "Ausf\xFChrungszeichen-_oben";
    case 0x96: case 0x97: return "Waagerechtstrich";
    case 0xA3: return "Zeichen-_f\xFCr-_englisches-_Pfund";
    case 0xA5: return "Yen-Zeichen";
    case 0xA7: return "Paragraph";
    case 0xAF: return "\xDC" "berstrich";
    case 0xB1: return "Plusminus";
    case 0xB5: return "m\xFC";
    default: return {};
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return c >= 'A' && c <= 'Z'; }
// The placeholder never pairs, so "SCH" always stands alone. Letters outside A to Z are recognised
// because westLower changes them, plus the one character that signName calls Eszett.
bool isAlphanumeric(char c) { return c != kSch && (isDigit(c) || isAsciiLetter(c) || text::westLower(c) != c || c == '\xDF'); }

// Two letters that belong together and make a pair of their own.
bool isClosePair(char a, char b) {
    static constexpr std::array<std::string_view, 14> kPairs = {"AI", "AU", "AY", "EI", "EU", "EY", "CH",
                                                               "CK", "IE", "NG", "PF", "PH", "TZ", "\xC4U"};
    if (a == b) return true;
    const char pair[2] = {a, b};
    for (const auto p : kPairs)
        if (p == std::string_view(pair, 2)) return true;
    return false;
}

std::string withSch(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "SCH") == 0) {
            out += kSch;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Groups of two from the end, separated by blanks: "SCHMIDT" is "SCH MI DT".
std::string grouped(const std::string& s) {
    std::vector<std::string> groups;
    for (std::size_t i = s.size(); i > 0;) {
        const char c = s[i - 1];
        const bool pairs = isAlphanumeric(c) && i >= 2 && isAlphanumeric(s[i - 2]);
        // For "HAUSER", "ER" is taken first; then "S" stands alone because "AU" before it is a
        // close pair, which gives "H AU S ER".
        const bool leftAlone = isAsciiLetter(c) && i >= 3 && isAlphanumeric(s[i - 3]) && isAlphanumeric(s[i - 2]) &&
                               isClosePair(s[i - 3], s[i - 2]);
        const std::size_t size = pairs && !leftAlone ? 2 : 1;
        groups.push_back(s.substr(i - size, size));
        i -= size;
    }
    std::string out;
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if (!out.empty()) out += ' ';
        out += *g;
    }
    return out;
}

std::string characterName(char c, std::uint16_t options) {
    // '1' is always "1s"; '2' is "2o" only with kZwo.
    if (c == '1') return "1s";
    if (c == '2') return (options & kZwo) ? "2o" : "2";
    if (isDigit(c)) return std::string(1, c);
    if (isAsciiLetter(c))
        return (options & kSpellingAlphabet) ? kAlphabet[static_cast<std::size_t>(c - 'A')] : std::string(1, text::westLower(c));
    return signName(c);
}

void sayName(KeyVoice& voice, const std::string& name) {
    std::size_t from = 0;
    for (;;) {
        const auto end = name.find('_', from);
        sayKey(voice, name.substr(from, end - from), say_option::kTolerant);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    // The name is never empty here, because spell skips characters with empty names.
    if (name.back() == '~') sayKey(voice, kGroupSeparator, say_option::kTolerant);
}

}  // namespace

void spell(KeyVoice& voice, std::string_view text, std::uint16_t options) {
    // A text starting with "_" is not spelled at all.
    if (text.empty() || text[0] == '_') return;
    std::string upper = withSch(text::westUpper(text));
    // The length checked is that of the original text, before "SCH" is merged; "A2" and anything
    // containing a blank stay ungrouped.
    if (text.find(' ') == std::string_view::npos && text.size() > 3) {
        upper = grouped(upper);
    } else {
        upper.erase(0, upper.find_first_not_of(' ') == std::string::npos ? upper.size() : upper.find_first_not_of(' '));
    }
    for (std::size_t i = 0; i < upper.size(); ++i) {
        std::string name = characterName(upper[i], options);
        if (name.empty()) continue;
        const bool last = i + 1 == upper.size();
        // A blank after a character gives "~", so " x 1" says "x~", the group separator, then
        // "1s". The last character gets "-" only with kMoreFollows.
        if (!last) name += upper[i + 1] == ' ' ? '~' : '-';
        else if (options & kMoreFollows) name += '-';
        sayName(voice, name);
    }
}

}  // namespace nerq::speech::reading
