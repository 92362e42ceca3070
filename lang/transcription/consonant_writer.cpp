// Writing one consonant: its glyph code, the kind of a sonorant, the release of т/д before л
// and н, its softness and length signs.
#include "lang/transcription/sound_writer.h"

#include <algorithm>
#include <initializer_list>

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

std::string codeText(CodeText written) { return std::string(written.view()); }

std::string lengthSign(const TWordList& list, const TPhonem& sound) {
    switch (sound.length) {
        case kHalfLong: return list.option(kVowelSigns) ? ";" : "";
        case kLong: return sound.code == code::kTsMerged ? "" : ":";
        case kOptionallyLong: return "(:)";
        default: return "";
    }
}

std::string signs(const TWordList& list, const TPhonem& sound) {
    return softnessSign(list, sound) + lengthSign(list, sound);
}

// The next sound of the word or a bound next word (one phonetic unit, no pause between),
// passing over the given codes.
std::size_t nextPast(const PhraseSounds& sounds, std::size_t i, std::initializer_list<Code> passed) {
    std::size_t n = sounds.nextBound(i);
    while (n != npos && std::find(passed.begin(), passed.end(), sounds.codeAt(n)) != passed.end())
        n = sounds.nextBound(n);
    return n;
}

// A sonorant in its normal glyph or its variant (devoiced or syllabic-like), by its kind.
std::string sonorant(TWordList& list, const TPhonem& sound, Code normal, Code variant) {
    const bool pass1 = list.pass == 1;
    Code written = normal;
    switch (sound.sonorantKind) {
        case 1: written = pass1 ? normal : variant; break;
        case 2: written = pass1 ? variant : normal; break;
        case 3: written = variant; break;
        default: break;
    }
    if (sound.sonorantKind == 1 || sound.sonorantKind == 2) list.requestSecondReading();
    return std::string(1, char(written)) + signs(list, sound);
}

std::string release(const PhraseSounds& sounds, std::size_t i) {
    const Code next = sounds.codeAt(nextPast(sounds, i, {code::kPercent, code::kSoftSign, code::kOptSoft}));
    if (next == code::kL || next == code::kHardL) return {char(code::kLateralRelease)};
    if (next == code::kN) return {char(code::kNasalRelease)};
    return {};
}

// й is a full j before the stressed vowel of its syllable, else the glide "1".
std::string shortI(const PhraseSounds& sounds, std::size_t i) {
    const std::size_t n = sounds.next(i);
    const bool stressedNext = n != npos && sounds.syllableIndex(n) == sounds.syllableIndex(i) &&
                              sounds.wordIndex(n) == sounds.wordIndex(i) &&
                              sounds.sound(n).stress != kNoStress;
    return stressedNext ? "j" : "1";
}

// A soft р between a voiced obstruent and a voiceless one may lose its voice: a second reading.
void markDevoicedR(TWordList& list, const PhraseSounds& sounds, std::size_t i) {
    TPhonem& r = sounds.sound(i);
    const Code next = sounds.codeAt(nextPast(sounds, i, {code::kSoftSign}));
    const Code before = sounds.codeAt(sounds.previousBound(i));
    if (r.softness == kSoft && isVoicelessObstruent(next) && isVoicedObstruent(before)) {
        r.sonorantKind = 1;
        list.requestSecondReading();
    }
}

}  // namespace

std::string softnessSign(const TWordList& list, const TPhonem& sound) {
    const Code c = sound.code;
    if (c == code::kGlide || c == code::kJ || c == code::kShch || c == code::kCh || c == code::kTch)
        return {};
    if (sound.softness == kSoft) return codeText("<FF>");
    if (sound.softness == kHalfSoft && list.pass == 1) return codeText("<AB><FF><BB>");
    return {};
}

std::string writeConsonant(TWordList& list, const PhraseSounds& sounds, std::size_t i) {
    TPhonem& sound = sounds.sound(i);
    using namespace code;
    switch (sound.code) {
        case kPercent: case kSection: case kSoftSign: case kHardSign: case kOptSoft: case kHardSep:
            return {};
        case kAffricateC: return codeText("t<A3>S") + signs(list, sound);
        case kGlide: return "j" + signs(list, sound);
        case kD: case kT:
            return std::string(1, char(sound.code)) + softnessSign(list, sound) + release(sounds, i) +
                   lengthSign(list, sound);
        case kJ: return shortI(sounds, i) + signs(list, sound);
        case kL:
            if (sound.syllabic) return codeText("<A4>l") + signs(list, sound);
            return sound.softness == kSoft ? sonorant(list, sound, kL, kVoicelessL)
                                           : sonorant(list, sound, kHardL, kVoicelessHardL);
        case kM: return sonorant(list, sound, kM, kVoicelessM);
        case kN: return sonorant(list, sound, kN, kVoicelessN);
        case kR:
            if (sound.syllabic) return codeText("<A4>r") + signs(list, sound);
            markDevoicedR(list, sounds, i);
            return sonorant(list, sound, kR, kVoicelessR);
        case kV: return std::string(1, char(sound.vBeforeOv ? kVBeforeOv : kV)) + signs(list, sound);
        case kEllipsis: return {char(kEllipsis)};
        case kZhLong: return "7" + signs(list, sound);
        case kShLong: return "S" + signs(list, sound);
        case kDz: return codeText("d<97>z") + signs(list, sound);
        case kShch: return codeText("S<FF>:");
        case kDzh: return codeText("d<97>7<FF>") + signs(list, sound);
        default: return std::string(1, char(sound.code)) + signs(list, sound);
    }
}

}  // namespace nerq::transcription
