// Sound rule 2: final devoicing, and the kinds of sonorants at the edges of a word.
#include <string>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_rules.h"
#include "lang/transcription/sound_spelling.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

// Sets matched against each sound's spelling through spelledOneOf, not against its code; the two
// variants leave out щ and ц, for the one test each that must not count that letter.
struct Letters {
    std::string voicelessAll = cp1251("кпстфхцчшщ") + "\x02\x03";
    std::string voicelessNoShch = cp1251("кпстфхцчш") + "\x02\x03";
    std::string voicelessNoTs = cp1251("кпстфхчшщ") + "\x02\x03";
    std::string voiced = cp1251("бвгджз");
    std::string sonorants = cp1251("лмнр");
};

// Built once on first use and shared by every later call.
const Letters& letters() {
    static const Letters l;
    return l;
}

bool isSonorantCode(Code c) { return c == code::kL || c == code::kM || c == code::kN || c == code::kR; }

// From the syllable's last sound backwards: voiced obstruents become voiceless (the signs are
// passed over) until one stands before ж б д г з.
void devoiceSyllable(PhraseSounds& sounds, std::size_t first, std::size_t last) {
    // Counts from last down to first inclusive; decrementing before the body avoids unsigned wrap
    // when first is 0.
    for (std::size_t i = last + 1; i-- > first;) {
        TPhonem& sound = sounds.sound(i);
        if (isSignCode(sound.code)) continue;
        // The run stops at the first sound that is not a voiced obstruent, or that stands before a
        // voicing trigger; e.g. final бд: д becomes т, then б sees т after it and becomes п.
        if (!isVoicedObstruent(sound.code) || isVoicingTrigger(sounds.codeAt(sounds.next(i)))) return;
        sound.code = voiceless(sound.code);
    }
}

// The next word keeps the final obstruent voiced: it begins with "…", ж б д г з, or в before ж б
// д г ц.
bool keepsVoiceBefore(const PhraseSounds& sounds, std::size_t next) {
    const Code c = sounds.codeAt(next);
    if (c == code::kEllipsis || isVoicingTrigger(c)) return true;
    // в counts only when the sound after it in the same word is ж, б, д, г or ц.
    const Code after = sounds.codeAt(sounds.nextInWord(next));
    return c == code::kV && (after == code::kZh || after == code::kB || after == code::kD ||
                             after == code::kG || after == code::kTs);
}

void setFinalSonorantKinds(PhraseSounds& sounds, std::size_t first, std::size_t last) {
    // A final ь is passed over only when the syllable has a sound before it.
    const bool softEnd = sounds.sound(last).code == code::kSoftSign && last > first;
    const std::size_t f = softEnd ? last - 1 : last;
    TPhonem& final = sounds.sound(f);
    const bool voicingAfter = isVoicingTrigger(sounds.codeAt(sounds.next(last)));
    const std::size_t b = sounds.previousInWord(f);
    TPhonem* before = b == npos ? nullptr : &sounds.sound(b);
    // A final sonorant after a voiceless letter, with no voicing sound after, gets kind 3 (always
    // the variant glyph) if soft or р, else 2 for л and 1 for м and н, which ask for a second
    // reading.
    if (isSonorantCode(final.code) && !voicingAfter && before &&
        spelledOneOf(*before, letters().voicelessAll)) {
        if (softEnd || final.code == code::kR) final.sonorantKind = 3;
        else final.sonorantKind = final.code == code::kL ? 2 : 1;
    } else if (before && final.code == code::kN && !softEnd && spelledOneOf(*before, letters().sonorants) &&
               before->code != code::kN) {
        final.sonorantKind = 1;
    } else if (before && final.code == code::kR && softEnd && spelledOneOf(*before, letters().voiced)) {
        final.sonorantKind = 1;
    }
    // before is known to be non-null here, since b is not npos.
    const bool beforeInSyllable = b != npos && b >= first;
    // A л or р right before the final sound takes kind 3 when that sound is spelled voiceless
    // other than щ, or voiced with no voicing sound after.
    if (beforeInSyllable && (before->code == code::kL || before->code == code::kR) &&
        (spelledOneOf(final, letters().voicelessNoShch) ||
         (spelledOneOf(final, letters().voiced) && !voicingAfter)))
        before->sonorantKind = 3;
}

void setInitialSonorantKind(PhraseSounds& sounds, std::size_t first) {
    TPhonem& initial = sounds.sound(first);
    // н never gets an initial kind.
    if (initial.code != code::kL && initial.code != code::kM && initial.code != code::kR) return;
    std::size_t next = sounds.nextInWord(first);
    // For л only the sound after a ь is tested, so a hard initial л keeps its kind.
    if (initial.code == code::kL)
        next = sounds.codeAt(next) == code::kSoftSign ? sounds.nextInWord(next) : npos;
    if (next != npos && spelledOneOf(sounds.sound(next), letters().voicelessNoTs)) initial.sonorantKind = 3;
}

void devoiceWord(TWordList& list, PhraseSounds& sounds, std::size_t w) {
    const std::size_t first = sounds.firstOfWord(w);
    const std::size_t last = sounds.lastOfWord(w);
    if (first == npos) return;
    std::size_t lastSyllableStart = last;
    while (lastSyllableStart > first &&
           sounds.syllableIndex(lastSyllableStart - 1) == sounds.syllableIndex(last))
        --lastSyllableStart;
    // The last word of the list is always devoiced; any other word only if it is marked for final
    // devoicing and the next word does not keep the voice.
    const bool isLastWord = w + 1 == list.words.size();
    if (isLastWord || (list.words[w].finalDevoicing && !keepsVoiceBefore(sounds, sounds.firstOfWord(w + 1))))
        devoiceSyllable(sounds, lastSyllableStart, last);
    setFinalSonorantKinds(sounds, lastSyllableStart, last);
    setInitialSonorantKind(sounds, first);
    // Closed syllables inside the word, from the second-last to the first.
    std::size_t end = lastSyllableStart;
    while (end > first) {
        const std::size_t syllableLast = end - 1;
        std::size_t start = syllableLast;
        while (start > first && sounds.syllableIndex(start - 1) == sounds.syllableIndex(syllableLast))
            --start;
        // An inner syllable is devoiced when the first sound of the syllable after it is not
        // voiced.
        if (!isVoicedSound(sounds.codeAt(end))) devoiceSyllable(sounds, start, syllableLast);
        end = start;
    }
}

}  // namespace

void devoiceFinals(PhraseSounds& sounds) {
    TWordList& list = sounds.list();
    // Words run from last to first, so each word's tests see the next word's sounds already
    // changed.
    for (std::size_t w = list.words.size(); w-- > 0;) devoiceWord(list, sounds, w);
}

}  // namespace nerq::transcription
