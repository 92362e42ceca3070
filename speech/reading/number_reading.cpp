/*
 * Reads a number in running text aloud. scanNumber maps the command bits to number_option bits and
 * adds what the text around the number implies, and numberKeys builds the keys. readNumber speaks
 * them through sayKeys, then handles what follows: a decimal comma with an optional "DM" or "m"
 * unit, a range dash after an ordinal, or "f.". Each reader returns the position after what it
 * read.
 */
#include "speech/reading/number_reading.h"

#include <string>

#include "common/text/letter_class.h"
#include "speech/reading/character_keys.h"
#include "speech/reading/command_option.h"
#include "speech/reading/number_keys.h"
#include "speech/reading/say_key.h"

namespace nerq::speech::reading {
namespace {

using namespace command_option;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterAt(std::string_view text, std::size_t i) { return i < text.size() && text::isWesternLetter(text[i]); }

// kKeepCapitals is always set, so compounds keep their capitals. kMoreFollows becomes kOpen, and
// the S form turns a final 1 into eins.
std::uint16_t numberOptions(std::uint16_t command) {
    std::uint16_t options = number_option::kKeepCapitals;
    if (command & kZwo) options |= number_option::kZwo;
    if (command & kMoreFollows) options |= number_option::kOpen;
    if ((command & kForm) == kFormS) options |= number_option::kEins;
    return options;
}

// The digits and dots of the number: how it ends decides whether it is an ordinal.
struct Scan {
    std::uint16_t options;
    bool ordinal = false;
    bool closingParen = false;  // "3.)": drittens
};

// Walks the same digits and dots as numberKeys. Any other character after the number sets kOpen,
// so "12 Uhr" is read without end marking. A final dot makes an ordinal, and ".)" makes an ordinal
// ending in -tens.
Scan scanNumber(std::string_view text, std::size_t from, std::uint16_t command) {
    Scan scan{numberOptions(command)};
    std::size_t i = from;
    while (i < text.size() && text[i] == ' ') ++i;
    bool endsWithDot = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            endsWithDot = false;
        } else if (text[i] == '.') {
            if (i + 1 < text.size() && text[i + 1] == ')') {
                // numberKeys then sees an ordinal bit already set and keeps this ending instead of
                // adding kOrdinalTer.
                scan.options |= number_option::kOrdinalTens;
                scan.closingParen = true;
                break;
            }
            endsWithDot = true;
        } else {
            scan.options |= number_option::kOpen;
            break;
        }
    }
    scan.ordinal = (command & kOrdinal) || endsWithDot;
    if (scan.ordinal) scan.options |= ordinalEndingBit(command);
    // Years use the year form and eins for a final 1.
    if (command & kYear) scan.options |= number_option::kYear | number_option::kEins;
    return scan;
}

// Non-digits such as thousands dots are ignored, so "0,50" has a zero whole part.
bool onlyZeros(std::string_view text, std::size_t from, std::size_t end) {
    for (std::size_t i = from; i < end; ++i)
        if (isDigit(text[i]) && text[i] != '0') return false;
    return true;
}

// "3,50 DM" and "1,20 m": the unit after two decimals; empty when there is none.
std::string_view unitAfter(std::string_view text, std::size_t at) {
    if (text.compare(at, 2, "DM") == 0) return "DM";
    // A lone "m": at the end of the text or followed by a blank or "_".
    if (at < text.size() && text[at] == 'm' && (at + 1 == text.size() || text[at + 1] == ' ' || text[at + 1] == '_'))
        return "m";
    return {};
}

void sayNumberText(KeyVoice& voice, std::string_view digits) {
    sayKeys(voice, numberKeys(digits, 0, number_option::kKeepCapitals).keys, 0);
}

// "3,50 DM": drei Mark fünfzig; "0,50 DM": fünfzig Pfennig; "1,00 m": ein Meter.
void sayAmount(KeyVoice& voice, std::string keys, bool wholeZero, const std::string& decimals, std::string_view unit) {
    const bool money = unit == "DM";
    const bool fraction = decimals != "00";
    // Example "0,50 DM": only the decimals are read, followed by "Pfennig".
    if (wholeZero && fraction) {
        sayNumberText(voice, decimals);
        sayKey(voice, money ? "Pfennig" : "Zentimeter", say_option::kTolerant);
        return;
    }
    // The comma set kEins and scanNumber set kOpen, so a final 1 is "1s" followed by "-_". It
    // becomes "1e" for money and "1" for metres, so "1,00 DM" gives eine Mark.
    if (keys.size() >= 4 && keys[keys.size() - 3] == 's' && keys.compare(keys.size() - 4, 2, "1s") == 0)
        keys.replace(keys.size() - 4, 2, money ? "1e" : "1");
    sayKeys(voice, keys, 0);
    // "Mark" or "Meter" is joined to the decimals only when they are not "00".
    sayKey(voice, money ? "Mark" : "Meter", static_cast<std::uint8_t>(say_option::kTolerant | (fraction ? say_option::kJoin : 0)));
    if (fraction) sayNumberText(voice, decimals);
}

// The decimals after "," and what follows them; the position after all that was read.
std::size_t sayWithDecimals(KeyVoice& voice, std::string_view text, std::size_t from, const NumberKeys& number,
                            std::uint16_t command) {
    // Starts past the comma; the decimals take both digits and dots.
    std::size_t end = number.end + 1;
    std::string decimals;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) decimals += text[end++];
    std::size_t after = end;
    while (after < text.size() && text[after] == ' ') ++after;
    // A unit is looked for only after exactly two decimals, so "3,5 m" reads as a plain decimal.
    const std::string_view unit = decimals.size() == 2 ? unitAfter(text, after) : std::string_view();
    if (!unit.empty()) {
        sayAmount(voice, number.keys, onlyZeros(text, from, number.end), decimals, unit);
        // The result is two characters past the unit's start, capped at the text size.
        return std::min(after + 2, text.size());
    }
    sayKeys(voice, number.keys, 0);
    sayKey(voice, "Komma-", say_option::kTolerant);
    // Other decimals are read character by character through characterKeys, with 2 as "2o".
    readCharacters(voice, decimals, static_cast<std::uint16_t>(character_option::kZwo | (command & kMoreFollows)));
    return end;
}

// "3.-5.": dritte bis fünfte; "12 f.": zwölf und folgende.
std::size_t sayWhatFollows(KeyVoice& voice, std::string_view text, std::size_t at, bool ordinal) {
    std::size_t next = at;
    while (next < text.size() && text[next] == ' ') ++next;
    // After an ordinal a dash reads as "bis-" and is consumed, so "3.-5." leaves "5." to the
    // caller.
    if (ordinal && next < text.size() && text[next] == '-') {
        sayKey(voice, "bis-", say_option::kTolerant);
        return next + 1;
    }
    // A single letter must be "f." to count: "12 f." reads "und folgende".
    if (!ordinal && isLetterAt(text, next) && !isLetterAt(text, next + 1) && text.compare(next, 2, "f.") == 0) {
        sayKeys(voice, "und-_folgende", 0);
        return next + 2;
    }
    return at;  // a single letter as an abbreviation: none is known
}

}  // namespace

// The S form and the absence of any form both give the -ter ending.
std::uint16_t ordinalEndingBit(std::uint16_t command) {
    switch (command & kForm) {
    case kFormTes: return number_option::kOrdinalTes;
    case kFormTe: return number_option::kOrdinalTe;
    case kFormTen: return number_option::kOrdinalTen;
    case kFormTens: return number_option::kOrdinalTens;
    default: return number_option::kOrdinalTer;
    }
}

std::size_t readNumber(KeyVoice& voice, std::string_view text, std::size_t from, std::uint16_t command) {
    const Scan scan = scanNumber(text, from, command);
    const NumberKeys number = numberKeys(text, from, scan.options);
    // No digit: nothing is said and `from` is returned.
    if (number.keys.empty()) return from;
    std::size_t end = number.end;
    // For "3.)" the parenthesis is consumed along with the number.
    if (scan.closingParen && end < text.size() && text[end] == ')') ++end;
    // Only a comma directly followed by a digit starts decimals; "1,-" or "1, 2" stays a plain
    // number.
    if (end < text.size() && text[end] == ',' && end + 1 < text.size() && isDigit(text[end + 1]))
        return sayWithDecimals(voice, text, from, number, command);
    sayKeys(voice, number.keys, 0);
    return sayWhatFollows(voice, text, end, (number.options & number_option::kOrdinal) != 0);
}

void readCharacters(KeyVoice& voice, std::string_view text, std::uint16_t options) {
    sayKeys(voice, characterKeys(text, options), 0);
}

}  // namespace nerq::speech::reading
