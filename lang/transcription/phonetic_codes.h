#pragma once
// The phonetic codes: one byte per sound, in the code of the viewer's phonetic font. The letter
// table gives the first code of each input letter; the sound rules rewrite codes by the classes
// and voicing pairs below.
#include <array>
#include <cstddef>
#include <cstdint>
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
// я, or а after a soft consonant, in an ending after the stress (ку́хнями, ви́дятся): written
// like kFrontI in the phonetic font and the school transcription, as ə in Unicode IPA.
inline constexpr Code kEndingSchwa = 0xD6;
inline constexpr Code kHardL = 0xFC;
// Vowel codes the writer gives reduced and stressed sounds; 0xBB doubles as a sign below.
inline constexpr Code kReducedIotated = 0xBB;  // я, е before the stress
inline constexpr Code kReducedHard = 0xBC;     // э and ы before the stress
inline constexpr Code kStressedY = 0xBD;       // ы under the stress
// Sounds of the code string that only the renderers read.
inline constexpr Code kReducedI = 'I';     // ɪ; the same byte as ы's letter code
inline constexpr Code kUnstressedJ = '1';  // й outside a stressed syllable
inline constexpr Code kReducedYo = '?';    // unstressed ё
inline constexpr Code kMarkedL = 'L';
inline constexpr Code kMarkedS = 0x9A;
inline constexpr Code kVBeforeOv = 0xD5;  // в that absorbs the о of ов
inline constexpr Code kVoicelessM = 0xC8;
inline constexpr Code kVoicelessL = 0xCB;
inline constexpr Code kVoicelessN = 0xCC;
inline constexpr Code kVoicelessR = 0xCD;
inline constexpr Code kVoicelessHardL = 0xCE;
// Signs of the code string.
inline constexpr Code kStress = '\'';
inline constexpr Code kSecondaryStress = '`';
inline constexpr Code kSecondReadingStress = 0x91;  // main stress of the second reading
inline constexpr Code kSoftMark = 0xFF;
inline constexpr Code kOptionalOpen = 0xAB;  // brackets around a sign that may be left out
inline constexpr Code kOptionalClose = 0xBB;
inline constexpr Code kFrontingBeforeO = 0x99;  // fronting sign before о-like vowels
inline constexpr Code kFronting = 0xFD;         // fronting sign before or after any other vowel
inline constexpr Code kRaisedAfterI = 0xC2;     // raised-vowel sign after ɪ
inline constexpr Code kRaisedAfterY = 0xD3;     // raised-vowel sign after ɨ
inline constexpr Code kSwallowedSign = 0xD2;    // after ɪ in stored code strings; not written
inline constexpr Code kSyllabic = 0xA4;         // the л or р after it is syllabic
inline constexpr Code kTie = 0x97;              // between the two parts of an affricate
inline constexpr Code kTieInC = 0xA3;           // inside the affricate C
inline constexpr Code kLateralRelease = 0xBE;   // т/д before л
inline constexpr Code kNasalRelease = 0xBF;     // т/д before н
inline constexpr Code kTightJunction = 0x86;    // two words spoken as one unit
inline constexpr Code kPhraseBoundary = 'H';
inline constexpr Code kHighlight = '@';  // followed by 1 (start) or 0 (end)
}  // namespace code

// A short code string written as the tests write it: printable ASCII as itself, every other
// byte as "<XY>" in hexadecimal, so that "j<FD>A" is j, the fronting sign and а.
class CodeText {
public:
    consteval CodeText(const char* notation) {
        for (std::size_t i = 0; notation[i] != 0; ++i) {
            if (size_ == bytes_.size()) throw "code text too long";
            if (notation[i] != '<') {
                bytes_[size_++] = notation[i];
                continue;
            }
            if (notation[i + 1] == 0 || notation[i + 2] == 0 || notation[i + 3] != '>') throw "<XY> expected";
            bytes_[size_++] = char(hexDigit(notation[i + 1]) * 16 + hexDigit(notation[i + 2]));
            i += 3;
        }
    }
    constexpr std::string_view view() const { return {bytes_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }

private:
    static consteval int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw "hexadecimal digit expected";
    }

    std::array<char, 8> bytes_{};
    std::size_t size_ = 0;
};

// The classes and voicing partners of every code, looked up by the code, and the code of every
// letter, looked up by the letter: the rules ask for them at every sound, so they stay inline.
namespace detail {
enum CodeClass : std::uint8_t {
    kVowelClass = 1 << 0,
    kSoftClass = 1 << 1,
    kHardClass = 1 << 2,
    kVoicelessClass = 1 << 3,
    kVoicedObstruentClass = 1 << 4,
    kVoicedClass = 1 << 5,
    kPalatalizableClass = 1 << 6,
    kSignClass = 1 << 7,
};
struct CodeTables {
    std::array<std::uint8_t, 256> classes{};
    std::array<Code, 256> voiced{};
    std::array<Code, 256> voiceless{};
    std::array<Code, 256> letters{};
};
extern const CodeTables kCodeTables;
inline bool in(Code c, std::uint8_t flag) { return (kCodeTables.classes[c] & flag) != 0; }
}  // namespace detail

// Initial code of an input letter; 0x23 for a letter outside the table.
inline Code letterCode(char letter) { return detail::kCodeTables.letters[static_cast<unsigned char>(letter)]; }

inline bool isVowelCode(Code c) { return detail::in(c, detail::kVowelClass); }
inline bool isSoftSeries(Code c) { return detail::in(c, detail::kSoftClass); }  // soft-series vowels and ь
inline bool isHardSeries(Code c) { return detail::in(c, detail::kHardClass); }  // hard-series vowels and ъ
inline bool isVoicelessObstruent(Code c) { return detail::in(c, detail::kVoicelessClass); }
inline bool isVoicedObstruent(Code c) { return detail::in(c, detail::kVoicedObstruentClass); }
// Voiced consonants and every vowel.
inline bool isVoicedSound(Code c) { return detail::in(c, detail::kVoicedClass); }
inline bool isPalatalizable(Code c) { return detail::in(c, detail::kPalatalizableClass); }
// ж б д г з: the sounds that voice the sound before them and stop final devoicing.
inline bool isVoicingTrigger(Code c) {
    return c == code::kZh || c == code::kB || c == code::kD || c == code::kG || c == code::kZ;
}
// The ь ъ Ь Ъ signs: no sound of their own.
inline bool isSignCode(Code c) { return detail::in(c, detail::kSignClass); }

// The voicing pairs; codes without a partner come back unchanged.
inline Code voiced(Code c) { return detail::kCodeTables.voiced[c]; }
inline Code voiceless(Code c) { return detail::kCodeTables.voiceless[c]; }

// The hard partner a soft-series vowel takes after a consonant (и keeps its code).
Code hardPartner(Code c);

// CP1251 bytes of a word written in UTF-8 in the sources.
std::string cp1251(std::string_view utf8);

}  // namespace nerq::transcription
