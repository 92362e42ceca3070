/*
 * Parses a clean-up command into an age in days and a local folder, and turns the age into a
 * local-midnight cut-off. It then deletes WAV files below the folder whose modification time is
 * older. cleanUpRecordings collects all matching files during the directory walk and deletes them
 * only afterwards, so removal never disturbs the running iterator.
 */
#include "speech/recording/clean_up.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/env/course_file.h"
#include "common/text/case_map.h"

namespace nerq::speech::recording {
namespace {

namespace fs = std::filesystem;

// Clamping every step at this cap keeps value * base far from overflowing long long.
constexpr long long kMaxAgeDays = 100000;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A decimal number, "-" before it for a negative one, "$" before it for hexadecimal; 0 when
// there is none. `at` moves past what was read.
long long leadingNumber(const std::string& text, std::size_t& at) {
    const bool hex = at < text.size() && text[at] == '$';
    const bool negative = !hex && at < text.size() && text[at] == '-';
    if (hex || negative) ++at;
    const int base = hex ? 16 : 10;
    long long value = 0;
    for (; at < text.size(); ++at) {
        const int digit = hexValue(text[at]);
        if (digit < 0 || digit >= base) break;
        // "$1E" gives 30. "999999" stops at 100000.
        value = std::min(value * base + digit, kMaxAgeDays);
    }
    return negative ? -value : value;
}

bool isWaveFile(const fs::path& path) {
    // extension() includes the dot, so ".WAV" also matches, but ".wave" does not.
    const std::string extension = path.extension().string();  // ".wav": exactly three characters
    return extension.size() == 4 && text::westLower(extension) == ".wav";
}

bool modifiedBefore(const fs::path& path, std::time_t limit) {
    struct stat info {};
    // lstat does not follow links, so a link to an old file is never counted.
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < limit;
}

}  // namespace

std::optional<CleanUpRequest> parseCleanUp(const std::string& text) {
    CleanUpRequest request;
    std::size_t at = 0;
    // "H" means no clean-up, and "D" means age 0, so everything modified before tomorrow goes.
    if (!text.empty() && text[0] == 'H') return std::nullopt;
    if (!text.empty() && text[0] == 'D') {
        request.ageDays = 0;
        at = 1;
    } else {
        const long long age = leadingNumber(text, at);
        // A missing, zero or negative number gives the default of 30 days.
        request.ageDays = age <= 0 ? kDefaultAgeDays : static_cast<int>(age);
    }
    while (at < text.size() && text[at] == ' ') ++at;
    request.folder = env::windowsPathToLocal(text.substr(at));
    // An empty path would walk the working folder.
    if (request.folder.empty()) return std::nullopt;  // never the working folder by accident
    return request;
}

std::time_t cleanUpLimit(std::time_t now, int ageDays) {
    std::tm local{};
    localtime_r(&now, &local);
    // With age 30 the limit is midnight at the start of the day 29 days before today. With age 0
    // it is the start of tomorrow. mktime normalises a day of the month that falls below 1.
    local.tm_mday += 1 - ageDays;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // -1 lets mktime decide daylight saving for the target day itself.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

int cleanUpRecordings(const CleanUpRequest& request, std::time_t now) {
    const std::time_t limit = cleanUpLimit(now, request.ageDays);
    std::vector<fs::path> old;
    std::error_code error;
    fs::recursive_directory_iterator it(request.folder, fs::directory_options::skip_permission_denied, error);
    // The error-code form of increment never throws. The first error ends the walk, and files
    // found up to then are still deleted.
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (isWaveFile(it->path()) && modifiedBefore(it->path(), limit)) old.push_back(it->path());
    }
    int deleted = 0;
    for (const fs::path& file : old) {
        std::error_code removeError;
        // Files that cannot be removed are simply not counted.
        if (fs::remove(file, removeError)) ++deleted;
    }
    return deleted;
}

}  // namespace nerq::speech::recording
