/*
 * Formats a file's last modification time, taken by stat and converted to local time, as "dd.mm.yy
 * hh:nn:ss" with or without ",zzz" milliseconds; both public functions call one helper and differ
 * only in that flag.
 */
#include "common/env/file_time_text.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace nerq::env {
namespace {

// Formats the last write of `file`; the milliseconds are added when `withMillis` is set.
std::string lastWriteText(const std::string& file, bool withMillis) {
    struct stat info {};
    // Any stat failure, not only a missing file, gives the empty text.
    if (::stat(file.c_str(), &info) != 0) return {};
    std::tm local{};
    localtime_r(&info.st_mtim.tv_sec, &local);
    char text[32];
    int length = std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d:%02d", local.tm_mday,
                               local.tm_mon + 1, (local.tm_year % 100 + 100) % 100, local.tm_hour, local.tm_min,
                               local.tm_sec);
    if (withMillis) {
        // The fixed part is 17 characters and ",%03d" adds 4, so 21 plus the terminator fits the
        // 32-byte buffer.
        length += std::snprintf(text + length, sizeof text - std::size_t(length), ",%03d",
                                int(info.st_mtim.tv_nsec / 1000000));
    }
    return std::string(text, std::size_t(length));
}

}  // namespace

std::string fileTimeText(const std::string& file) { return lastWriteText(file, true); }

std::string fileAgeText(const std::string& file) { return lastWriteText(file, false); }

}  // namespace nerq::env
