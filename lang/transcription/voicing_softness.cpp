// Sound rule 4: voicing assimilation and softness, in one pass from the last sound of the
// phrase to the first. Each sound takes the voicing its right neighbour passes on, then decides
// its softness from that neighbour; a counter limits how far softness spreads to the left.
#include <string>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_rules.h"
#include "lang/transcription/sound_spelling.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

// This is the voicing a sound hands to its left neighbour; kKeep leaves that neighbour's code
// alone.
enum Voicing { kKeep = 0, kVoice = 1, kDevoice = 2 };

// Spellings a few softness rules ask about; made once, and reached only in those rules rather
// than at every consonant.
struct SpelledLetters {
    std::string lr = cp1251("лр"), a = cp1251("а"), e = cp1251("е"), g = cp1251("г");
};

// The static local builds the strings on first use and shares them with every later pass.
const SpelledLetters& spelledLetters() {
    static const SpelledLetters letters;
    return letters;
}

// Unrolled by the compiler: this runs at every sound of the phrase.
template <Code... codes>
bool isAnyOf(Code c) {
    // This fold expression is true when c equals any code in the pack.
    return ((c == codes) || ...);
}

class VoicingAndSoftness {
public:
    // The word list is held as well, for the pass number, the second-reading request and the
    // junctions between words.
    explicit VoicingAndSoftness(PhraseSounds& sounds) : list_(sounds.list()), sounds_(sounds) {}

    void run() {
        int voicing = kKeep;
        int passed = kHard;
        // The condition i-- > 0 runs i from the last sound down to 0, and for an empty phrase the
        // body never runs.
        for (std::size_t i = sounds_.size(); i-- > 0;) {
            TPhonem& x = sounds_.sound(i);
            // A sound first takes the voicing of its right neighbour, and only then is asked what
            // it passes on, so a sound just voiced or devoiced passes on by its new code. Softness
            // comes last and also sees the changed code.
            receiveVoicing(x, voicing);
            voicing = voicingPassedOn(i, x, voicing);
            passed = softness(i, x, passed);
        }
    }

private:
    static void receiveVoicing(TPhonem& x, int voicing) {
        if (voicing == kVoice) {
            // A voiced щ becomes long as well, and this is set before its code is changed.
            if (x.code == code::kShch) x.length = kLong;
            x.code = voiced(x.code);
        } else if (voicing == kDevoice) {
            x.code = voiceless(x.code);
        }
    }

    int voicingPassedOn(std::size_t i, const TPhonem& x, int incoming) const {
        // This is tested first: a trigger passes voicing whatever else holds, even when the sound
        // is marked as a vowel.
        if (isVoicingTrigger(x.code)) return kVoice;
        if (isVoicelessObstruent(x.code) && !x.vowel) return kDevoice;
        // A в never triggers voicing itself; it passes voicing on only when the sound to its right
        // is a trigger, and otherwise it passes kKeep.
        if (x.code == code::kV)
            return isVoicingTrigger(sounds_.codeAt(sounds_.nextBound(i))) ? kVoice : kKeep;
        // Soft and hard signs, the hard separator and the percent sign are transparent, so the
        // voicing from their right passes through them unchanged.
        if (isAnyOf<code::kSoftSign, code::kHardSign, code::kHardSep, code::kPercent>(x.code))
            return incoming;
        return kKeep;
    }

    // Sets the softness of sound i and returns the softness it passes to its left neighbour.
    int softness(std::size_t i, TPhonem& x, int passed) {
        // Past the last sound of the phrase the right neighbour counts as hard, whatever was
        // passed.
        const std::size_t r = sounds_.nextBound(i);
        const int right = r == npos ? kHard : passed;
        const Code rc = sounds_.codeAt(r);
        if (rc == code::kOptSoft) return beforeOptionalSoftness(i, r);
        // A hard separator to the right makes x hard before x's own kind is looked at. A silent x
        // then passes the right softness through without taking a value of its own.
        if (rc == code::kHardSep) return finish(i, r, kHard);
        if (x.silent) return right;
        // Always-soft sounds restart the spread count, so softness can again reach consonants to
        // their left.
        if (isAnyOf<code::kJ, code::kGlide, code::kShLong, code::kShch, code::kCh, code::kTch>(x.code)) {
            n_ = 0;
            return finish(i, r, kSoft);
        }
        if (x.code == code::kOptSoft) return finish(i, r, kHalfSoft);
        // A long ж before another long ж takes that one's softness; otherwise it is soft.
        if (x.code == code::kZhLong) {
            n_ = 0;
            return finish(i, r, rc == code::kZhLong ? right : kSoft);
        }
        if (isSoftSeries(x.code)) return softVowel(i, r, right);
        if (isHardSeries(x.code) || isVowelCode(x.code)) return hardVowel(x, right);
        // A consonant that ends the phrase is hard, and finish is skipped because there is no
        // neighbour to update.
        if (r == npos) {
            x.softness = kHard;
            return kHard;
        }
        // consonant may set skipEnd to keep half-softness before the last sound of a word.
        bool skipEnd = false;
        const int value = consonant(i, r, right, skipEnd);
        return finish(i, r, value, skipEnd);
    }

    // R is Ь, the optional softness of X.
    int beforeOptionalSoftness(std::size_t i, std::size_t r) {
        TPhonem& x = sounds_.sound(i);
        // The sound right of Ь was handled earlier in this right-to-left pass, so its
        // rightSoftness is already set.
        const std::size_t after = sounds_.nextBound(r);
        const bool pass1 = list_.pass == 1;
        n_ = 0;
        // Before an е with softness to its right, the first pass reads x as soft and the second
        // pass reads it as hard.
        if (sounds_.codeAt(after) == code::kE && sounds_.sound(after).rightSoftness != kHard)
            return finish(i, r, pass1 ? kSoft : kHard);
        // An unstressed long ж before Ь requests a second reading: it is soft in pass 1 and hard
        // in pass 2. It sets x, Ь and a vowel after them directly, so finish never drops anything
        // here.
        if (x.code == code::kZhLong && sounds_.syllable(i).stressMark == kNoStress) {
            const int value = pass1 ? kSoft : kHard;
            list_.requestSecondReading();
            x.softness = value;
            sounds_.sound(r).softness = value;
            if (after != npos && sounds_.sound(after).vowel) sounds_.sound(after).softness = value;
            return value;
        }
        // Any other sound before Ь is half-soft, and the count was restarted above.
        return finish(i, r, kHalfSoft);
    }

    int softVowel(std::size_t i, std::size_t r, int right) {
        TPhonem& x = sounds_.sound(i);
        x.rightSoftness = right;
        if (x.code == code::kSoftSign && r != npos && sounds_.sound(r).vowel)
            sounds_.sound(r).softness = kSoft;
        // A soft-series sound that starts a word passes only half-softness to an с, в or з ending
        // the word before it.
        if (sounds_.firstInWord(i)) {
            const Code before = sounds_.codeAt(sounds_.previousBound(i));
            if (before == code::kS || before == code::kV || before == code::kZ) return kHalfSoft;
        }
        return kSoft;
    }

    int hardVowel(TPhonem& x, int right) {
        x.rightSoftness = right;
        // A vowel already marked soft passes softness on and restarts the count; otherwise it
        // passes hard.
        if (x.softness != kSoft) return kHard;
        n_ = 0;
        return kSoft;
    }

    // Each call counts one step. With n_ at 0 or 1 the right softness is copied, and at 2 the
    // result is kHard, so at most two consonants in a row copy it.
    int copy(int right) {
        const int value = n_ < 2 ? right : kHard;
        ++n_;
        return value;
    }

    // Half-softness is given only while the right side is not hard and fewer than three steps have
    // been counted since the last reset.
    int partial(int right) {
        const int value = right != kHard && n_ < 3 ? kHalfSoft : kHard;
        ++n_;
        return value;
    }

    // Before a hard sign, с, з and в are half-soft and restart the count.
    int beforeHardSign() {
        n_ = 0;
        return kHalfSoft;
    }

    int fallback(std::size_t i, std::size_t r, int right, bool& skipEnd) {
        const Code xc = sounds_.sound(i).code;
        const Code rc = sounds_.codeAt(r);
        n_ = 0;
        // Before a soft vowel, sign or й, x is soft, or half-soft when that sound is only
        // half-soft. For с, в and з that half-softness is kept even before the last sound of a
        // word.
        if (isSoftSeries(rc) || rc == code::kGlide || rc == code::kJ) {
            if (right != kHalfSoft) return kSoft;
            skipEnd = xc == code::kS || xc == code::kV || xc == code::kZ;
            return kHalfSoft;
        }
        // Before a hard-series sound, x is soft only if that sound is already marked soft.
        return isHardSeries(rc) && sounds_.sound(r).softness == kSoft ? kSoft : kHard;
    }

    // This is true when the sound before i in the same word is spelled with one of the letters.
    bool after(std::size_t i, const std::string& letters) const {
        const std::size_t b = sounds_.previousInWord(i);
        return b != npos && spelledOneOf(sounds_.sound(b), letters);
    }

    int consonant(std::size_t i, std::size_t r, int right, bool& skipEnd) {
        const TPhonem& x = sounds_.sound(i);
        const TPhonem& rs = sounds_.sound(r);
        const Code xc = x.code;
        const Code rc = rs.code;
        using namespace code;
        if (xc == kD || xc == kT) {
            if (rc == kD || rc == kT) return copy(right);
            if (rc == kF || rc == kV) return partial(right);
            // Before a soft л, a т after а and a д after е take half-softness by the count; any
            // other д or т is hard.
            if (rc == kL && rs.softness == kSoft)
                return (xc == kT && after(i, spelledLetters().a)) || (xc == kD && after(i, spelledLetters().e))
                           ? partial(right)
                           : kHard;
            // Before н, a д or т after л or р is at most half-soft; elsewhere it copies.
            if (rc == kN) return after(i, spelledLetters().lr) ? partial(right) : copy(right);
        } else if (xc == kN) {
            if (rc == kB || rc == kP) return partial(right);
            // This н counts two steps: from n_ at 0 it copies and leaves n_ at 2, so the next
            // consonant to the left that copies gets kHard.
            if (isAnyOf<kD, kN, kS, kT, kZ, kShch, kCh>(rc)) {
                const int value = copy(right);
                ++n_;
                return value;
            }
        } else if (xc == kS || xc == kZ) {
            if (isAnyOf<kB, kF, kL, kM, kP, kV>(rc)) return partial(right);
            if (rc == kD || rc == kS || rc == kZ) return copy(right);
            if (rc == kN || rc == kT) return after(i, spelledLetters().lr) ? partial(right) : copy(right);
            if (rc == kHardSign) return beforeHardSign();
        } else if (xc == kV) {
            if (rc == kHardSign) return beforeHardSign();
            if (rc == kF || rc == kV) return copy(right);
        } else if (xc == kX && spelled(x, spelledLetters().g) && rc == kK && sounds_.codeAt(sounds_.nextBound(r)) == kI) {
            const std::size_t vowel = sounds_.nextBound(r);
            ++n_;
            return sounds_.codeAt(sounds_.nextBound(vowel)) == kJ ? kHalfSoft : kSoft;
        } else if (isAnyOf<kB, kF, kG, kK, kL, kM, kP, kR, kX>(xc)) {
            if (rc == xc) return copy(right);
        } else if (xc != kVoicedVelar) {
            return kHard;  // ж ш ц and the merged sounds
        }
        return fallback(i, r, right, skipEnd);
    }

    // The value becomes X's softness and that of a vowel after it. Half-softness before the last
    // sound of a word is dropped, except for the lone preposition с.
    int finish(std::size_t i, std::size_t r, int value, bool skipEnd = false) {
        // Half-softness before the last sound of a word becomes hard, unless consonant asked to
        // keep it or x is a lone с.
        if (!skipEnd && r != npos && value == kHalfSoft && sounds_.lastInWord(r) && !loneS(i)) value = kHard;
        sounds_.sound(i).softness = value;
        if (r == npos) return value;
        TPhonem& rs = sounds_.sound(r);
        if (rs.vowel) rs.softness = value;
        const std::size_t rw = sounds_.wordIndex(r);
        // A soft sign that ends a word bound to the next word also passes the value to that next
        // word's first sound when it is a vowel.
        if (rs.code == code::kSoftSign && sounds_.lastInWord(r) && list_.boundJunction(rw)) {
            const std::size_t next = sounds_.firstOfWord(rw + 1);
            if (next != npos && sounds_.sound(next).vowel) sounds_.sound(next).softness = value;
        }
        return value;
    }

    // Sound i is a word of its own spelled с.
    bool loneS(std::size_t i) const {
        static const std::string s = cp1251("с");
        const std::size_t w = sounds_.wordIndex(i);
        return sounds_.firstOfWord(w) == sounds_.lastOfWord(w) && spelled(sounds_.sound(i), s);
    }

    TWordList& list_;
    PhraseSounds& sounds_;
    // n_ counts how far the current softness has spread to the left, and soft sources reset it to
    // 0.
    int n_ = 0;
};

}  // namespace

// Each call makes a fresh counter, so no count carries over between calls.
void assimilateVoicingAndSoftness(PhraseSounds& sounds) { VoicingAndSoftness(sounds).run(); }

}  // namespace nerq::transcription
