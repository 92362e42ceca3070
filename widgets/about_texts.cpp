#include "widgets/about_texts.h"

#include <array>

#include <sys/utsname.h>

#include "common/text/case_map.h"
#include "common/text/codepage.h"

namespace nerq::widgets {

std::string copyrightWithYear(std::string_view copyright, int year) {
    static constexpr std::string_view kPlaceholder = "%yyyy%";
    std::string text(copyright);
    // Only the first placeholder is replaced; any later one stays as it is.
    const std::size_t at = text.find(kPlaceholder);
    if (at == std::string::npos) return text;
    text.erase(at, kPlaceholder.size());
    const std::string yearText = std::to_string(year);
    // Year already present: "© 2003, %yyyy%" in 2003 becomes "© 2003, " with at = 8. text[6] is
    // the comma, so the result is "© 2003 ".
    if (text.find(yearText) == std::string::npos)
        text.insert(at, yearText);
    else if (at >= 2 && text[at - 2] == ',')
        text.erase(at - 2, 1);
    return text;
}

std::string secondHeadLine(std::string_view head2, std::string_view fileVersion) {
    // The degree sign in its 8-bit form, made once.
    static const std::string kDegree = text::de("°");
    if (head2.ends_with(kDegree)) return std::string(head2.substr(0, head2.size() - kDegree.size()));
    return std::string(head2) + " " + std::string(fileVersion);
}

std::string operatingSystemName(int code) {
    static constexpr std::array<std::string_view, 22> kNames = {
        "",   "?",  "3",    "95", "98",        "98SE",          "ME",           "NT",
        "2000", "XP", "2003", "Vista (32-Bit)", "2008 (32 Bit)", "7 (32-Bit)", "XP (64 Bit)",
        "Vista (64-Bit)", "2008 (64-Bit)", "7 (64 Bit)", "8 (32-Bit)", "8 (64-Bit)", "10 (32-Bit)",
        "10 (64-Bit)"};
    // Negative codes and codes from 22 upward fall outside the table.
    if (code < 0 || std::size_t(code) >= kNames.size()) return "?";
    return std::string(kNames[std::size_t(code)]);
}

std::string systemLine(std::string_view system, std::string_view release, std::string_view machine) {
    return std::string(system) + " " + std::string(release) + " (" + std::string(machine) + ")";
}

std::string runningSystemLine() {
    struct utsname names {};
    // If uname fails, the line falls back to just "Linux".
    if (::uname(&names) != 0) return "Linux";
    return systemLine(names.sysname, names.release, names.machine);
}

bool isBitmapFileName(std::string_view name) {
    // Only the last four characters are lowered and compared, so "x.BMP" matches and "bmp" is too
    // short.
    return name.size() >= 4 && text::westLower(name.substr(name.size() - 4)) == ".bmp";
}

// With no '?' in the text, find gives npos and substr keeps the whole address.
std::string shownEmail(std::string_view email) { return std::string(email.substr(0, email.find('?'))); }

}  // namespace nerq::widgets
