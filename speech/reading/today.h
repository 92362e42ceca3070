#pragma once
// Today's date, the time and a greeting for the time of day, from one clock that tests fix.
#include <cstdint>
#include <functional>
#include <string_view>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
};
using Clock = std::function<LocalTime()>;

// The local time of the machine.
LocalTime systemTime();

// ".am": "am" and today's date; ":": the time; "G": the greeting.
void readToday(KeyVoice& voice, std::string_view argument, std::uint16_t commandOptions, const LocalTime& now);

}  // namespace nerq::speech::reading
