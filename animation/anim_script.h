#pragma once
// The lines of an animation script: key positions (transition ticks, a tab, the position's
// section, a tab, hold ticks, a tab, a label), "P" lines that speak their text, and "LOOP".
#include <string>
#include <string_view>
#include <vector>

namespace nerq::animation {

struct ScriptLine {
    enum class Kind { KeyPosition, Speak, Loop };
    Kind kind = Kind::KeyPosition;
    int transitionTicks = 0;
    std::string section;
    int holdTicks = 0;
    std::string label;  // kept, never used
    std::string text;   // what a "P" line speaks
};

// One hour of 100 ms ticks: a longer time is a typing error, not an animation.
inline constexpr int kMaxScriptTicks = 36000;

// Reads the whole script before it runs, so that a fault shows at the start and never midway:
// a key-position line without its tabs or with a time that is no number from 0 to
// kMaxScriptTicks, and a line after "P" (or the first line of a looping script) that is not a
// key position raise an error naming the script section and the line.
std::vector<ScriptLine> parseScript(const std::vector<std::string>& lines, std::string_view scriptName);

}  // namespace nerq::animation
