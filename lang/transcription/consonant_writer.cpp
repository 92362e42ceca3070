// Writing one consonant: its glyph code, the kind of a sonorant, the release of т/д before л
// and н, its softness and length signs.
#include "lang/transcription/sound_writer.h"

#include <algorithm>
#include <initializer_list>

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

void lengthSign(const TWordList& list, const TPhonem& sound, std::string& out) {
    switch (sound.length) {
        case kHalfLong:
            if (list.option(kVowelSigns)) out += ';';
            return;
        case kLong:
            if (sound.code != code::kTsMerged) out += ':';
            return;
        case kOptionallyLong: out += "(:)"; return;
        default: return;
    }
}

void signs(const TWordList& list, const TPhonem& sound, std::string& out) {
    softnessSign(list, sound, out);
    lengthSign(list, sound, out);
}

// The glyph text, then the softness and length signs.
void withSigns(const TWordList& list, const TPhonem& sound, std::string_view glyph, std::string& out) {
    out += glyph;
    signs(list, sound, out);
}

// The same for the glyph of one code, the most common case: appended as a byte, not as a text.
void withSigns(const TWordList& list, const TPhonem& sound, Code glyph, std::string& out) {
    out += char(glyph);
    signs(list, sound, out);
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
void sonorant(TWordList& list, const TPhonem& sound, Code normal, Code variant, std::string& out) {
    const bool pass1 = list.pass == 1;
    Code written = normal;
    switch (sound.sonorantKind) {
        case 1: written = pass1 ? normal : variant; break;
        case 2: written = pass1 ? variant : normal; break;
        case 3: written = variant; break;
        default: break;
    }
    if (sound.sonorantKind == 1 || sound.sonorantKind == 2) list.requestSecondReading();
    out += char(written);
    signs(list, sound, out);
}

void release(const PhraseSounds& sounds, std::size_t i, std::string& out) {
    const Code next = sounds.codeAt(nextPast(sounds, i, {code::kPercent, code::kSoftSign, code::kOptSoft}));
    if (next == code::kL || next == code::kHardL) out += char(code::kLateralRelease);
    else if (next == code::kN) out += char(code::kNasalRelease);
}

// й is a full j before the stressed vowel of its syllable, else the glide "1".
char shortI(const PhraseSounds& sounds, std::size_t i) {
    const std::size_t n = sounds.next(i);
    const bool stressedNext = n != npos && sounds.syllableIndex(n) == sounds.syllableIndex(i) &&
                              sounds.wordIndex(n) == sounds.wordIndex(i) &&
                              sounds.sound(n).stress != kNoStress;
    return stressedNext ? 'j' : '1';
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

void softnessSign(const TWordList& list, const TPhonem& sound, std::string& out) {
    const Code c = sound.code;
    if (c == code::kGlide || c == code::kJ || c == code::kShch || c == code::kCh || c == code::kTch) return;
    if (sound.softness == kSoft) out += char(code::kSoftMark);
    else if (sound.softness == kHalfSoft && list.pass == 1) out += CodeText("<AB><FF><BB>").view();
}

void writeConsonant(TWordList& list, const PhraseSounds& sounds, std::size_t i, std::string& out) {
    TPhonem& sound = sounds.sound(i);
    using namespace code;
    switch (sound.code) {
        case kPercent: case kSection: case kSoftSign: case kHardSign: case kOptSoft: case kHardSep:
            return;
        case kAffricateC: return withSigns(list, sound, CodeText("t<A3>S").view(), out);
        case kGlide: return withSigns(list, sound, Code('j'), out);
        case kD: case kT:
            out += char(sound.code);
            softnessSign(list, sound, out);
            release(sounds, i, out);
            return lengthSign(list, sound, out);
        case kJ: return withSigns(list, sound, Code(shortI(sounds, i)), out);
        case kL:
            if (sound.syllabic) return withSigns(list, sound, CodeText("<A4>l").view(), out);
            return sound.softness == kSoft ? sonorant(list, sound, kL, kVoicelessL, out)
                                           : sonorant(list, sound, kHardL, kVoicelessHardL, out);
        case kM: return sonorant(list, sound, kM, kVoicelessM, out);
        case kN: return sonorant(list, sound, kN, kVoicelessN, out);
        case kR:
            if (sound.syllabic) return withSigns(list, sound, CodeText("<A4>r").view(), out);
            markDevoicedR(list, sounds, i);
            return sonorant(list, sound, kR, kVoicelessR, out);
        case kV: return withSigns(list, sound, sound.vBeforeOv ? kVBeforeOv : kV, out);
        case kEllipsis: out += char(kEllipsis); return;
        case kZhLong: return withSigns(list, sound, Code('7'), out);
        case kShLong: return withSigns(list, sound, Code('S'), out);
        case kDz: return withSigns(list, sound, CodeText("d<97>z").view(), out);
        case kShch: out += CodeText("S<FF>:").view(); return;
        case kDzh: return withSigns(list, sound, CodeText("d<97>7<FF>").view(), out);
        default: return withSigns(list, sound, sound.code, out);
    }
}

}  // namespace nerq::transcription
