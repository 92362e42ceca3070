/*
 * Splits a command line into words by Windows quoting rules, and builds such a line from an
 * argument list so that the words come back as the arguments. The process's line is kept in one
 * function-local optional. setCommandLine fills it from argv; commandLine fills it on first use
 * from /proc/self/cmdline when nothing was stored. commandWord reads its words from that line.
 */
#include "common/env/command_word.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/env/program_path.h"

namespace nerq::env {
namespace {

constexpr char kQuote = '"';

// Any byte up to the blank counts, control characters included. The unsigned cast keeps bytes
// above 0x7F from turning negative and counting as separators.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Moves `pos` past separators and pairs of quotes to the first byte of the next word.
void skipToWord(std::string_view line, std::size_t& pos) {
    for (;;) {
        while (pos < line.size() && isSeparator(line[pos])) ++pos;
        // Past the end substr is empty, so the loop stops there too.
        if (line.substr(pos, 2) != "\"\"") return;
        pos += 2;
    }
}

// Reads the word at `pos` and moves `pos` past all of it, even the part beyond the cut, so that
// the rest of an overlong word never becomes the next word.
std::string readWord(std::string_view line, std::size_t& pos) {
    std::string word;
    const auto keep = [&word](char c) {
        if (word.size() < kMaxCommandWord) word += c;
    };
    bool quoted = false;
    // Inside quotes a doubled quote gives one quote; any other quote toggles quoting. So ab"c d"e
    // reads as abc de, and an unclosed quote runs to the end of the line.
    while (pos < line.size() && (quoted || !isSeparator(line[pos]))) {
        const char c = line[pos++];
        if (c != kQuote) {
            keep(c);
        } else if (quoted && pos < line.size() && line[pos] == kQuote) {
            keep(kQuote);
            ++pos;
        } else {
            quoted = !quoted;
        }
    }
    return word;
}

std::string quotedIfNeeded(const std::string& arg) {
    // Empty arguments, and those with separators or quotes, are wrapped in quotes with each quote
    // doubled: mid"quote becomes "mid""quote".
    const bool plain = !arg.empty() && std::none_of(arg.begin(), arg.end(), [](char c) {
        return isSeparator(c) || c == kQuote;
    });
    if (plain) return arg;
    std::string out(1, kQuote);
    for (const char c : arg) {
        out += c;
        if (c == kQuote) out += kQuote;
    }
    return out + kQuote;
}

std::vector<std::string> processArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    for (std::size_t start = 0; start < all.size();) {
        // Each argument ends in a NUL. The final NUL moves start to the end, so it adds no empty
        // argument, and min handles a last argument that has no NUL.
        const std::size_t end = std::min(all.find('\0', start), all.size());
        args.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

std::optional<std::string>& storedLine() {
    static std::optional<std::string> line;
    return line;
}

}  // namespace

std::string commandWordOf(std::string_view line, int n) {
    std::size_t pos = 0;
    // A negative n skips the loop and gives an empty word.
    for (int index = 0; index <= n; ++index) {
        skipToWord(line, pos);
        if (pos >= line.size()) break;
        std::string word = readWord(line, pos);
        if (index == n) return word;
    }
    return {};
}

std::string commandLineOf(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) {
        if (!line.empty()) line += ' ';
        line += quotedIfNeeded(arg);
    }
    return line;
}

void setCommandLine(int argc, const char* const* argv) {
    storedLine() = commandLineOf(std::vector<std::string>(argv, argv + argc));
}

const std::string& commandLine() {
    std::optional<std::string>& line = storedLine();
    if (!line) line = commandLineOf(processArguments());
    return *line;
}

std::string commandWord(int n) { return n == 0 ? programFile() : commandWordOf(commandLine(), n); }

}  // namespace nerq::env
