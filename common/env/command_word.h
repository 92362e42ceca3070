#pragma once
// Words of the program's command line, read with the Windows rules the programs were written
// for. On Linux the line is rebuilt from argv, quoting each argument so that the parser gives it
// back. Two kinds of argument have no spelling in that grammar and cannot be carried:
//  - an empty argument: its "" is skipped like any leading pair of quotes, so the words after
//    it move up by one;
//  - an argument that begins with a quote: the pair of quotes that would open it is skipped,
//    so the leading quote is lost ('"x' comes back as 'x').
#include <string>
#include <string_view>
#include <vector>

namespace nerq::env {

// Longer words are cut to this many bytes; the rest of the word is dropped.
constexpr std::size_t kMaxCommandWord = 4096;

// Word n (0-based) of `line`, or "" when the line has fewer words. Words are separated by blanks
// and control characters; pairs of double quotes at the start of a word are skipped; inside
// double quotes blanks and control characters belong to the word and "" stands for one quote.
std::string commandWordOf(std::string_view line, int n);

// The line that gives back `args` word by word (except the arguments named above).
std::string commandLineOf(const std::vector<std::string>& args);

// Stores the process's command line, rebuilt from main's arguments.
void setCommandLine(int argc, const char* const* argv);
// The stored line; without setCommandLine, the one rebuilt from /proc/self/cmdline.
const std::string& commandLine();

// Word 0 is programFile(); word n ≥ 1 is word n of commandLine().
std::string commandWord(int n);

}  // namespace nerq::env
