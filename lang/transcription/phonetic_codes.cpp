#include "lang/transcription/phonetic_codes.h"

#include <array>
#include <cstdint>

#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"

namespace nerq::transcription {
namespace {

using text::cyr;
using namespace code;

struct LetterCode {
    char letter;
    Code code;
};

// The letter table: small letters, the capitals of the course notation, three Latin letters,
// and Ё, which is written for ё at the start of a sentence.
constexpr LetterCode kLetters[] = {
    {cyr(U'а'), kA},   {cyr(U'б'), kB},       {cyr(U'в'), kV},        {cyr(U'г'), kG},       {cyr(U'д'), kD},
    {cyr(U'е'), kJe},  {cyr(U'ё'), kYo},      {cyr(U'ж'), kZh},       {cyr(U'з'), kZ},       {cyr(U'и'), kI},
    {cyr(U'й'), kJ},   {cyr(U'к'), kK},       {cyr(U'л'), kL},        {cyr(U'м'), kM},       {cyr(U'н'), kN},
    {cyr(U'о'), kO},   {cyr(U'п'), kP},       {cyr(U'р'), kR},        {cyr(U'с'), kS},       {cyr(U'т'), kT},
    {cyr(U'у'), kU},   {cyr(U'ф'), kF},       {cyr(U'х'), kX},        {cyr(U'ц'), kTs},      {cyr(U'ч'), kCh},
    {cyr(U'ш'), kSh},  {cyr(U'щ'), kShch},    {cyr(U'ъ'), kHardSign}, {cyr(U'ы'), kY},       {cyr(U'ь'), kSoftSign},
    {cyr(U'э'), kE},   {cyr(U'ю'), kYu},      {cyr(U'я'), kYa},       {cyr(U'Ш'), kShLong},  {cyr(U'Ж'), kZhLong},
    {cyr(U'Ч'), kTch}, {cyr(U'Ъ'), kHardSep}, {cyr(U'Ы'), kYHard},    {cyr(U'Ь'), kOptSoft}, {'h', kVoicedVelar},
    {'J', kGlide},     {'C', kAffricateC},    {'\x85', kEllipsis},    {cyr(U'Ё'), kYo},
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
    mark(t,
         {kYa, kOpenA, kSchwa, kA, kE, kY, kO, kU, kJe, kI, kReducedIotated, kReducedHard, kStressedY, kYHard, kYBack,
          kYo, kYu},
         kVowel | kVoiced);
    mark(t, {kYa, kJe, kI, kSoftSign, kYo, kYu}, kSoft);
    mark(t, {kA, kE, kY, kO, kU, kHardSign, kYBackStressed, kYBack}, kHard);
    mark(t, {kSh, kF, kK, kP, kS, kT, kX, kTs, kShch, kCh}, kVoiceless);
    mark(t, {kZh, kB, kD, kG, kV, kZ}, kVoicedObstruent);
    mark(t, {kZh, kGlide, kB, kD, kG, kJ, kL, kM, kN, kR, kV, kZ, kZhLong, kVoicedVelar, kShLong, kTch}, kVoiced);
    mark(t, {kZh, kGlide, kSh, kB, kD, kF, kG,      kJ,           kK,      kL,  kM,    kN,  kP,
             kR,  kS,     kT,  kV, kX, kZ, kZhLong, kVoicedVelar, kShLong, kTs, kShch, kCh, kTch},
         kPalatalizable);
    mark(t, {kSoftSign, kHardSign, kOptSoft, kHardSep}, kSign);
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
    {kB, kP}, {kV, kF},    {kG, kK},           {kD, kT},         {kZh, kSh},
    {kZ, kS}, {kDzh, kCh}, {kVoicedVelar, kX}, {kZhLong, kShch}, {kDz, kTs},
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
