#pragma once
// Reading the course's rule files: CP1251 text from Windows, one entry per line.
#include <optional>
#include <string>
#include <vector>

namespace nerq::transcription {

// The lines of the file, without their ends; a line ends at CR LF, CR or LF. Empty when the file
// cannot be opened (missing, a folder, unreadable); a read error ends the list where it happens.
std::optional<std::vector<std::string>> readRuleFileLines(const std::string& path);

// The fields of a line separated by TAB (one field for a line without TAB).
std::vector<std::string> splitFields(const std::string& line);

}  // namespace nerq::transcription
