#pragma once
// Letter classes of CP1251 text that the morphology and transcription code tests byte by byte.
namespace nerq::text {

namespace cp1251 {
constexpr unsigned char kYoCapital = 0xA8;  // Ё
constexpr unsigned char kYoSmall = 0xB8;    // ё
constexpr unsigned char kFirstCapital = 0xC0;  // А
constexpr unsigned char kFirstSmall = 0xE0;    // а
}  // namespace cp1251

bool isCyrLetter(char c);         // А..я, Ё, ё
bool isCyrCapital(char c);        // А..Я, Ё
bool isCapital(char c);           // A..Z, А..Я, Ё
bool isVowel(char c);             // ЁёАЕИОУЫЭЮЯаеиоуыэюя
bool isConsonant(char c);         // Cyrillic letter that is no vowel, Ъ Ь ъ ь included
bool isConsonantProper(char c);   // consonant other than Ъ Ь ъ ь
bool isVelar(char c);             // г к х (small only)
bool isSonorant(char c);          // м н л р й, both cases
bool isObstruent(char c);         // п т к б д г в ф с з ш ж щ х ч ц, both cases
bool isIotatedVowel(char c);      // Ё ё Е И Ю Я е и ю я
bool isPlainVowelOrI(char c);     // А И О У Ы Э а и о у ы э
bool isHardVowel(char c);         // А О У Ы Э а о у ы э
bool isHushingOrTs(char c);       // Ж Ц Ч Ш Щ ж ц ч ш щ
// Letters of German text in CP1252: ASCII letters, 0xC0..0xFF, Š š Œ œ Ž ž Ÿ.
bool isWesternLetter(char c);

// The soft partner of a hard-series vowel (а→я, э→е, ы→и, о→ё, у→ю and capitals); other bytes
// are returned unchanged.
char softPartner(char c);

}  // namespace nerq::text
