#include "lang/transcription/phonetic_codes.h"

#include <array>
#include <cstdint>

#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"

namespace nerq::transcription {
namespace {

using text::cyr;

struct LetterCode {
    char letter;
    Code code;
};

// The letter table: small letters, the capitals of the course notation, three Latin letters.
constexpr LetterCode kLetters[] = {
    {cyr(U'а'), 0x41}, {cyr(U'б'), 'b'},  {cyr(U'в'), 'v'},  {cyr(U'г'), 'g'},
    {cyr(U'д'), 'd'},  {cyr(U'е'), 0x65}, {cyr(U'ё'), 0xF6}, {cyr(U'ж'), '7'},
    {cyr(U'з'), 'z'},  {cyr(U'и'), 0x69}, {cyr(U'й'), 'j'},  {cyr(U'к'), 'k'},
    {cyr(U'л'), 'l'},  {cyr(U'м'), 'm'},  {cyr(U'н'), 'n'},  {cyr(U'о'), 0x4F},
    {cyr(U'п'), 'p'},  {cyr(U'р'), 'r'},  {cyr(U'с'), 's'},  {cyr(U'т'), 't'},
    {cyr(U'у'), 0x55}, {cyr(U'ф'), 'f'},  {cyr(U'х'), 'x'},  {cyr(U'ц'), 0xDC},
    {cyr(U'ч'), 0xE4}, {cyr(U'ш'), 'S'},  {cyr(U'щ'), 0xE3}, {cyr(U'ъ'), 0xAE},
    {cyr(U'ы'), 0x49}, {cyr(U'ь'), 0xA9}, {cyr(U'э'), 0x45}, {cyr(U'ю'), 0xFE},
    {cyr(U'я'), 0x24}, {cyr(U'Ш'), 0xD8}, {cyr(U'Ж'), 0xC6}, {cyr(U'Ч'), 0xE9},
    {cyr(U'Ъ'), 0xDA}, {cyr(U'Ы'), 0xDB}, {cyr(U'Ь'), 0xB5}, {'h', 0xCF},
    {'J', 'J'},        {'C', 'C'},        {'\x85', 0x85},
    // Ё is written for ё at the start of a sentence.
    {cyr(U'Ё'), 0xF6},
};

enum Class : std::uint8_t {
    kVowel = 1 << 0,
    kSoft = 1 << 1,
    kHard = 1 << 2,
    kVoiceless = 1 << 3,
    kVoicedObstruent = 1 << 4,
    kVoiced = 1 << 5,
    kPalatalizable = 1 << 6,
    kSign = 1 << 7,
};

using Table = std::array<std::uint8_t, 256>;

constexpr void mark(Table& t, std::initializer_list<Code> codes, std::uint8_t flag) {
    for (Code c : codes) t[c] |= flag;
}

constexpr Table makeClasses() {
    Table t{};
    mark(t, {0x24, 0x26, 0x39, 0x41, 0x45, 0x49, 0x4F, 0x55, 0x65, 0x69, 0xBB, 0xBC, 0xBD, 0xDB,
             0xED, 0xF6, 0xFE},
         kVowel | kVoiced);
    mark(t, {0x24, 0x65, 0x69, 0xA9, 0xF6, 0xFE}, kSoft);
    mark(t, {0x41, 0x45, 0x49, 0x4F, 0x55, 0xAE, 0xEC, 0xED}, kHard);
    mark(t, {'S', 'f', 'k', 'p', 's', 't', 'x', 0xDC, 0xE3, 0xE4}, kVoiceless);
    mark(t, {'7', 'b', 'd', 'g', 'v', 'z'}, kVoicedObstruent);
    mark(t, {'7', 'J', 'b', 'd', 'g', 'j', 'l', 'm', 'n', 'r', 'v', 'z', 0xC6, 0xCF, 0xD8, 0xE9},
         kVoiced);
    mark(t, {'7', 'J', 'S', 'b', 'd', 'f', 'g', 'j', 'k', 'l', 'm', 'n', 'p', 'r', 's', 't', 'v',
             'x', 'z', 0xC6, 0xCF, 0xD8, 0xDC, 0xE3, 0xE4, 0xE9},
         kPalatalizable);
    mark(t, {0xA9, 0xAE, 0xB5, 0xDA}, kSign);
    return t;
}

constexpr Table kClasses = makeClasses();

bool in(Code c, std::uint8_t flag) { return (kClasses[c] & flag) != 0; }

struct Pair {
    Code voicedCode;
    Code voicelessCode;
};

// ь and ъ are their own partners; щ voices to the long Ж, ц to дз.
constexpr Pair kPairs[] = {
    {'b', 'p'}, {'v', 'f'}, {'g', 'k'},   {'d', 't'},   {'7', 'S'},   {'z', 's'},
    {0xF1, 0xE4}, {0xCF, 'x'}, {0xC6, 0xE3}, {0xDE, 0xDC},
};

}  // namespace

Code letterCode(char letter) {
    for (const LetterCode& entry : kLetters)
        if (entry.letter == letter) return entry.code;
    return code::kUnknown;
}

bool isVowelCode(Code c) { return in(c, kVowel); }
bool isSoftSeries(Code c) { return in(c, kSoft); }
bool isHardSeries(Code c) { return in(c, kHard); }
bool isVoicelessObstruent(Code c) { return in(c, kVoiceless); }
bool isVoicedObstruent(Code c) { return in(c, kVoicedObstruent); }
bool isVoicedSound(Code c) { return in(c, kVoiced); }
bool isPalatalizable(Code c) { return in(c, kPalatalizable); }
bool isSignCode(Code c) { return in(c, kSign); }

bool isVoicingTrigger(Code c) {
    return c == code::kZh || c == code::kB || c == code::kD || c == code::kG || c == code::kZ;
}

Code voiced(Code c) {
    for (const Pair& p : kPairs)
        if (p.voicelessCode == c) return p.voicedCode;
    return c;
}

Code voiceless(Code c) {
    for (const Pair& p : kPairs)
        if (p.voicedCode == c) return p.voicelessCode;
    return c;
}

Code hardPartner(Code c) {
    switch (c) {
        case code::kYa: return code::kA;
        case code::kJe: return code::kE;
        case code::kYo: return code::kO;
        case code::kYu: return code::kU;
        default: return c;
    }
}

std::string cp1251(std::string_view utf8) { return text::fromUtf8(utf8, text::CodePage::Cyrillic1251); }

}  // namespace nerq::transcription
