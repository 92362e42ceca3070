/*
 * Splits the engine's command line into a dictionary name, an optional default charset and a
 * minimised flag. Word 1 is taken as the dictionary, and every word from 1 on is checked as a
 * switch, so a switch in the dictionary's place still takes effect.
 */
#include "speech/engine/engine_command_line.h"

#include "common/env/command_word.h"
#include "common/text/case_map.h"

namespace nerq::speech::engine {

EngineCommandLine parseEngineCommandLine(std::string_view line) {
    EngineCommandLine parsed;
    parsed.dictionary = env::commandWordOf(line, 1);
    // The scan stops at the first empty word, which ends the line.
    for (int n = 1;; ++n) {
        const std::string word = env::commandWordOf(line, n);
        if (word.empty()) break;
        const std::string lower = text::westLower(word);
        if (lower == "/m") {
            parsed.minimised = true;
        } else if (lower.rfind("/cchs", 0) == 0 && lower.size() > 5 &&
                   lower.find_first_not_of("0123456789", 5) == std::string::npos && lower.size() <= 8) {
            parsed.charset = std::stoi(lower.substr(5));
        }
    }
    // A word 1 that is "/m" or begins with "/cchs" is not kept as the dictionary, even when it was
    // not a valid charset switch.
    if (parsed.dictionary.size() >= 1 && parsed.dictionary[0] == '/' &&
        (text::westLower(parsed.dictionary) == "/m" || text::westLower(parsed.dictionary).rfind("/cchs", 0) == 0))
        parsed.dictionary.clear();  // a switch, not a dictionary
    return parsed;
}

}  // namespace nerq::speech::engine
