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
    {cyr(U'а'), code::kA}, {cyr(U'б'), code::kB},  {cyr(U'в'), code::kV},  {cyr(U'г'), code::kG},
    {cyr(U'д'), code::kD},  {cyr(U'е'), code::kJe}, {cyr(U'ё'), code::kYo}, {cyr(U'ж'), code::kZh},
    {cyr(U'з'), code::kZ},  {cyr(U'и'), code::kI}, {cyr(U'й'), code::kJ},  {cyr(U'к'), code::kK},
    {cyr(U'л'), code::kL},  {cyr(U'м'), code::kM},  {cyr(U'н'), code::kN},  {cyr(U'о'), code::kO},
    {cyr(U'п'), code::kP},  {cyr(U'р'), code::kR},  {cyr(U'с'), code::kS},  {cyr(U'т'), code::kT},
    {cyr(U'у'), code::kU}, {cyr(U'ф'), code::kF},  {cyr(U'х'), code::kX},  {cyr(U'ц'), code::kTs},
    {cyr(U'ч'), code::kCh}, {cyr(U'ш'), code::kSh},  {cyr(U'щ'), code::kShch}, {cyr(U'ъ'), code::kHardSign},
    {cyr(U'ы'), code::kY}, {cyr(U'ь'), code::kSoftSign}, {cyr(U'э'), code::kE}, {cyr(U'ю'), code::kYu},
    {cyr(U'я'), code::kYa}, {cyr(U'Ш'), code::kShLong}, {cyr(U'Ж'), code::kZhLong}, {cyr(U'Ч'), code::kTch},
    {cyr(U'Ъ'), code::kHardSep}, {cyr(U'Ы'), code::kYHard}, {cyr(U'Ь'), code::kOptSoft}, {'h', code::kVoicedVelar},
    {'J', code::kGlide},        {'C', code::kAffricateC},        {'\x85', code::kEllipsis},
    // Ё is written for ё at the start of a sentence.
    {cyr(U'Ё'), code::kYo},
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
    mark(t, {code::kYa, code::kOpenA, code::kSchwa, code::kA, code::kE, code::kY, code::kO, code::kU, code::kJe, code::kI, code::kReducedIotated, code::kReducedHard, code::kStressedY, code::kYHard, code::kYBack, code::kYo, code::kYu},
         kVowel | kVoiced);
    mark(t, {code::kYa, code::kJe, code::kI, code::kSoftSign, code::kYo, code::kYu}, kSoft);
    mark(t, {code::kA, code::kE, code::kY, code::kO, code::kU, code::kHardSign, code::kYBackStressed, code::kYBack}, kHard);
    mark(t, {code::kSh, code::kF, code::kK, code::kP, code::kS, code::kT, code::kX, code::kTs, code::kShch, code::kCh}, kVoiceless);
    mark(t, {code::kZh, code::kB, code::kD, code::kG, code::kV, code::kZ}, kVoicedObstruent);
    mark(t, {code::kZh, code::kGlide, code::kB, code::kD, code::kG, code::kJ, code::kL, code::kM, code::kN, code::kR, code::kV, code::kZ, code::kZhLong, code::kVoicedVelar, code::kShLong, code::kTch},
         kVoiced);
    mark(t, {code::kZh, code::kGlide, code::kSh, code::kB, code::kD, code::kF, code::kG, code::kJ, code::kK, code::kL, code::kM, code::kN, code::kP, code::kR, code::kS, code::kT, code::kV, code::kX, code::kZ, code::kZhLong, code::kVoicedVelar, code::kShLong, code::kTs, code::kShch, code::kCh, code::kTch},
         kPalatalizable);
    mark(t, {code::kSoftSign, code::kHardSign, code::kOptSoft, code::kHardSep}, kSign);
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
    {code::kB, code::kP}, {code::kV, code::kF}, {code::kG, code::kK},   {code::kD, code::kT},   {code::kZh, code::kSh},   {code::kZ, code::kS},
    {code::kDzh, code::kCh}, {code::kVoicedVelar, code::kX}, {code::kZhLong, code::kShch}, {code::kDz, code::kTs},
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
