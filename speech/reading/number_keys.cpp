/*
 * Turns the digits at a text position into a string of dictionary keys for a German number.
 * extractDigits collects the digits, and toGroups pads them into groups of three. NumberBuilder
 * then emits keys group by group from the highest, adding "tausend" or the -illion names.
 * finishOrdinal or finishCardinal closes the string. numberKeys also adds options implied by the
 * text: a following comma, a final dot, or a following dash or letter.
 */
#include "speech/reading/number_keys.h"

#include <array>

#include "common/text/case_map.h"
#include "common/text/letter_class.h"

namespace nerq::speech::reading {
namespace {

using namespace number_option;

constexpr std::array<const char*, 10> kStems = {"M", "B", "Tr", "Quadr", "Quint", "Hext", "Hept", "Oct", "Non", "Dez"};
constexpr const char* kPlainThousand = "1000";
constexpr const char* kYearHundred = "100";        // neunzehn-hundert
constexpr const char* kYearHundredBound = "\xB6" "100";  // neunzehn-hundert-vier...

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Digits {
    std::string digits;
    std::size_t end = 0;
    bool comma = false;
};

// Digits past kMaxNumberDigits are still consumed but dropped. A dot is skipped only after a
// digit, as a thousands separator. Example "1.000,5": digits "1000", end 5 at the comma, comma
// true.
Digits extractDigits(std::string_view text, std::size_t from) {
    Digits d;
    std::size_t i = from;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            if (d.digits.size() < kMaxNumberDigits) d.digits += c;
        } else if (c == '.' && !d.digits.empty()) {
            continue;
        } else {
            d.comma = c == ',' && !d.digits.empty();
            break;
        }
    }
    d.end = i;
    return d;
}

// Leading zeros off (one digit stays), then zeros in front to whole groups of three.
std::string toGroups(std::string digits) {
    // All zeros keep one digit, so "000" becomes "0" and then "000". Example: "1234" becomes
    // "001234".
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
    digits.insert(0, (3 - digits.size() % 3) % 3, '0');
    return digits;
}

struct Group {
    int h, t, u;
    int index;      // 0 for the lowest
    bool leftmost;
};

class NumberBuilder {
public:
    NumberBuilder(std::uint16_t options) : options_(options) {}

    std::string build(std::string digits) {
        thousand_ = kPlainThousand;
        // Year form for 1100 to 1999: after toGroups there are six digits starting "001" with a
        // nonzero hundreds digit. Inserting a 0 moves the teen into the thousands group: "001984"
        // becomes "0019084", regrouped as "019084". That reads as 19 followed by thousand_, which
        // then stands for the hundred.
        if ((options_ & kYear) && digits.size() == 6 && digits.compare(0, 3, "001") == 0 && digits[3] != '0') {
            thousand_ = digits[4] == '0' && digits[5] == '0' ? kYearHundred : kYearHundredBound;
            digits.insert(4, "0");  // "1x" becomes the teen of the thousands group
            digits = toGroups(digits);
        }
        const int groups = static_cast<int>(digits.size() / 3);
        std::string result;
        // Groups run from the highest index, leftmost in the string, down to index 0.
        for (int g = groups - 1; g >= 0; --g) {
            const std::size_t at = static_cast<std::size_t>(groups - 1 - g) * 3;
            const Group group{digits[at] - '0', digits[at + 1] - '0', digits[at + 2] - '0', g, g == groups - 1};
            result += groupKeys(group, groups == 1);
        }
        return result;
    }

private:
    bool ordinal() const { return options_ & kOrdinal; }

    std::string unitKey(int u, bool ordinalStem) const {
        if (u == 2 && (options_ & kZwo)) return "2o";
        if (ordinalStem && u == 3) return "3i";
        if (ordinalStem && u == 8) return "8T";
        return std::string(1, static_cast<char>('0' + u));
    }

    // A group that is exactly 1 is plain before tausend and "1e" before an -illion name. In the
    // lowest group it is chosen by the ordinal, eins or eine option, in that order.
    std::string oneKey(int index) const {
        if (index == 1) return "1";
        if (index >= 2) return "1e";
        if (ordinal()) return "1rs";
        if (options_ & kEins) return "1s";
        if (options_ & kEine) return "1e";
        return "1";
    }

    // The keys of one group, its name included.
    std::string groupKeys(const Group& g, bool onlyGroup) {
        bool singular = false;
        std::string keys = groupNumber(g, onlyGroup, singular);
        // An all-zero lowest group of an ordinal still yields "-s", so "1000." ends "-_-ster". An
        // all-zero higher group says nothing, name included.
        if (g.index == 0) return keys.empty() && ordinal() ? "-s" : keys;
        if (keys.empty()) return keys;
        // With kNoEin a leftmost lone 1 loses its key before tausend, or before any group name for
        // an ordinal: "1000" gives "1000".
        const bool dropOne = g.leftmost && g.h == 0 && g.t == 0 && g.u == 1 && (options_ & kNoEin) &&
                             (g.index == 1 || ordinal());
        if (dropOne) keys.clear();
        if (g.index == 1) return keys + thousand_ + "-_";
        // Each stem serves two indexes: 2 is M+io(n), 3 is M+ia(n), 4 is B+io(n). So 66 digits,
        // top index 21, reach the last stem. `singular` picks the short ending: one million is
        // "Mio", two are "Mion".
        const std::string stem = kStems[static_cast<std::size_t>(g.index / 2 - 1)];
        const char* ending = g.index % 2 == 0 ? (singular ? "io" : "ion") : (singular ? "ia" : "ian");
        return keys + stem + ending + "-_";
    }

    std::string groupNumber(const Group& g, bool onlyGroup, bool& singular) const {
        std::string keys;
        // Zero is spoken as "0-_" only when it is the sole group.
        if (g.h == 0 && g.t == 0 && g.u == 0) return onlyGroup ? "0-_" : "";
        if (g.h != 0) {
            if (g.h == 1 && !g.leftmost && !(options_ & kNoEin)) keys += "1-_";  // tausend-ein-hundert
            keys += std::string(1, static_cast<char>('0' + g.h)) + "00-_";
        }
        // kUnd puts "und-_" after the hundreds, or in front of a lowest group that has higher
        // groups to its left.
        if ((options_ & kUnd) && (g.t || g.u) && (g.h || (g.index == 0 && !g.leftmost))) keys += "und-_";
        const bool lowestOrdinal = g.index == 0 && ordinal();
        if (g.t == 0 && g.u == 1) {
            singular = g.h == 0;  // "hundertein Millionen" stays plural
            return keys + oneKey(g.index) + "-_";
        }
        if (g.t == 1) {
            keys += "1" + std::string(1, static_cast<char>('0' + g.u));
        } else {
            // Units come before tens: 24 gives "4", "u-_", "20". The ordinal stems "3i" and "8T"
            // are used only when the lowest group ends in a bare unit.
            if (g.u != 0) keys += unitKey(g.u, lowestOrdinal && g.t == 0);
            if (g.t >= 2) {
                if (g.u != 0) keys += "u-_";
                keys += std::string(1, static_cast<char>('0' + g.t)) + "0";
            }
        }
        // Ordinals of tens, hundreds and higher take "-s": "20" becomes "20-_-s", and "100-_"
        // becomes "100-_-s".
        if (lowestOrdinal && (g.t >= 2 || (g.t == 0 && g.u == 0))) return keys + (keys.back() == '_' ? "-s" : "-_-s");
        if (keys.empty() || keys.back() != '_') keys += "-_";
        return keys;
    }

    std::uint16_t options_;
    const char* thousand_ = kPlainThousand;
};

const char* ordinalEnding(std::uint16_t options) {
    if (options & kOrdinalTer) return "ter";
    if (options & kOrdinalTes) return "tes";
    if (options & kOrdinalTen) return "ten";
    if (options & kOrdinalTens) return "tens";
    return "te";
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void finishOrdinal(std::string& keys, std::uint16_t options) {
    // A plural group name loses its "n" before the ordinal ending: "2-_Mion-_-s" becomes
    // "2-_Mio-_-s".
    if (endsWith(keys, "ion-_-s") || endsWith(keys, "ian-_-s")) keys.erase(keys.size() - 5, 1);  // Millionste
    // Keys ending in "-s" take the ending directly; others get "-" first, so "3i-_" becomes
    // "3i-_-ter".
    if (!endsWith(keys, "-s")) keys += '-';
    keys += ordinalEnding(options);
    if (options & kOpen) keys += '-';
}

void finishCardinal(std::string& keys) {
    while (endsWith(keys, "-_")) keys.resize(keys.size() - 2);
    if (endsWith(keys, "100")) return;
    const auto last = keys.rfind('_');
    if (last != std::string::npos && last > 0 && keys[last - 1] == '-') keys[last - 1] = '>';
}

}  // namespace

NumberKeys numberKeys(std::string_view text, std::size_t from, std::uint16_t options) {
    const Digits d = extractDigits(text, from);
    NumberKeys result;
    result.end = d.end;
    // No digit: keys stay empty and end falls back to `from`, before any blanks.
    if (d.digits.empty()) {
        result.end = from;
        result.options = options;
        return result;
    }
    // A following comma turns a final 1 into "eins" ("1,5" gives "1s"), unless the compound rule
    // below clears it.
    if (d.comma) options |= kEins;
    // A dot just before the end makes an ordinal unless an ordinal ending was already given, as in
    // "3.-5.".
    if (!(options & kOrdinal) && d.end > from && text[d.end - 1] == '.') options |= kOrdinalTer;
    const bool ordinal = options & kOrdinal;
    const bool followedByWord = d.end < text.size() && (text[d.end] == '-' || text::isWesternLetter(text[d.end]));
    // Ordinals and numbers joined to a word are compounds, which never keep eins or eine: "1-mal"
    // gives "1".
    if (ordinal || followedByWord) options |= kCompound;
    if (options & kCompound) options &= static_cast<std::uint16_t>(~(kEins | kEine));

    std::string keys = NumberBuilder(options).build(toGroups(d.digits));
    // Without kKeepCapitals a compound is lowercased: "2000000-fach" gives "2>_mion".
    if ((options & kCompound) && !(options & kKeepCapitals)) keys = text::westLower(keys);
    if (ordinal) finishOrdinal(keys, options);
    else if (!(options & kOpen)) finishCardinal(keys);
    result.keys = std::move(keys);
    result.options = options;
    return result;
}

}  // namespace nerq::speech::reading
