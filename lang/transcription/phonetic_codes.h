#pragma once
// The phonetic codes: one byte per sound, in the code of the viewer's phonetic font. The letter
// table gives the first code of each input letter; the sound rules rewrite codes by the classes
// and voicing pairs below.
#include <string>
#include <string_view>

namespace nerq::transcription {

using Code = unsigned char;

namespace code {
// Vowels as the letter table gives them.
inline constexpr Code kA = 0x41;      // а
inline constexpr Code kYa = 0x24;     // я
inline constexpr Code kE = 0x45;      // э, and е after a consonant
inline constexpr Code kJe = 0x65;     // е (iotated)
inline constexpr Code kI = 0x69;      // и
inline constexpr Code kY = 0x49;      // ы
inline constexpr Code kO = 0x4F;      // о
inline constexpr Code kYo = 0xF6;     // ё
inline constexpr Code kU = 0x55;      // у
inline constexpr Code kYu = 0xFE;     // ю
// Consonants.
inline constexpr Code kB = 'b';
inline constexpr Code kV = 'v';
inline constexpr Code kG = 'g';
inline constexpr Code kD = 'd';
inline constexpr Code kZh = '7';
inline constexpr Code kZ = 'z';
inline constexpr Code kJ = 'j';       // й
inline constexpr Code kK = 'k';
inline constexpr Code kL = 'l';
inline constexpr Code kM = 'm';
inline constexpr Code kN = 'n';
inline constexpr Code kP = 'p';
inline constexpr Code kR = 'r';
inline constexpr Code kS = 's';
inline constexpr Code kT = 't';
inline constexpr Code kF = 'f';
inline constexpr Code kX = 'x';
inline constexpr Code kTs = 0xDC;     // ц
inline constexpr Code kCh = 0xE4;     // ч
inline constexpr Code kSh = 'S';      // ш
inline constexpr Code kShch = 0xE3;   // щ
inline constexpr Code kHardSign = 0xAE;  // ъ
inline constexpr Code kSoftSign = 0xA9;  // ь
// Notation of the course data.
inline constexpr Code kShLong = 0xD8;    // Ш
inline constexpr Code kZhLong = 0xC6;    // Ж: long soft ж, softness optional
inline constexpr Code kTch = 0xE9;       // Ч: т+ч as one long ч
inline constexpr Code kHardSep = 0xDA;   // Ъ
inline constexpr Code kYHard = 0xDB;     // Ы
inline constexpr Code kOptSoft = 0xB5;   // Ь: optional softness of the consonant before
inline constexpr Code kVoicedVelar = 0xCF;  // h
inline constexpr Code kGlide = 'J';
inline constexpr Code kAffricateC = 'C';
inline constexpr Code kEllipsis = 0x85;
inline constexpr Code kUnknown = '#';
inline constexpr Code kSection = 0xA7;   // §, silent
inline constexpr Code kPercent = '%';    // silent
// Codes made by the rules and the writer.
inline constexpr Code kTsMerged = 0xFB;  // тьс/дьс as one affricate
inline constexpr Code kDz = 0xDE;        // voiced ц
inline constexpr Code kDzh = 0xF1;       // voiced ч
inline constexpr Code kSchwa = '9';
inline constexpr Code kOpenA = '&';
inline constexpr Code kYBack = 0xED;     // ы of an и after a hard consonant
inline constexpr Code kYBackStressed = 0xEC;
inline constexpr Code kFrontI = 0xD4;
inline constexpr Code kHardL = 0xFC;
}  // namespace code

// Initial code of an input letter; 0x23 for a letter outside the table.
Code letterCode(char letter);

bool isVowelCode(Code c);
bool isSoftSeries(Code c);  // soft-series vowels and ь
bool isHardSeries(Code c);  // hard-series vowels and ъ
bool isVoicelessObstruent(Code c);
bool isVoicedObstruent(Code c);
bool isVoicedSound(Code c);  // voiced consonants and every vowel
bool isPalatalizable(Code c);
// ж б д г з: the sounds that voice the sound before them and stop final devoicing.
bool isVoicingTrigger(Code c);
// The ь ъ Ь Ъ signs: no sound of their own.
bool isSignCode(Code c);

// The voicing pairs; codes without a partner come back unchanged.
Code voiced(Code c);
Code voiceless(Code c);

// The hard partner a soft-series vowel takes after a consonant (и keeps its code).
Code hardPartner(Code c);

// CP1251 bytes of a word written in UTF-8 in the sources.
std::string cp1251(std::string_view utf8);

}  // namespace nerq::transcription
