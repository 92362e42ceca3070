#pragma once
// The lines of the About box that follow rules of their own. Texts are 8-bit (CP1252).
#include <string>
#include <string_view>

namespace nerq::widgets {

// "%yyyy%" gives way to the program file's year, unless the text names that year already;
// then a comma two places before the placeholder goes too ("2003, %yyyy%" in 2003: "2003 ").
std::string copyrightWithYear(std::string_view copyright, int year);

// A text ending in "°" is shown without it; any other is followed by a blank and the version.
std::string secondHeadLine(std::string_view head2, std::string_view fileVersion);

// The name of an operating-system code (0..21); "?" for a code outside the table.
std::string operatingSystemName(int code);
// The line at the bottom left names the system the program runs on: "Linux 6.1.0 (x86_64)".
std::string systemLine(std::string_view system, std::string_view release, std::string_view machine);
std::string runningSystemLine();

// A picture name ending in ".bmp", in any case, names a file rather than a resource.
bool isBitmapFileName(std::string_view name);

// The e-mail line shows the address without its "?subject=..." part.
std::string shownEmail(std::string_view email);

}  // namespace nerq::widgets
