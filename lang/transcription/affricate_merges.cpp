// Sound rule 3: т or д with ь and с become one long affricate (учиться).
#include <string>
#include <vector>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_removal.h"
#include "lang/transcription/sound_rules.h"

namespace nerq::transcription {
namespace {

// т or д that ends one of these prefixes stays apart from the ьс or ц after it.
bool endsPrefix(const PhraseSounds& sounds, std::size_t i) {
    static const std::string pred = cp1251("пред"), med = cp1251("мед"), pod = cp1251("под"),
                             stud = cp1251("студ"), ot = cp1251("от");
    return endsWordInitialPrefix(sounds, i, {pred, med, pod, stud, ot});
}

}  // namespace

void mergeAffricates(PhraseSounds& sounds) {
    SoundMarks& removed = sounds.clearedMarks();
    bool merged = false;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        TPhonem& x = sounds.sound(i);
        if (removed[i] || (x.code != code::kT && x.code != code::kD)) continue;
        const std::size_t next = sounds.nextInWord(i);
        const std::size_t afterNext = next == PhraseSounds::npos ? next : sounds.nextInWord(next);
        const bool softSignAndS = sounds.codeAt(next) == code::kSoftSign && sounds.codeAt(afterNext) == code::kS;
        const bool tsAfterT = sounds.codeAt(next) == code::kTs && sounds.codeAt(sounds.previousInWord(i)) == code::kT;
        // The prefix is read only where a merge would happen: spelling it out costs more.
        if (!(softSignAndS || tsAfterT) || endsPrefix(sounds, i)) continue;
        if (softSignAndS) {
            x.code = code::kTsMerged;
            x.length = kLong;
            x.letters.append(sounds.sound(next).letters);
            x.letters.append(sounds.sound(afterNext).letters);
            x.highlightEnd = x.highlightEnd || sounds.sound(afterNext).highlightEnd;
            removed[next] = removed[afterNext] = 1;
            merged = true;
        } else {
            // Read literally: the т or д before ц must itself follow a т.
            x.code = code::kTsMerged;
        }
    }
    if (merged) eraseMarkedSounds(sounds, removed);
}

}  // namespace nerq::transcription
