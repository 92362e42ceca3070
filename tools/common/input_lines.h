#pragma once
// Standard input for the tools that answer one line at a time: each line is checked, answered,
// and the answer flushed before the next line is read, so that the tools work in pipes and at
// the terminal alike.
#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace nerq::tools {

// The longest line a tool takes.
inline constexpr std::size_t kLongestInputLine = 1 << 20;

// Calls `answer` with each line (LF or CR LF) and its number from 1, then flushes standard
// output. A line that is not UTF-8 or longer than kLongestInputLine is reported on standard
// error as "<tool>: Zeile N: …" and not answered. False when a line was left unanswered.
bool answerInputLines(std::istream& in, std::string_view tool,
                      const std::function<void(int number, const std::string& line)>& answer);

// Prints "<tool>: <where>: <warning>" for every word that mixes Cyrillic and Latin letters.
void warnAboutMixedScripts(std::string_view tool, const std::string& where, std::string_view utf8);

// True when every byte sequence is well-formed UTF-8.
bool isUtf8(std::string_view bytes);

}  // namespace nerq::tools
