/*
 * Turns a pattern and a broken-down time into text by scanning the pattern left to right. Each run
 * of one letter, case ignored, is measured by runLength, clipped to the longest form that letter
 * knows, and replaced by a number or a German name from the tables; any rest of the run is read as
 * a new token. A flag carried from token to token lets "m" mean minutes after an hour. shortDate
 * is formatDateTime with a fixed pattern.
 */
#include "player/results/date_format.h"

#include <array>
#include <cctype>
#include <cstdio>


namespace nerq::player {
namespace {

const std::array<const char*, 12> kShortMonths = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                   "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const std::array<const char*, 12> kLongMonths = {"Januar", "Februar", "M\xE4rz",  "April",   "Mai",      "Juni",
                                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const std::array<const char*, 7> kShortDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const std::array<const char*, 7> kLongDays = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                              "Donnerstag", "Freitag", "Samstag"};

// Zero-pads to at least `digits` places through snprintf's * width: number(7, 2) gives "07", and
// number(2026, 2) stays "2026".
std::string number(int value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
    return buffer;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Length of the run of the character at `at`, case ignored, so "MMm" counts 3; it is at least 1,
// since the first character matches itself.
size_t runLength(std::string_view pattern, size_t at) {
    size_t end = at;
    while (end < pattern.size() && lower(pattern[end]) == lower(pattern[at])) ++end;
    return end - at;
}

}  // namespace

std::string formatDateTime(std::string_view pattern, const std::tm& t) {
    std::string out;
    bool afterHour = false;  // "m" right after an hour (separators between) means minutes
    size_t at = 0;
    while (at < pattern.size()) {
        const char c = lower(pattern[at]);
        // A quote opens literal text that runs to the next identical quote, and an unclosed quote
        // takes the rest of the pattern. Quoted text leaves afterHour as it is, like any other
        // literal.
        if (c == '"' || c == '\'') {
            const size_t close = pattern.find(pattern[at], at + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(at + 1, end - at - 1));
            at = end == pattern.size() ? end : end + 1;
            continue;
        }
        const size_t run = runLength(pattern, at);
        size_t used = run;
        switch (c) {
            case 'd':
                // Longer runs are split: in "ddddd" four letters give the long day name, and the
                // fifth starts a new run that writes the day number.
                used = std::min<size_t>(run, 4);
                out += used == 1 ? std::to_string(t.tm_mday)
                     : used == 2 ? number(t.tm_mday, 2)
                     : used == 3 ? kShortDays[static_cast<size_t>(t.tm_wday) % 7]
                                 : kLongDays[static_cast<size_t>(t.tm_wday) % 7];
                afterHour = false;
                break;
            case 'm':
                used = std::min<size_t>(run, 4);
                // These are minutes only when the last letter token was an hour: in "hh:mm" the
                // colon goes through the default case, which leaves afterHour set. "mmm" right
                // after an hour is still a month name.
                if (afterHour && used <= 2) {
                    out += used == 1 ? std::to_string(t.tm_min) : number(t.tm_min, 2);
                } else {
                    // The modulo keeps the table index within its twelve entries.
                    const auto month = static_cast<size_t>(t.tm_mon) % 12;
                    out += used == 1 ? std::to_string(t.tm_mon + 1)
                         : used == 2 ? number(t.tm_mon + 1, 2)
                         : used == 3 ? kShortMonths[month]
                                     : kLongMonths[month];
                }
                afterHour = false;
                break;
            case 'y':
                // Only two and four are year widths: a run of four or more takes four, and shorter
                // runs take two, so a single "y" also gives "26" for 2026.
                used = run >= 4 ? 4 : std::min<size_t>(run, 2);
                out += used == 4 ? number(t.tm_year + 1900, 4) : number((t.tm_year + 1900) % 100, 2);
                afterHour = false;
                break;
            case 'h':
                used = std::min<size_t>(run, 2);
                out += used == 1 ? std::to_string(t.tm_hour) : number(t.tm_hour, 2);
                // Only an hour sets the flag that makes the next m or mm minutes; every other
                // letter token clears it.
                afterHour = true;
                break;
            case 'n':
            case 's': {
                used = std::min<size_t>(run, 2);
                const int value = c == 'n' ? t.tm_min : t.tm_sec;
                out += used == 1 ? std::to_string(value) : number(value, 2);
                afterHour = false;
                break;
            }
            // Each slash is handled on its own, so "//" gives two dots.
            case '/': out += '.'; used = 1; break;  // the German date separator
            default: out += pattern[at]; used = 1; break;
        }
        // `used` can be less than the run, so what is left of a long run is read as a fresh token
        // on the next pass.
        at += used;
    }
    return out;
}

// Day and month are both zero-padded and the slashes become dots: 5 March 2026 gives "05.03.2026".
std::string shortDate(const std::tm& t) { return formatDateTime("dd/mm/yyyy", t); }

}  // namespace nerq::player
