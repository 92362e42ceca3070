#pragma once
// Clean-up when the course is left: WAV recordings in a folder and its subfolders older than
// a number of days are deleted ("30 c:\rec\", "D c:\rec\" for all before tomorrow).
#include <ctime>
#include <optional>
#include <string>

namespace nerq::speech::recording {

inline constexpr int kDefaultAgeDays = 30;

struct CleanUpRequest {
    int ageDays = kDefaultAgeDays;
    std::string folder;  // local path
};

// Nothing for "H" and for a text that names no folder.
std::optional<CleanUpRequest> parseCleanUp(const std::string& text);

// The moment before which recordings go: the start of tomorrow, local time, minus the age.
std::time_t cleanUpLimit(std::time_t now, int ageDays);

// Deletes every regular "*.wav" file below the folder (links not followed) modified before the
// limit; the number deleted.
int cleanUpRecordings(const CleanUpRequest& request, std::time_t now);

}  // namespace nerq::speech::recording
