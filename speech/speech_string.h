#pragma once
// The speech strings the viewer sends: words separated by "_", mixed with colon commands for
// pauses, speakers, repetition, sound files and text reading. The interpreter only queues
// through SpeechActions and returns.
#include <cstdint>
#include <string>
#include <vector>

#include "speech/speech_actions.h"
#include "speech/text_reading.h"

namespace nerq::speech {

// Set from outside by the speech engine window before each batch of commands, and changed by
// the strings themselves.
struct SpeechState {
    int pauseUnit = 0;      // milliseconds of ":|"
    int segmentTag = 0;     // tag of the sounds queued for words, pauses and files
    bool spoken = false;    // something was said since the last pause
};

struct SpeechCall {
    int charset = 0;
    std::vector<std::string>* protocol = nullptr;  // words said, "<word> ???", ":P<n>", files, "<end>"
    int* speaker = nullptr;                        // the caller's, kept across calls; 255 any
};

// Limits that keep a string from the outside from queueing without end.
inline constexpr int kMaxRepetitions = 1000;
inline constexpr int kMaxCycleSpeakers = 256;

void interpretSpeechString(const std::string& text, const SpeechCall& call, SpeechState& state,
                           SpeechActions& actions, TextReading& reading);

// The option bits of a text reading command whose argument (after the letter) is `argument`,
// and the text before its ";". `followedByText`: "_" and a character other than "." follow.
struct ReadingArgument {
    std::string text;
    std::uint16_t options = 0;
};
ReadingArgument parseReadingArgument(std::string_view argument, bool followedByText);

}  // namespace nerq::speech
