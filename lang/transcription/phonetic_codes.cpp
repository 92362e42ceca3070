/*
 * Builds, at compile time, the lookup tables behind the inline queries of the header. Each code
 * gets its class flags, each input byte its first code, and each code its voiced and voiceless
 * partner. makeCodeTables fills one CodeTables value, and kCodeTables holds it as a constant, so
 * no query depends on run-time setup. hardPartner and cp1251 are plain functions beside them.
 */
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

using Table = std::array<std::uint8_t, 256>;

// ORs the flag in, so one code can carry several classes; kZh ends up voiced obstruent, voiced and
// palatalizable.
constexpr void mark(Table& t, std::initializer_list<Code> codes, std::uint8_t flag) {
    for (Code c : codes) t[c] |= flag;
}

struct Pair {
    Code voicedCode;
    Code voicelessCode;
};

// ь and ъ are their own partners; щ voices to the long Ж, ц to дз.
constexpr Pair kPairs[] = {
    {kB, kP}, {kV, kF},    {kG, kK},           {kD, kT},         {kZh, kSh},
    {kZ, kS}, {kDzh, kCh}, {kVoicedVelar, kX}, {kZhLong, kShch}, {kDz, kTs},
};

constexpr detail::CodeTables makeCodeTables() {
    using namespace detail;
    CodeTables tables;
    Table& t = tables.classes;
    // Vowels are marked voiced too, as isVoicedSound expects.
    mark(t,
         {kYa, kOpenA, kSchwa, kA, kE, kY, kO, kU, kJe, kI, kReducedIotated, kReducedHard, kStressedY, kYHard, kYBack,
          kYo, kYu},
         kVowelClass | kVoicedClass);
    mark(t, {kYa, kJe, kI, kSoftSign, kYo, kYu}, kSoftClass);
    mark(t, {kA, kE, kY, kO, kU, kHardSign, kYBackStressed, kYBack}, kHardClass);
    mark(t, {kSh, kF, kK, kP, kS, kT, kX, kTs, kShch, kCh}, kVoicelessClass);
    mark(t, {kZh, kB, kD, kG, kV, kZ}, kVoicedObstruentClass);
    mark(t, {kZh, kGlide, kB, kD, kG, kJ, kL, kM, kN, kR, kV, kZ, kZhLong, kVoicedVelar, kShLong, kTch}, kVoicedClass);
    mark(t, {kZh, kGlide, kSh, kB, kD, kF, kG,      kJ,           kK,      kL,  kM,    kN,  kP,
             kR,  kS,     kT,  kV, kX, kZ, kZhLong, kVoicedVelar, kShLong, kTs, kShch, kCh, kTch},
         kPalatalizableClass);
    mark(t, {kSoftSign, kHardSign, kOptSoft, kHardSep}, kSignClass);
    // Bytes outside the letter table read as kUnknown.
    tables.letters.fill(kUnknown);
    // Walking from the end lets an earlier entry overwrite a later one for the same byte.
    for (std::size_t k = std::size(kLetters); k-- > 0;) tables.letters[static_cast<unsigned char>(kLetters[k].letter)] = kLetters[k].code;
    // Identity first, so a code with no pair comes back as itself.
    for (std::size_t c = 0; c < 256; ++c) tables.voiced[c] = tables.voiceless[c] = Code(c);
    // The first pair that names a code gives its partner.
    for (std::size_t k = std::size(kPairs); k-- > 0;) {
        // {kB, kP} gives voiced[kP] = kB and voiceless[kB] = kP; kShch voices to kZhLong.
        tables.voiced[kPairs[k].voicelessCode] = kPairs[k].voicedCode;
        tables.voiceless[kPairs[k].voicedCode] = kPairs[k].voicelessCode;
    }
    return tables;
}

}  // namespace

namespace detail {
// Constant-initialized, so the inline queries may run before any dynamic initialization.
constexpr CodeTables kCodeTables = makeCodeTables();
}  // namespace detail

// Only я, е, ё and ю change, to а, э, о and у; и and every other code come back unchanged.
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
