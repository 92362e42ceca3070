#pragma once
// The speech engine's command line: word 1 names the dictionary; the switches "/cchs<n>" (the
// default charset) and "/m" (start minimised, without a taskbar button) may stand anywhere
// after the program's name, in any letter case.
#include <optional>
#include <string>
#include <string_view>

namespace nerq::speech::engine {

struct EngineCommandLine {
    std::string dictionary;
    std::optional<int> charset;
    bool minimised = false;
};

// Switches are whole words: Linux paths are full of "/m" ("/mnt", "/media"), which must not
// start the program minimised.
EngineCommandLine parseEngineCommandLine(std::string_view line);

}  // namespace nerq::speech::engine
