#include "lang/dictionary/conjugation_class.h"

#include <array>

#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

std::string plain(std::string_view stem) {
    std::string s(stem);
    text::stripMarks(s);
    return s;
}

// A written mark, or a ё (always stressed).
bool hasStress(std::string_view s) {
    return text::findMainStress(s) != 0 || s.find(text::kDotWord) != std::string_view::npos;
}

// Infinitive endings whose stress is not on the last vowel, or that must be matched before a
// shorter ending that is; the number counts the stressed vowel from the end (1 = the last).
struct StressRow {
    std::string_view ending;  // UTF-8
    int vowelFromEnd;
};

constexpr std::array<StressRow, 19> kStressRows{{
    {"ировать", 3},   // информи́ровать
    {"изовать", 1},   // организова́ть
    {"ствовать", 3},  // чу́вствовать, де́йствовать
    {"ничать", 3},    // безде́льничать
    {"ывать", 3},     // расска́зывать
    {"ивать", 3},     // спра́шивать
    {"овать", 1},     // рисова́ть
    {"евать", 1},     // воева́ть
    {"авать", 1},     // дава́ть
    {"инуть", 2},     // ки́нуть
    {"онуть", 2},     // тро́нуть
    {"унуть", 2},     // ду́нуть
    {"януть", 1},     // тяну́ть
    {"ереть", 1},     // умере́ть
    {"чать", 1},      // молча́ть
    {"ять", 1},       // поня́ть
    {"ить", 1},       // говори́ть
    {"еть", 1},       // смотре́ть
    {"ти", 1},        // нести́
}};

int stressedVowelFromEnd(const std::string& plainStem) {
    for (const StressRow& row : kStressRows)
        if (plainStem.ends_with(ru(row.ending))) return row.vowelFromEnd;
    return 1;
}

// The byte position (0-based) of the n-th vowel counted from the end, or npos.
std::size_t vowelFromEnd(const std::string& s, int n) {
    std::size_t last = std::string::npos;
    for (std::size_t i = s.size(); i-- > 0;) {
        if (!text::isVowel(s[i])) continue;
        last = i;
        if (--n == 0) return i;
    }
    return last;  // fewer vowels than asked: the first one
}

std::size_t firstVowel(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (text::isVowel(s[i])) return i;
    return std::string::npos;
}

}  // namespace

std::optional<int> storedConjugationClass(std::string_view value) {
    if (value.empty()) return std::nullopt;
    int number = 0;
    std::size_t digits = 0;
    for (; digits < value.size() && digits < 3 && value[digits] >= '0' && value[digits] <= '9'; ++digits)
        number = number * 10 + (value[digits] - '0');
    const bool wholeNumber = digits > 0 && digits == value.size();
    return wholeNumber && number >= 10 && number <= 99 ? number : kUnknownConjugationClass;
}

int derivedConjugationClass(std::string_view stem) {
    const std::string s = plain(stem);
    if (s.ends_with(ru("и"))) return 80;
    if (s.ends_with(ru("чь"))) return 90;
    if (!s.ends_with(ru("ть")) || s.size() < 3) return kUnknownConjugationClass;
    const std::string before = s.substr(0, s.size() - 2);
    const char v = before.back();
    const std::string head = before.substr(0, before.size() - 1);
    if (v == ru("а")[0]) return head.ends_with(ru("ов")) || head.ends_with(ru("ев")) ? 30 : 10;
    if (v == ru("е")[0]) return 20;
    if (v == ru("з")[0] || v == ru("с")[0]) return 80;
    if (v == ru("и")[0]) return 50;
    if (v == ru("о")[0]) return 60;
    if (v == ru("у")[0]) return head.ends_with(ru("н")) ? 40 : 10;
    if (v == ru("ы")[0]) return 70;
    if (v == ru("я")[0]) return 10;
    return kUnknownConjugationClass;
}

std::string stressedStem(std::string stem, int conjugationClass, bool prefixVy) {
    if (hasStress(stem)) return stem;
    const std::string& s = stem;
    std::size_t pos = firstVowel(s);
    if (pos == std::string::npos) return stem;
    const bool vyStressed = prefixVy && conjugationClass % 10 == 0 && conjugationClass >= 40 &&
                            conjugationClass <= 90 && s.starts_with(ru("вы"));
    if (!vyStressed) pos = vowelFromEnd(s, stressedVowelFromEnd(s));
    text::insertStressAt(stem, pos + 1);
    return stem;
}

}  // namespace nerq::dictionary
