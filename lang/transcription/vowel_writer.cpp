// Writing one vowel: its reduced form by the degree of its syllable and its neighbours, then
// the half-length sign and, with option 4, the softness signs around it.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "lang/transcription/clitic_list.h"
#include "lang/transcription/sound_spelling.h"
#include "lang/transcription/sound_writer.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

struct VowelRow {
    Code key;
    std::array<Code, 3> codes;              // by degree 1, 2, 3
    std::array<std::string_view, 3> texts;  // by degree 1, 2, 3
};

constexpr VowelRow kVowelTable[] = {
    {0x41, {0x39, 0x26, 0x41}, {"\x39", "\x26", "\x41"}},
    {0x24, {0xBB, 0xBB, 0x24}, {"\x31\x49", "\x31\x49", "\x6A\xFD\x41"}},
    {0x45, {0xBC, 0x45, 0x45}, {"\x45", "\x45", "\x45"}},
    {0x65, {0xBB, 0xBB, 0x65}, {"\x31\x39", "\x31\x49", "\x6A\xFD\x45"}},
    {0x69, {0x49, 0x49, 0x69}, {"\x49", "\x49", "\x69"}},
    {0x49, {0xBC, 0xBC, 0xBD}, {"\xED", "\xED", "\xEC"}},
    {0x4F, {0x39, 0x26, 0x4F}, {"\x39", "\x26", "\x4F"}},
    {0xF6, {0x3F, 0x3F, 0xF6}, {"\x3F", "\x3F", "\x6A\x99\x4F"}},
    {0x55, {0x55, 0x55, 0x55}, {"\x55", "\x55", "\x55"}},
    {0xFE, {0xFE, 0xFE, 0xFE}, {"\x31\x99\x55", "\x31\x99\x55", "\x6A\x99\x55"}},
};

struct Written {
    std::string text;
    Code code;
};

// The table's form for a degree; a vowel outside the table is written as its code.
Written fromTable(Code c, int degree) {
    const std::size_t d = std::size_t(std::clamp(degree, 1, 3) - 1);
    for (const VowelRow& row : kVowelTable)
        if (row.key == c) return {std::string(row.texts[d]), row.codes[d]};
    return {std::string(1, char(c)), c};
}

bool isILike(Code c) { return c == 0x49 || c == 0x69 || c == 0xBC || c == 0xBD || c == 0xEC; }
bool isOLike(Code c) { return c == 0x4F || c == 0x55 || c == 0xF6 || c == 0xFE; }

class VowelWriter {
public:
    VowelWriter(TWordList& list, const PhraseSounds& sounds, std::size_t i)
        : list_(list), sounds_(sounds), i_(i), sound_(sounds.sound(i)),
          degree_(sounds.syllable(i).effectiveDegree()), pass1_(list.pass == 1) {}

    SoundForm write() {
        if (degree_ == 3) sound_.length = kHalfLong;
        if (const auto bare = bareForm()) return {*bare, true};
        const Written form = degree_ == 3 ? stressed() : unstressed();
        sound_.code = form.code;
        return {withSigns(form.text), false};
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

    // а and о after у before the stress: an open vowel without any sign.
    std::optional<std::string> bareForm() const {
        if (previousCode() != code::kU) return std::nullopt;
        if (code() == code::kA && degree_ < 2 && stressFollows()) return "&";
        if (code() == code::kO && degree_ == 1) return "&";
        return std::nullopt;
    }

    // A stressed е or э between soft sounds is closed; before a half-soft sound it is closed in
    // the first reading only.
    Written stressed() {
        const int right = sound_.rightSoftness;
        if (code() == code::kI && afterSoftSign()) return {"ji", code::kI};
        if (code() == code::kYBack) return {"\xEC", code::kYBackStressed};
        if (code() == code::kE && right == kSoft && sound_.softness == kSoft && !spelledE())
            return {"e", code::kE};
        if (code() == code::kE && right == kHalfSoft && sound_.softness != kHard && pass1_) {
            closeBeforeHalfSoft();
            return {"e", code::kE};
        }
        if (code() == code::kJe && right != kHard) {
            if (right == kSoft) return {"j\xFD" "e", code::kJe};
            if (!pass1_) return {"j\xFD" "E", code::kJe};
            closeBeforeHalfSoft();
            return {"j\xFD" "e", code::kJe};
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
        if (isE && before == code::kTsMerged)
            return degree_ > 1 ? Written{"\xED\xD3", code::kYBack} : Written{"9", code::kSchwa};
        if (isE && wordEnd() && degree_ < 2 && sounds_.word(i_).schwaEnding &&
            (c == code::kJe || sound_.softness != kHard))
            return {c == code::kJe ? "19" : "9", code::kSchwa};
        if (c == code::kYa) return iotatedA();
        if ((c == code::kA || c == code::kE) && sound_.softness != kHard && !spelledE()) return softAE();
        if (c == code::kJe)
            return degree_ == 2 ? Written{"1I\xC2", code::kY} : Written{"1\xD4", code::kFrontI};
        if ((c == code::kA || c == code::kE || c == code::kO) && sounds_.syllable(i_).forcedDegree == 0 &&
            sound_.softness != kHard)
            return {"I", code::kY};
        if (c == code::kI && afterSoftSign()) {
            const Written row = fromTable(c, degree_);
            return {"1" + row.text, row.code};
        }
        if (c == code::kI && !pass1_ && before == code::kOptSoft) return {"\xED", code::kYBack};
        if (c == code::kYHard) return {"\xED\xD3", code::kYBack};
        if (c == code::kA && degree_ < 2 && atEnd() && softBefore(before)) return {"9", code::kSchwa};
        return fromTable(c, degree_);
    }

    // е/э after ж ш Ж ц.
    Written afterHushing(Code before) const {
        if (degree_ < 2 && !wordEnd()) return {"9", code::kSchwa};
        if (before == code::kZhLong) return {"\xD4", code::kFrontI};
        if (wordEnd()) return {"9", code::kSchwa};
        return {"\xED\xD3", code::kYBack};
    }

    Written iotatedA() const {
        if (degree_ < 2 && atEnd()) return {"19", code::kSchwa};
        if (degree_ > 1 || wordEnd())
            return degree_ == 2 ? Written{"1I\xC2", code::kY} : fromTable(code(), degree_);
        return {"1\xD4", code::kFrontI};
    }

    Written softAE() const {
        if (code() == code::kA && degree_ < 2 && atEnd()) return {"9", code::kSchwa};
        if (degree_ < 2) return {"\xD4", code::kFrontI};
        static const std::string dlya = cp1251("для");
        if (withoutCodes(sounds_.word(i_).text) == dlya) return {"&", code::kOpenA};
        return {"I\xC2", code::kY};
    }

    // й, J, Ж, Ш, щ, ч before а, or а marked soft.
    bool softBefore(Code before) const {
        return before == code::kJ || before == code::kGlide || before == code::kZhLong ||
               before == code::kShLong || before == code::kShch || before == code::kCh ||
               sound_.softness != kHard;
    }

    std::string withSigns(const std::string& text) const {
        std::string before;
        std::string after;
        if (list_.option(kVowelSigns)) {
            const Code c = code();
            if ((degree_ == 3 || c == code::kU) && !text.starts_with('j') && !isILike(c))
                before =
                    sign(neighbourValue(sound_.softness, sounds_.previous(i_)), isOLike(c) ? '\x99' : '\xFD');
            if (degree_ == 3) after = sign(neighbourValue(sound_.rightSoftness, sounds_.next(i_)), '\xFD');
        }
        return before + text + lengthSign() + after;
    }

    // A neighbour written as ы counts as soft for the fronting signs.
    int neighbourValue(int value, std::size_t neighbour) const {
        return sounds_.codeAt(neighbour) == code::kY ? kSoft : value;
    }

    std::string sign(int value, char mark) const {
        if (value == kSoft) return std::string(1, mark);
        if (value == kHalfSoft && pass1_) return std::string("\xAB") + mark + "\xBB";
        return {};
    }

    std::string lengthSign() const {
        switch (sound_.length) {
            case kHalfLong: return ";";
            case kLong: return ":";
            case kOptionallyLong: return "(:)";
            default: return {};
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

SoundForm writeVowel(TWordList& list, const PhraseSounds& sounds, std::size_t i) {
    return VowelWriter(list, sounds, i).write();
}

}  // namespace nerq::transcription
