/*
 * Reads running text piece by piece. After skipping blanks, each piece is tried first as a clock
 * time or date, then as a number (after an apostrophe, after a minus sign, or starting with a
 * digit), and otherwise as a word. A "!" hands the rest of the text to sayKeys unchanged and ends
 * reading. Each word sets caseBits_, which the next piece's options carry unless the command
 * already asks for an ordinal, so "am 3. Mai" and "der 3. Mai" end the ordinal differently. A word
 * with no matching key is split at a hyphen, read letter by letter, or met with a hesitation key.
 */
#include "speech/reading/running_text.h"

#include <string>

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "speech/reading/character_keys.h"
#include "speech/reading/clock_date.h"
#include "speech/reading/command_option.h"
#include "speech/reading/number_reading.h"
#include "speech/reading/say_key.h"
#include "speech/reading/text_words.h"

namespace nerq::speech::reading {
namespace {

using namespace command_option;

// Longer words are cut to this many characters before look-up.
constexpr std::size_t kMaxSaidWord = 40;
// Said for a word whose second letter is lower case and for which no key matches.
constexpr const char* kHesitation = "%%he";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDigitAt(std::string_view text, std::size_t i) { return i < text.size() && isDigit(text[i]); }

// Characters that belong to one word's run; pos_ moves past the whole run even when only part of
// it is said.
bool isWordSign(char c) {
    static constexpr std::string_view kSigns = "-.\xB0%\x89&\xA7#\xB5\"@\xE0'<>+\x9B\xB2\xB3/";
    return text::isWesternLetter(c) || isDigit(c) || kSigns.find(c) != std::string_view::npos;
}

// The part of the run that is looked up: for "Haus." the run is "Haus." but only "Haus" is said.
bool isSaidPart(char c) {
    return text::isWesternLetter(c) || isDigit(c) || c == '\'' || c == '\xA6' || c == '-' || c == '\xBB';
}

// A digit-by-digit run goes on through letters, dots and blanks.
bool isSpelledRun(char c) { return text::isWesternLetter(c) || isDigit(c) || c == '\'' || c == '\xA6' || c == '.' || c == ' '; }

// "0341 97" and "3 4 5" are said digit by digit; "0,5" and other numbers as numbers.
bool digitByDigit(std::string_view text, std::size_t i) {
    // A leading zero means single digits unless a comma follows, so "0341" is spelled but "0,5" is
    // read as a number. Otherwise a digit, a blank and a digit start a run such as "3 4 5".
    if (text[i] == '0' && !(i + 1 < text.size() && text[i + 1] == ',')) return true;
    return i + 2 < text.size() && text[i + 1] == ' ' && isDigit(text[i + 2]);
}

bool isLowerLetter(char c) { return text::westUpper(c) != c; }

class RunningText {
public:
    RunningText(KeyVoice& voice, std::string_view text, std::uint16_t command)
        : voice_(voice), text_(text), command_(command) {}

    void read() {
        while (pos_ < text_.size()) {
            while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
            if (pos_ >= text_.size()) break;
            // With kOrdinal in the command, the previous word's form bits are left out.
            const auto options = static_cast<std::uint16_t>(command_ | ((command_ & kOrdinal) ? 0 : caseBits_));
            if (text_[pos_] == '!') {
                sayKeys(voice_, text_.substr(pos_ + 1), 0);
                return;
            }
            readPiece(options);
        }
    }

private:
    // The clock and date reader goes first, so "14.30" becomes a time rather than a number.
    void readPiece(std::uint16_t options) {
        if (const auto end = readClockOrDate(voice_, text_, pos_, options)) {
            pos_ = *end;
        } else if (text_[pos_] == '\'' && isDigitAt(text_, pos_ + 1)) {
            // For "'98" the apostrophe is skipped and 98 is read as a number.
            pos_ = passed(readNumber(voice_, text_, pos_ + 1, options));
        } else if (text_[pos_] == '-' && isDigitAt(text_, pos_ + 1)) {
            // "Minus-" ends in "-" because a number always follows it, as in "-5 Grad".
            sayKey(voice_, "Minus-", say_option::kTolerant);
            pos_ = passed(readNumber(voice_, text_, pos_ + 1, options));
        } else if (isDigit(text_[pos_])) {
            readDigits(options);
        } else {
            readWord();
        }
    }

    // Never stands still: a reader that read nothing passes one character.
    std::size_t passed(std::size_t end) const { return end > pos_ ? end : pos_ + 1; }

    void readDigits(std::uint16_t options) {
        if (!digitByDigit(text_, pos_)) {
            pos_ = passed(readNumber(voice_, text_, pos_, options));
            return;
        }
        std::size_t end = pos_;
        while (end < text_.size() && isSpelledRun(text_[end])) ++end;
        while (end > pos_ + 1 && text_[end - 1] == ' ') --end;
        readCharacters(voice_, text_.substr(pos_, end - pos_), character_option::kZwo);
        pos_ = end;
    }

    void readWord() {
        std::size_t end = pos_;
        while (end < text_.size() && isWordSign(text_[end])) ++end;
        std::size_t said = pos_;
        while (said < end && isSaidPart(text_[said])) ++said;
        // A first character that is no said part is still taken alone, together with a hyphen
        // right after it. In "A.D., Rom" the comma becomes its own word and is said as ",-".
        if (said == pos_) said = pos_ + 1;
        if (said < text_.size() && text_[said] == '-') ++said;
        // This lets pos_ pass the forced character even when it is no word sign.
        if (end < said) end = said;
        const std::string word(text_.substr(pos_, std::min(said - pos_, kMaxSaidWord)));
        std::size_t next = end;
        while (next < text_.size() && text_[next] == ' ') ++next;
        // The key gets a trailing "-" when any piece other than a full stop follows, so the final
        // "Haus" in "das Haus." stays unjoined.
        const bool joined = next < text_.size() && text_[next] != '.';
        // The whole run is compared, so "A.Dr." is not taken as the phrase and only its said part
        // "A" is read.
        if (isAnnoDomini(text_.substr(pos_, end - pos_))) {
            sayWord("Anno", true);
            sayWord("Domini", joined);
            // The number after the phrase takes the form caseBits gives "Domini", which the test
            // table expects to be the year form.
            caseBits_ = caseBits("Domini");
        } else {
            sayWord(word, joined);
            caseBits_ = caseBits(word);
        }
        pos_ = end;
    }

    // "A.D." standing as a word of its own, in any case; its letters alone would be spelled.
    static bool isAnnoDomini(std::string_view run) { return text::westUpper(run) == "A.D."; }

    // Look-ups are tolerant and quiet, so a failed word makes no missing sound and goes on to the
    // fallbacks below.
    void sayWord(const std::string& word, bool joined) {
        const auto options = static_cast<std::uint8_t>(say_option::kTolerant | say_option::kQuiet |
                                                       (joined ? say_option::kJoin : 0));
        if (sayKey(voice_, word, options)) return;
        const auto hyphen = word.find('-');
        // A hyphen at the very end is not split on, since the first part would be the whole word
        // again and would recurse without end.
        if (hyphen != std::string::npos && hyphen + 1 < word.size()) {
            sayWord(word.substr(0, hyphen + 1), true);
            sayWord(word.substr(hyphen + 1), joined);
        } else if (word.size() == 1 || !isLowerLetter(word[1])) {
            readCharacters(voice_, word, joined ? character_option::kMoreFollows : 0);
        } else {
            sayKey(voice_, kHesitation, say_option::kTolerant);
        }
    }

    KeyVoice& voice_;
    std::string_view text_;
    std::uint16_t command_;
    // Form bits of the last word read; zero before the first word.
    std::uint16_t caseBits_ = 0;
    std::size_t pos_ = 0;
};

}  // namespace

// Blanks are cut from both ends first; a text of blanks only says nothing.
void readRunningText(KeyVoice& voice, std::string_view text, std::uint16_t commandOptions) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    RunningText(voice, text, commandOptions).read();
}

}  // namespace nerq::speech::reading
