#pragma once
// Dates and times written the way a German system writes them, by the patterns of the player's
// log and pages.
#include <ctime>
#include <string>
#include <string_view>

namespace nerq::player {

// Formats the broken-down local time `t` by `pattern`: d dd ddd dddd (day, German short and
// long day names), m mm mmm mmmm (month; "m"/"mm" right after an hour are minutes), yy yyyy,
// h hh, n nn (minutes), s ss, "text" or 'text' as it stands, any other character as it is.
// Names are CP1252 ("Mrz", "März").
std::string formatDateTime(std::string_view pattern, const std::tm& t);

// The short date of the German system: "13.12.2026".
std::string shortDate(const std::tm& t);

}  // namespace nerq::player
