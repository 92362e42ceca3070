/*
 * Reads input line by line for the tools, checks each line's length and UTF-8 form before handing
 * it with its number to the caller's answer function, and flushes output after every line; it also
 * relays the mixed-script warnings of typed_russian.
 */
#include "tools/common/input_lines.h"

#include <cstdio>
#include <iostream>

#include "common/text/codepage.h"
#include "tools/common/typed_russian.h"

namespace nerq::tools {
namespace {

void reportLine(std::string_view tool, int number, const char* what) {
    std::fprintf(stderr, "%.*s: Zeile %d: %s\n", int(tool.size()), tool.data(), number, what);
}

}  // namespace

// ASCII bytes advance by one; any other byte is measured by utf8SequenceLength, and a length of
// zero ends the check with false, while an empty view passes.
bool isUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = text::utf8SequenceLength(bytes, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

void warnAboutMixedScripts(std::string_view tool, const std::string& where, std::string_view utf8) {
    for (const std::string& warning : mixedScriptWarnings(utf8))
        std::fprintf(stderr, "%.*s: %s: %s\n", int(tool.size()), tool.data(), where.c_str(), warning.c_str());
}

bool answerInputLines(std::istream& in, std::string_view tool,
                      const std::function<void(int number, const std::string& line)>& answer) {
    bool allAnswered = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // One trailing CR is dropped so CR LF input yields the same line as LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kLongestInputLine) {
            reportLine(tool, number, "länger als 1 MiB, nicht bearbeitet");
            allAnswered = false;
        } else if (!isUtf8(line)) {
            reportLine(tool, number, "kein gültiges UTF-8, nicht bearbeitet");
            allAnswered = false;
        } else {
            answer(number, line);
        }
        // Both the C++ stream and C stdio are flushed, since the answer may write through either.
        std::cout.flush();
        std::fflush(stdout);
    }
    return allAnswered;
}

}  // namespace nerq::tools
