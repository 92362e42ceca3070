/*
 * Interprets one speech string item by item: "_"-separated words are looked up and queued through
 * SpeechActions, items starting with ":" are commands, and the reading commands go to TextReading.
 * run() loops interpretItem until the text ends or a command ends the string. finished() may then
 * send pos_ back to the start for an ":m" repetition, or to a speaker cycle's restart point for
 * its next pass. SpeechState and the caller's speaker are written through and carry into later
 * calls; charset, pause count and cycle state live for one call.
 */
#include "speech/speech_string.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "speech/lookup.h"

namespace nerq::speech {
namespace {

constexpr char kSeparator = '_';
constexpr int kInitialPauseCount = 5;
constexpr int kPauseStepMs = 100;
constexpr int kDefaultUnitCount = 3;
constexpr int kBetweenPassesMs = 500;
constexpr int kFinalSilenceMs = 100;
constexpr const char* kMissingWordKey = "%%fehlt";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An optional "-" and decimal digits (or, with `hexAllowed`, "$" and hexadecimal digits); no
// digits read as 0. Values beyond an int are held at its limits.
int readNumber(std::string_view text, bool hexAllowed = false) {
    // Digits stop at the first other character: "12ab" is 12, "-" is 0 and hex "$1F" is 31. Each
    // step is held at 0x7fffffff, so "-99999999999" is -2147483647.
    constexpr long long kLimit = 0x7fffffffLL;
    if (hexAllowed && !text.empty() && text[0] == '$') {
        long long value = 0;
        for (std::size_t i = 1; i < text.size() && hexValue(text[i]) >= 0; ++i)
            value = std::min(value * 16 + hexValue(text[i]), kLimit);
        return static_cast<int>(value);
    }
    const bool negative = !text.empty() && text[0] == '-';
    long long value = 0;
    for (std::size_t i = negative ? 1 : 0; i < text.size() && isDigit(text[i]); ++i)
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    return static_cast<int>(negative ? -value : value);
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Letters after ";" are ORed in order, and "t" removes kMoreFollows. The values 0x1000 to 0x6000
// share bits, so "r" then "s" gives 0x3000, the value of "e". Other letters change nothing.
std::uint16_t optionBits(char option, std::uint16_t options) {
    switch (option) {
    case '-': return options | reading_option::kMoreFollows;
    case '.': return options | reading_option::kOrdinal;
    case '2': return options | reading_option::kZwo;
    case 'S': return options | 0x6000;
    case 'e': return options | 0x3000;
    case 'j': return options | reading_option::kYear;
    case 'n': return options | 0x4000;
    case 'r': return options | 0x1000;
    case 's': return options | 0x2000;
    case 'z': return options | 0x5000;
    case 't': return static_cast<std::uint16_t>(options & ~reading_option::kMoreFollows);
    default: return options;
    }
}

// A running speaker cycle: the same stretch of the string is said once by each speaker.
struct SpeakerCycle {
    bool running = false;
    std::size_t commandAt = 0;  // where its ":s<" stands
    int count = 0;
    int pass = 0;
    std::size_t restart = 0;
    // The highest position any pass reached; after the last pass, interpretation resumes there.
    std::size_t furthest = 0;
    bool anyFound = false;
    // Set by every word found in the current pass and cleared when the pass ends; it decides the
    // 500 ms pause before the next pass.
    bool lastFound = false;
};

class Interpreter {
public:
    Interpreter(const std::string& text, const SpeechCall& call, SpeechState& state, SpeechActions& actions,
                TextReading& reading)
        : text_(text), call_(call), state_(state), actions_(actions), reading_(reading), charset_(call.charset) {}

    // The loop stops only through finished(). At the end, or when an item returns false, a running
    // cycle or a pending repetition moves pos_ and the loop goes on. The closing 100 ms silence
    // and "<end>" follow the loop.
    void run() {
        pos_ = startOfText();
        for (;;) {
            if (pos_ >= text_.size() || !interpretItem()) {
                if (finished()) break;
            }
        }
        actions_.addSilence(kFinalSilenceMs, 0);
        note("<end>");
    }

private:
    std::size_t startOfText() const { return !text_.empty() && text_[0] == kSeparator ? 1 : 0; }

    // Where the item or argument that begins at `from` ends: the next "_" or the end.
    std::size_t itemEnd(std::size_t from) const {
        const auto end = text_.find(kSeparator, from);
        return end == std::string::npos ? text_.size() : end;
    }
    void moveAfter(std::size_t end) { pos_ = end < text_.size() ? end + 1 : text_.size(); }

    void note(const std::string& line) {
        if (call_.protocol) call_.protocol->push_back(line);
    }
    int& speaker() { return *call_.speaker; }
    std::uint8_t speakerByte() const { return static_cast<std::uint8_t>(*call_.speaker); }

    // The end of the text or a command that ends the string was reached at pos_. False while
    // a speaker cycle or a repetition goes on.
    bool finished() {
        if (cycle_.running) {
            endCycleBody(pos_);
            return false;
        }
        // Every ":m" met counts down, so the string restarts while the count left is above 0.
        if (repeatsLeft_ && *repeatsLeft_ > 0) {
            cycle_.running = false;
            pos_ = startOfText();
            return false;
        }
        return true;
    }

    // In ":s<3_:P1_dom" the end (12) ends pass 0: pass becomes 1, a word was found so 500 ms is
    // queued, and pos_ returns to 5. After pass 2, running is cleared and pos_ moves to furthest,
    // 12.
    void endCycleBody(std::size_t resumeAt) {
        cycle_.furthest = std::max(cycle_.furthest, resumeAt);
        ++cycle_.pass;
        const bool lastFound = std::exchange(cycle_.lastFound, false);
        if (cycle_.pass < cycle_.count) {
            if (lastFound) actions_.addSilence(kBetweenPassesMs, 0);
            pos_ = cycle_.restart;
            return;
        }
        cycle_.running = false;
        pos_ = cycle_.furthest;
    }

    // False when the item ends the string.
    bool interpretItem() {
        if (text_[pos_] != ':') {
            word();
            return true;
        }
        return command();
    }

    bool command() {
        const std::size_t at = pos_;
        if (at + 1 >= text_.size()) return false;
        const char letter = text_[at + 1];
        std::size_t arg = at + 2;
        const bool cycleStart = letter == 's' && arg < text_.size() && text_[arg] == '<';
        if (cycleStart) ++arg;
        while (arg < text_.size() && text_[arg] == ' ') ++arg;
        const std::size_t end = itemEnd(arg);
        const std::string_view argument = std::string_view(text_).substr(arg, end - arg);
        // While a cycle runs, a command outside kKeepsBody ends the pass at its own position.
        // Because furthest then includes it, the command is met again after the last pass and acts
        // once.
        if (endsCycleBody(letter) && cycle_.running) {
            endCycleBody(at);
            return true;
        }
        switch (letter) {
        case 'P': pause(argument, true); break;
        case 'p': pause(argument, state_.spoken); break;
        // Lasts for the next word only: word() and speakRangeTo reset charset_, while other
        // commands keep it.
        case 'c': charset_ = readNumber(argument); break;
        case 'n':
            state_.segmentTag = readNumber(argument, true);
            pendingRestart_ = at;
            break;
        case 's':
            if (cycleStart) startCycle(at, readNumber(argument), end);
            else if (!setSpeaker(at, readNumber(argument))) return true;
            break;
        case 'm': repeat(argument); break;
        case 'w': return playFile(arg);
        case '|': unitPause(argument); break;
        case 'h': break;
        case 'N': return readN(at, argument, end);
        case 'A': case 'B': case 'I': case 'S': case 'T': case 'U': case 'Z': {
            const auto parsed = parseReadingArgument(argument, followedByText(end));
            reading_.readCommand(letter, parsed.text, parsed.options, charset_);
            break;
        }
        default: return false;
        }
        moveAfter(end);
        return true;
    }

    static bool endsCycleBody(char letter) {
        // Letters that stay inside a cycle body; ":m", ":w", ":h", ":N" and unknown letters end
        // the pass.
        static constexpr std::string_view kKeepsBody = "PpcnsAB|ISTUZ";
        return kKeepsBody.find(letter) == std::string_view::npos;
    }

    bool followedByText(std::size_t end) const {
        // True for ":Z12_dom", false for ":U14.30_." and for ":Z12" at the end.
        return end + 1 < text_.size() && text_[end] == kSeparator && text_[end + 1] != '.';
    }

    void pause(std::string_view argument, bool allowed) {
        if (!allowed) return;
        // A count is kept for later count-less pauses in this call, so ":P2_dom_:P" pauses 200 ms
        // twice and ":P0" silences every later ":P". A ":p" that is not allowed does not read its
        // count.
        if (!argument.empty() && isDigit(argument[0])) pauseCount_ = readNumber(argument);
        if (pauseCount_ <= 0) return;
        actions_.addSilence(static_cast<int>(std::min<long long>(pauseCount_ * 100LL, 0x7fffffff)), state_.segmentTag);
        note(":P" + std::to_string(pauseCount_));
        state_.spoken = false;
    }

    void unitPause(std::string_view argument) {
        // With unit 40, ":|2" gives 80 ms; a count of 0 or none means 3, so 120 ms. The tag is 0
        // and the spoken flag stays as it was.
        if (state_.pauseUnit <= 0) return;
        int count = readNumber(argument);
        if (count == 0) count = kDefaultUnitCount;
        const long long ms = static_cast<long long>(state_.pauseUnit) * count;
        actions_.addSilence(static_cast<int>(std::clamp<long long>(ms, -0x7fffffff, 0x7fffffff)), 0);
    }

    // False when the cycle body ended here instead; the command acts once the cycle is over.
    bool setSpeaker(std::size_t at, int value) {
        // Inside a cycle, a different speaker ends the pass; the command is met again after the
        // last pass and then sets the speaker.
        if (cycle_.running && value != speaker()) {
            endCycleBody(at);
            return false;
        }
        speaker() = value;
        return true;
    }

    void startCycle(std::size_t at, int count, std::size_t end) {
        // The count becomes the speaker even when it is 0 or less and no cycle starts.
        speaker() = count;
        if (cycle_.running && cycle_.commandAt == at) {  // met again at the start of a later pass
            pendingRestart_.reset();
            return;
        }
        if (count <= 0) return;
        SpeakerCycle cycle;
        cycle.running = true;
        cycle.commandAt = at;
        cycle.count = std::min(count, kMaxCycleSpeakers);
        // A pending ":n" becomes the restart point, so ":n4_:s<2_dom" starts each pass at ":n4"
        // and sets tag 4 again. An ":s<" met while another cycle runs replaces that cycle and
        // restarts after itself.
        if (pendingRestart_ && !cycle_.running) {
            cycle.restart = *pendingRestart_;
            pendingRestart_.reset();
        } else {
            cycle.restart = end < text_.size() ? end + 1 : text_.size();
        }
        cycle_ = cycle;
    }

    void repeat(std::string_view argument) {
        // The first ":m" fixes the count, at most kMaxRepetitions. ":m3" leaves 2, 1 and 0 on its
        // three visits, so there are three runs; ":m" or ":m0" leaves -1, so there is one.
        if (!repeatsLeft_) repeatsLeft_ = std::min(readNumber(argument), kMaxRepetitions);
        --*repeatsLeft_;
    }

    bool playFile(std::size_t arg) {
        std::string name;
        std::size_t end;
        const char quote = arg < text_.size() ? text_[arg] : '\0';
        // Quoted names may hold blanks and "_"; without a closing quote, the name runs to the end
        // of the text.
        if (quote == '"' || quote == '\'') {
            const auto close = text_.find(quote, arg + 1);
            const std::size_t nameEnd = close == std::string::npos ? text_.size() : close;
            name = text_.substr(arg + 1, nameEnd - arg - 1);
            end = itemEnd(std::min(nameEnd + 1, text_.size()));
        } else {
            end = itemEnd(arg);
            name = text_.substr(arg, end - arg);
        }
        note(name);
        state_.spoken = true;
        actions_.playFile(name, state_.segmentTag);
        moveAfter(end);
        return true;
    }

    bool readN(std::size_t at, std::string_view argument, std::size_t end) {
        if (!argument.empty() && argument[0] == 'D') {
            const auto parsed = parseReadingArgument(argument.substr(1), followedByText(end));
            reading_.readCharacters(parsed.text, parsed.options);
            moveAfter(end);
            return true;
        }
        const bool spellUnknown = !argument.empty() && argument[0] == 'R';
        const std::string word = trimBlanks(spellUnknown ? argument.substr(1) : argument);
        state_.spoken = true;
        // A found word is queued with tag 0 and is not written to the protocol; spoken is set even
        // when nothing is found.
        if (actions_.hasWord(word, speakerByte(), charset_)) {
            actions_.speakWord(word, charset_, 0, true, speakerByte());
        } else if (spellUnknown) {
            // Unknown ":NR" words are replaced in text_ by their letter names, and interpretation
            // goes on at the same place: ":NRzz_dom" with "z-_z" becomes "z-_z_dom". Without
            // names, or with plain ":N", the word is dropped.
            const std::string names = reading_.russianLetterNames(word);
            if (!names.empty()) {
                text_.replace(at, end - at, names);  // the letters are said in the word's place
                pos_ = at;
                return true;
            }
        }
        moveAfter(end);
        return true;
    }

    void word() {
        const std::size_t end = itemEnd(pos_);
        const std::string word = trimBlanks(std::string_view(text_).substr(pos_, end - pos_));
        if (word.empty()) {
            moveAfter(end);
            return;
        }
        if (speakRangeTo(word, end)) return;
        if (word[0] == '.') {
            rangeFromPrevious(text_.find('.', pos_), end);
        } else if (cycle_.running) {
            cycleWord(word, end);
        } else {
            plainWord(word);
            moveAfter(end);
        }
        charset_ = call_.charset;
    }

    // "word_.._last": every entry from the word to the last.
    bool speakRangeTo(const std::string& first, std::size_t end) {
        // At the end of the text, compare sees no characters; "_.._" with nothing after it is no
        // range.
        if (text_.compare(end, 4, "_.._") != 0 || end + 4 >= text_.size()) return false;
        const std::size_t lastEnd = itemEnd(end + 4);
        const std::string last = trimBlanks(std::string_view(text_).substr(end + 4, lastEnd - end - 4));
        actions_.speakRange(first, last, charset_);
        state_.spoken = true;
        previousWord_ = first;
        moveAfter(lastEnd);
        charset_ = call_.charset;
        return true;
    }

    // ".": nothing; "..last" or ".._last": the entries from the word before to the last.
    void rangeFromPrevious(std::size_t dot, std::size_t end) {
        if (end - dot <= 1) {
            moveAfter(end);
            return;
        }
        // "..kot" gives kot, and "..", followed by "_kot", moves past that "_". The range starts
        // at previousWord_ and sets neither spoken nor previousWord_.
        std::size_t restAt = std::min(dot + 2, text_.size());
        if (restAt == end && restAt < text_.size()) ++restAt;  // the "_" right after ".."
        const std::size_t restEnd = itemEnd(restAt);
        actions_.speakRange(previousWord_, trimBlanks(std::string_view(text_).substr(restAt, restEnd - restAt)), charset_);
        moveAfter(restEnd);
    }

    void cycleWord(const std::string& word, std::size_t end) {
        // Pass n speaks as speaker n, without fallback.
        const auto passSpeaker = static_cast<std::uint8_t>(cycle_.pass);
        previousWord_ = word;
        if (actions_.speakWord(word, charset_, state_.segmentTag, false, passSpeaker)) {
            state_.spoken = true;
            note(word);
            cycle_.lastFound = true;
            cycle_.anyFound = true;
            moveAfter(end);
            return;
        }
        // A word missing for the pass's speaker ends the pass. If that was the last pass and no
        // pass found anything, the word is tried once with fallback for any speaker.
        endCycleBody(end < text_.size() ? end + 1 : text_.size());
        if (!cycle_.running && !cycle_.anyFound &&
            actions_.speakWord(word, charset_, state_.segmentTag, true, kAnySpeaker))
            note(word);
    }

    void plainWord(const std::string& word) {
        previousWord_ = word;
        state_.spoken = true;
        if (actions_.speakWord(word, charset_, state_.segmentTag, true, speakerByte())) {
            note(word);
            return;
        }
        actions_.speakWord(kMissingWordKey, 0, 0, true, kAnySpeaker);
        note(word + " ???");
    }

    std::string text_;
    const SpeechCall& call_;
    SpeechState& state_;
    SpeechActions& actions_;
    TextReading& reading_;
    std::size_t pos_ = 0;
    int charset_;
    int pauseCount_ = kInitialPauseCount;
    std::optional<int> repeatsLeft_;
    SpeakerCycle cycle_;
    std::optional<std::size_t> pendingRestart_;
    std::string previousWord_;
};

}  // namespace

ReadingArgument parseReadingArgument(std::string_view argument, bool followedByText) {
    ReadingArgument parsed;
    const auto semicolon = argument.find(';');
    parsed.text = std::string(argument.substr(0, semicolon));
    // With ";", only the letters after it decide, so ":B y;S_..." has no more-follows bit even
    // though text follows.
    if (semicolon == std::string_view::npos) {
        if (followedByText) parsed.options = reading_option::kMoreFollows;
        return parsed;
    }
    for (const char option : argument.substr(semicolon + 1)) parsed.options = optionBits(option, parsed.options);
    return parsed;
}

void interpretSpeechString(const std::string& text, const SpeechCall& call, SpeechState& state,
                           SpeechActions& actions, TextReading& reading) {
    // A local speaker stands in when the caller gives none; whatever the string sets there is lost
    // on return.
    int anySpeaker = kAnySpeaker;
    SpeechCall withSpeaker = call;
    if (!withSpeaker.speaker) withSpeaker.speaker = &anySpeaker;
    Interpreter(text, withSpeaker, state, actions, reading).run();
}

}  // namespace nerq::speech
