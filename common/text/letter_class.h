#pragma once
// Letter classes of CP1251 text that the morphology and transcription code tests byte by byte.
#include <array>
#include <cstdint>

namespace nerq::text {

namespace cp1251 {
constexpr unsigned char kYoCapital = 0xA8;  // Ё
constexpr unsigned char kYoSmall = 0xB8;    // ё
constexpr unsigned char kFirstCapital = 0xC0;  // А
constexpr unsigned char kFirstSmall = 0xE0;    // а
}  // namespace cp1251

// The classes of every byte: the transcription asks at nearly every letter, so the tests by
// class stay inline.
namespace detail {
enum LetterFlag : std::uint16_t {
    kVowel = 1 << 0,
    kSignLetter = 1 << 1,  // Ъ Ь ъ ь
    kVelar = 1 << 2,
    kSonorant = 1 << 3,
    kObstruent = 1 << 4,
    kIotated = 1 << 5,
    kPlainOrI = 1 << 6,
    kHard = 1 << 7,
    kHushing = 1 << 8,
};
using LetterClasses = std::array<std::uint16_t, 256>;
extern const LetterClasses kLetterClasses;
inline bool has(char c, std::uint16_t flag) { return (kLetterClasses[static_cast<unsigned char>(c)] & flag) != 0; }
}  // namespace detail

bool isCyrLetter(char c);         // А..я, Ё, ё
bool isCyrCapital(char c);        // А..Я, Ё
bool isCapital(char c);           // A..Z, А..Я, Ё
// ЁёАЕИОУЫЭЮЯаеиоуыэюя
inline bool isVowel(char c) { return detail::has(c, detail::kVowel); }
bool isConsonant(char c);         // Cyrillic letter that is no vowel, Ъ Ь ъ ь included
bool isConsonantProper(char c);   // consonant other than Ъ Ь ъ ь
// г к х (small only)
inline bool isVelar(char c) { return detail::has(c, detail::kVelar); }
// м н л р й, both cases
inline bool isSonorant(char c) { return detail::has(c, detail::kSonorant); }
// п т к б д г в ф с з ш ж щ х ч ц, both cases
inline bool isObstruent(char c) { return detail::has(c, detail::kObstruent); }
// Ё ё Е И Ю Я е и ю я
inline bool isIotatedVowel(char c) { return detail::has(c, detail::kIotated); }
// А И О У Ы Э а и о у ы э
inline bool isPlainVowelOrI(char c) { return detail::has(c, detail::kPlainOrI); }
// А О У Ы Э а о у ы э
inline bool isHardVowel(char c) { return detail::has(c, detail::kHard); }
// Ж Ц Ч Ш Щ ж ц ч ш щ
inline bool isHushingOrTs(char c) { return detail::has(c, detail::kHushing); }
// Letters of German text in CP1252: ASCII letters, 0xC0..0xFF, Š š Œ œ Ž ž Ÿ.
bool isWesternLetter(char c);

// The soft partner of a hard-series vowel (а→я, э→е, ы→и, о→ё, у→ю and capitals); other bytes
// are returned unchanged.
char softPartner(char c);

}  // namespace nerq::text
