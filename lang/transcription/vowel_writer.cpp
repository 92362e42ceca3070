// Writing one vowel: its reduced form by the degree of its syllable and its neighbours, then
// the half-length sign and, with kVowelSigns, the softness signs around it.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/text/case_map.h"
#include "lang/transcription/clitic_list.h"
#include "lang/transcription/sound_spelling.h"
#include "lang/transcription/sound_writer.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

struct VowelRow {
    Code key;
    std::array<Code, 3> codes;      // by degree 1, 2, 3
    std::array<CodeText, 3> texts;  // by degree 1, 2, 3
};

using namespace code;

constexpr VowelRow kVowelTable[] = {
    {kA, {kSchwa, kOpenA, kA}, {"9", "&", "A"}},
    {kYa, {kReducedIotated, kReducedIotated, kYa}, {"1I", "1I", "j<FD>A"}},
    {kE, {kReducedHard, kE, kE}, {"E", "E", "E"}},
    {kJe, {kReducedIotated, kReducedIotated, kJe}, {"19", "1I", "j<FD>E"}},
    {kI, {kReducedI, kReducedI, kI}, {"I", "I", "i"}},
    {kY, {kReducedHard, kReducedHard, kStressedY}, {"<ED>", "<ED>", "<EC>"}},
    {kO, {kSchwa, kOpenA, kO}, {"9", "&", "O"}},
    {kYo, {kReducedYo, kReducedYo, kYo}, {"?", "?", "j<99>O"}},
    {kU, {kU, kU, kU}, {"U", "U", "U"}},
    {kYu, {kYu, kYu, kYu}, {"1<99>U", "1<99>U", "j<99>U"}},
};

struct Written {
    std::string text;
    Code code;
};

// A vowel written as the given code text that becomes the given code.
Written written(CodeText text, Code c) { return {std::string(text.view()), c}; }
// A vowel written as the code it becomes.
Written as(Code c) { return {std::string(1, char(c)), c}; }

// The table's form for a degree; a vowel outside the table is written as its code.
Written fromTable(Code c, int degree) {
    const std::size_t d = std::size_t(std::clamp(degree, 1, 3) - 1);
    for (const VowelRow& row : kVowelTable)
        if (row.key == c) return {std::string(row.texts[d]), row.codes[d]};
    return {std::string(1, char(c)), c};
}

bool isILike(Code c) {
    return c == kReducedI || c == kI || c == kReducedHard || c == kStressedY || c == kYBackStressed;
}
bool isOLike(Code c) { return c == kO || c == kU || c == kYo || c == kYu; }

class VowelWriter {
public:
    VowelWriter(TWordList& list, const PhraseSounds& sounds, std::size_t i)
        : list_(list), sounds_(sounds), i_(i), sound_(sounds.sound(i)),
          degree_(sounds.syllable(i).effectiveDegree()), pass1_(list.pass == 1) {}

    // Appends the vowel to `out`; returns whether it is written bare.
    bool write(std::string& out) {
        if (degree_ == 3) sound_.length = kHalfLong;
        if (bare()) {
            out += '&';
            return true;
        }
        const Written form = degree_ == 3 ? stressed() : unstressed();
        sound_.code = form.code;
        writeWithSigns(form.text, out);
        return false;
    }

private:
    Code code() const { return sound_.code; }
    Code previousCode() const { return sounds_.codeAt(sounds_.previous(i_)); }
    bool wordEnd() const { return sounds_.lastInWord(i_); }
    bool spelledE() const {
        static const std::string e = cp1251("э");
        return spelled(sound_, e);
    }

    // The end of a word, or a hard sound after the vowel in the last syllable of a free word.
    bool atEnd() const {
        if (wordEnd()) return true;
        const std::size_t next = sounds_.nextInWord(i_);
        return next != npos && sounds_.sound(next).softness == kHard && sounds_.isLastSyllable(i_) &&
               sounds_.word(i_).binding == 0;
    }

    bool stressFollows() const {
        const TWord& word = sounds_.word(i_);
        for (std::size_t s = sounds_.syllableIndex(i_) + 1; s < word.syllables.size(); ++s)
            if (word.syllables[s].stressMark != kNoStress) return true;
        return false;
    }

    bool stressBefore() const {
        const TWord& word = sounds_.word(i_);
        for (std::size_t s = 0; s < sounds_.syllableIndex(i_); ++s)
            if (word.syllables[s].stressMark != kNoStress) return true;
        return false;
    }

    // The vowel is the я, or the а after a soft consonant, of one of the endings -ям, -ями, -ях,
    // -ят, -ятся after the stress, which is said with [ə]: ку́хнями, ви́дятся, ча́щами. The same
    // vowel in a root or a suffix keeps [ɪ] (вы́тянуть, па́мять, наде́яться).
    bool inSchwaEnding() const {
        if (!stressBefore() || stressFollows()) return false;
        // The sounds after the vowel show that it is the vowel of the ending; the spelling rules
        // write -тся as -ться, so the word as written tells -ятся from the infinitive -яться.
        static const std::array<std::string, 6> spoken = {cp1251("м"), cp1251("ми"),  cp1251("х"),
                                                          cp1251("т"), cp1251("тся"), cp1251("ться")};
        static const std::array<std::string, 10> written = {cp1251("ям"),   cp1251("ями"), cp1251("ях"),  cp1251("ят"),
                                                            cp1251("ятся"), cp1251("ам"),  cp1251("ами"), cp1251("ах"),
                                                            cp1251("ат"),   cp1251("атся")};
        const std::optional<std::string> rest = lettersAfter(4);
        if (!rest || std::find(spoken.begin(), spoken.end(), *rest) == spoken.end()) return false;
        const std::string word = text::cyrLower(withoutCodes(sounds_.word(i_).token));
        return std::any_of(written.begin(), written.end(),
                           [&](const std::string& ending) { return word.ends_with(ending); });
    }

    // The letters of the sounds after the vowel to the end of its word, lower-cased; none when
    // they are more than `most`.
    std::optional<std::string> lettersAfter(std::size_t most) const {
        std::string rest;
        for (std::size_t n = sounds_.nextInWord(i_); n != npos; n = sounds_.nextInWord(n)) {
            const SoundLetters& letters = sounds_.sound(n).letters;
            if (rest.size() + letters.size() > most) return std::nullopt;
            rest += text::cyrLower(letters.kept());
        }
        return rest;
    }

    // а and о after у before the stress: an open vowel "&" without any sign.
    bool bare() const {
        if (previousCode() != code::kU) return false;
        return (code() == code::kA && degree_ < 2 && stressFollows()) || (code() == code::kO && degree_ == 1);
    }

    // A stressed е or э between soft sounds is closed; before a half-soft sound it is closed in
    // the first reading only.
    Written stressed() {
        const int right = sound_.rightSoftness;
        if (code() == code::kI && afterSoftSign()) return written("ji", kI);
        if (code() == code::kYBack) return written("<EC>", kYBackStressed);
        if (code() == code::kE && right == kSoft && sound_.softness == kSoft && !spelledE()) return written("e", kE);
        if (code() == code::kE && right == kHalfSoft && sound_.softness != kHard && pass1_) {
            closeBeforeHalfSoft();
            return written("e", kE);
        }
        if (code() == code::kJe && right != kHard) {
            if (right == kSoft) return written("j<FD>e", kJe);
            if (!pass1_) return written("j<FD>E", kJe);
            closeBeforeHalfSoft();
            return written("j<FD>e", kJe);
        }
        return fromTable(code(), 3);
    }

    void closeBeforeHalfSoft() {
        list_.requestSecondReading();
        for (std::size_t n = sounds_.nextInWord(i_); n != npos && sounds_.sound(n).softness == kHalfSoft;
             n = sounds_.nextInWord(n))
            sounds_.sound(n).softness = kSoft;
    }

    bool afterSoftSign() const { return sounds_.codeAt(sounds_.previousBound(i_)) == code::kSoftSign; }

    Written unstressed() const {
        const Code c = code();
        const Code before = previousCode();
        const bool isE = c == code::kE || c == code::kJe;
        if (isE &&
            (before == code::kZh || before == code::kSh || before == code::kZhLong || before == code::kTs))
            return afterHushing(before);
        if (isE && before == code::kTsMerged) return degree_ > 1 ? written("<ED><D3>", kYBack) : as(kSchwa);
        if (isE && wordEnd() && degree_ < 2 && sounds_.word(i_).schwaEnding &&
            (c == code::kJe || sound_.softness != kHard))
            return {c == code::kJe ? "19" : "9", code::kSchwa};
        if (c == code::kYa) return iotatedA();
        if ((c == code::kA || c == code::kE) && sound_.softness != kHard && !spelledE()) return softAE();
        if (c == code::kJe) return degree_ == 2 ? written("1I<C2>", kY) : written("1<D4>", kFrontI);
        if ((c == code::kA || c == code::kE || c == code::kO) && sounds_.syllable(i_).forcedDegree == 0 &&
            sound_.softness != kHard)
            return written("I", kY);
        if (c == code::kI && afterSoftSign()) {
            const Written row = fromTable(c, degree_);
            return {"1" + row.text, row.code};
        }
        if (c == code::kI && !pass1_ && before == code::kOptSoft) return as(kYBack);
        if (c == code::kYHard) return written("<ED><D3>", kYBack);
        if (c == code::kA && degree_ < 2 && atEnd() && softBefore(before)) return as(kSchwa);
        return fromTable(c, degree_);
    }

    // е/э after ж ш Ж ц.
    Written afterHushing(Code before) const {
        if (degree_ < 2 && !wordEnd()) return as(kSchwa);
        if (before == code::kZhLong) return as(kFrontI);
        if (wordEnd()) return as(kSchwa);
        return written("<ED><D3>", kYBack);
    }

    Written iotatedA() const {
        if (degree_ < 2 && atEnd()) return written("19", kSchwa);
        if (degree_ > 1 || wordEnd()) return degree_ == 2 ? written("1I<C2>", kY) : fromTable(code(), degree_);
        return inSchwaEnding() ? written("1<D6>", kEndingSchwa) : written("1<D4>", kFrontI);
    }

    Written softAE() const {
        if (code() == code::kA && degree_ < 2 && atEnd()) return as(kSchwa);
        if (degree_ < 2) return code() == code::kA && inSchwaEnding() ? as(kEndingSchwa) : as(kFrontI);
        static const std::string dlya = cp1251("для");
        if (withoutCodes(sounds_.word(i_).text) == dlya) return as(kOpenA);
        return written("I<C2>", kY);
    }

    // й, J, Ж, Ш, щ, ч before а, or а marked soft.
    bool softBefore(Code before) const {
        return before == code::kJ || before == code::kGlide || before == code::kZhLong ||
               before == code::kShLong || before == code::kShch || before == code::kCh ||
               sound_.softness != kHard;
    }

    // The fronting sign before, the text, the length sign and the fronting sign after.
    void writeWithSigns(const std::string& text, std::string& out) const {
        const bool signs = list_.option(kVowelSigns);
        const Code c = code();
        if (signs && (degree_ == 3 || c == code::kU) && !text.starts_with('j') && !isILike(c))
            sign(neighbourValue(sound_.softness, sounds_.previous(i_)), isOLike(c) ? kFrontingBeforeO : kFronting,
                 out);
        out += text;
        lengthSign(out);
        if (signs && degree_ == 3) sign(neighbourValue(sound_.rightSoftness, sounds_.next(i_)), kFronting, out);
    }

    // A neighbour written as ы counts as soft for the fronting signs.
    int neighbourValue(int value, std::size_t neighbour) const {
        return sounds_.codeAt(neighbour) == code::kY ? kSoft : value;
    }

    void sign(int value, Code mark, std::string& out) const {
        if (value == kSoft) {
            out += char(mark);
        } else if (value == kHalfSoft && pass1_) {
            out += char(kOptionalOpen);
            out += char(mark);
            out += char(kOptionalClose);
        }
    }

    void lengthSign(std::string& out) const {
        switch (sound_.length) {
            case kHalfLong: out += ';'; return;
            case kLong: out += ':'; return;
            case kOptionallyLong: out += "(:)"; return;
            default: return;
        }
    }

    TWordList& list_;
    const PhraseSounds& sounds_;
    std::size_t i_;
    TPhonem& sound_;
    int degree_;
    bool pass1_;
};

}  // namespace

bool writeVowel(TWordList& list, const PhraseSounds& sounds, std::size_t i, std::string& out) {
    return VowelWriter(list, sounds, i).write(out);
}

}  // namespace nerq::transcription
