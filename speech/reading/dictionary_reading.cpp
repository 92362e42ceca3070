/*
 * Connects an opened TPronDict to the readers. DictionaryVoice turns KeyVoice calls into
 * dictionary look-ups, spoken words and pauses, and can note each one in an optional protocol
 * list. DictionaryReading routes each command letter to the matching reader through that voice. It
 * loads the Russian letter names the first time they are asked for.
 */
#include "speech/reading/dictionary_reading.h"

#include "common/env/course_file.h"
#include "speech/reading/clock_date.h"
#include "speech/reading/command_option.h"
#include "speech/reading/number_reading.h"
#include "speech/reading/running_text.h"
#include "speech/reading/spelling.h"

namespace nerq::speech::reading {
namespace {

constexpr const char* kMissingWordKey = "%%fehlt";
constexpr const char* kLetterFile = "RuSpell.txt";

}  // namespace

bool DictionaryVoice::has(const std::string& key) {
    audio::TAudioSeg entry;
    LookupState state;
    // The entry and state filled by the look-up are dropped; only whether the key was found
    // counts.
    return dictionary_.lookup(key.c_str(), entry, state, 0, kAnySpeaker, 0);
}

void DictionaryVoice::speak(const std::string& key) {
    dictionary_.SpeakWord(key, 0, 0, true, kAnySpeaker);
    note(key);
}

void DictionaryVoice::missing(const std::string& key) {
    dictionary_.SpeakWord(kMissingWordKey, 0, 0, true, kAnySpeaker);
    note(key + " ???");
}

void DictionaryVoice::pause(int milliseconds) {
    dictionary_.AddPause(milliseconds);
    // Pauses are noted in tenths of a second with truncation: 250 ms becomes ":P2".
    note(":P" + std::to_string(milliseconds / 100));
}

void DictionaryVoice::note(const std::string& line) {
    if (protocol_) protocol_->push_back(line);
}

DictionaryReading::DictionaryReading(TPronDict& dictionary, Clock clock)
    : dictionary_(dictionary), voice_(dictionary), clock_(std::move(clock)) {}

void DictionaryReading::readCommand(char command, std::string_view text, std::uint16_t options, int) {
    switch (command) {
    // "B" spells with the spelling alphabet and the "2o" form of two forced on.
    case 'B': spell(voice_, text, options | command_option::kSpellingAlphabet | command_option::kZwo); break;
    case 'I': readRunningText(voice_, text, options); break;
    case 'S': spell(voice_, text, options); break;
    // The clock is asked anew for each "T" command.
    case 'T': readToday(voice_, text, options, clock_()); break;
    case 'U': readClockOrDate(voice_, text, 0, options); break;
    case 'Z': readNumber(voice_, text, 0, options); break;
    default: break;  // "A": no abbreviation is known
    }
}

void DictionaryReading::readCharacters(std::string_view text, std::uint16_t options) {
    reading::readCharacters(voice_, text, options);
}

std::string DictionaryReading::russianLetterNames(std::string_view word) {
    if (!letters_) {
        // With no dictionary path the current folder is searched; otherwise ".." is appended to
        // the path as it stands.
        const std::string dir = dictionary_.aixPath().empty() ? "." : dictionary_.aixPath() + "..";
        letters_ = std::make_unique<RussianLetterNames>(env::findCourseFile(dir, kLetterFile));
    }
    return letters_->namesOf(word);
}

}  // namespace nerq::speech::reading
