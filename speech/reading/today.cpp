/*
 * Turns the today commands into speech from a LocalTime handed in, so readToday never reads the
 * clock itself. The date and the time go as text through readRunningText; the greeting goes as a
 * key string through sayKeys. systemTime is the one place that reads the machine's clock.
 */
#include "speech/reading/today.h"

#include <array>
#include <ctime>
#include <string>

#include "speech/reading/running_text.h"
#include "speech/reading/say_key.h"

namespace nerq::speech::reading {
namespace {

constexpr std::array<const char*, 12> kMonthShort = {"Jan", "Feb", "M\xE4rz", "April", "Mai", "Juni",
                                                     "Juli", "August", "Sept", "Okt", "Nov", "Dez"};

// Hours up to 9 give the morning greeting, 10 to 11 and 14 to 17 "Guten Tag", 12 to 13 "Mahlzeit",
// and 18 onward the evening greeting.
const char* greeting(int hour) {
    if (hour <= 9) return "1Guten Morgen-4";
    if (hour <= 11) return "Guten Tag-";
    if (hour <= 13) return "Mahlzeit-";
    if (hour >= 18) return "Guten Abend-4";
    return "Guten Tag-";
}

std::string twoDigits(int value) {
    const std::string digits = std::to_string(value);
    // Pads to two digits, so 9 hours 5 minutes become "9:05".
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

LocalTime systemTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

void readToday(KeyVoice& voice, std::string_view argument, std::uint16_t options, const LocalTime& now) {
    if (!argument.empty() && argument[0] == '.') {
        // A month outside 1 to 12 falls back to January, so the index stays inside the array.
        const int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
        // For day 3 of month 3, ".am" gives "am 3.März " followed by the year.
        const std::string text = std::string(argument.substr(1)) + " " + std::to_string(now.day) + "." +
                                 kMonthShort[static_cast<std::size_t>(month - 1)] + " " + std::to_string(now.year);
        readRunningText(voice, text, options);
    } else if (argument == ":") {
        readRunningText(voice, std::to_string(now.hour) + ":" + twoDigits(now.minute), options);
    } else if (argument == "G") {
        // Any other argument says nothing.
        sayKeys(voice, greeting(now.hour), 0);
    }
}

}  // namespace nerq::speech::reading
