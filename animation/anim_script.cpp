/*
 * Turns the text lines of an animation script into ScriptLine records in one pass, then checks the
 * order rules over the whole result, so parseScript either returns every line or throws on the
 * first fault. parseLine sorts and splits a single line, and ticks reads its two time fields.
 * Every fault goes through fail, which adds the script name and a 1-based line number.
 */
#include "animation/anim_script.h"

#include <algorithm>

#include "common/env/decimal_text.h"
#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {

namespace {

[[noreturn]] void fail(std::string_view scriptName, std::size_t lineIndex, const std::string& what) {
    throw NerqError("Animationsskript [" + std::string(scriptName) + "], Zeile " + std::to_string(lineIndex + 1) + ": " +
                    text::de(what));
}

int ticks(std::string_view field, std::string_view scriptName, std::size_t lineIndex) {
    const auto value = env::parseDecimal(field);
    // Text that parseDecimal rejects fails with the same message as a value out of range, so "-1",
    // "x" and "99999999999" are all reported alike.
    if (!value || *value < 0 || *value > kMaxScriptTicks)
        fail(scriptName, lineIndex, "Zeit \"" + std::string(field) + "\" ist keine Zahl von 0 bis " + std::to_string(kMaxScriptTicks));
    return static_cast<int>(*value);
}

ScriptLine parseLine(std::string_view line, std::string_view scriptName, std::size_t lineIndex) {
    // Only leading spaces are skipped; leading tabs are not.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    ScriptLine parsed;
    // Only the first four characters are compared, ignoring case, so "loop", "LOOP" and any longer
    // line starting with them all read as Loop.
    if (text::westUpper(line.substr(0, 4)) == "LOOP") {
        parsed.kind = ScriptLine::Kind::Loop;
    } else if (!line.empty() && line[0] == 'P') {
        parsed.kind = ScriptLine::Kind::Speak;
        line.remove_prefix(1);
        parsed.text = std::string(line.substr(std::min(line.find_first_not_of(' '), line.size())));
    } else {
        const std::size_t tab1 = line.find('\t');
        // With no first tab the search for the second is skipped and tab2 stays npos, so one check
        // covers both missing tabs.
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) fail(scriptName, lineIndex, "Tabulator fehlt in \"" + std::string(line) + "\"");
        const std::size_t tab3 = line.find('\t', tab2 + 1);
        parsed.transitionTicks = ticks(line.substr(0, tab1), scriptName, lineIndex);
        parsed.section = std::string(line.substr(tab1 + 1, tab2 - tab1 - 1));
        // Without a third tab the hold time runs to the end of the line and the label stays empty.
        parsed.holdTicks = ticks(line.substr(tab2 + 1, tab3 == std::string_view::npos ? tab3 : tab3 - tab2 - 1), scriptName, lineIndex);
        if (tab3 != std::string_view::npos) parsed.label = std::string(line.substr(tab3 + 1));
    }
    return parsed;
}

}  // namespace

std::vector<ScriptLine> parseScript(const std::vector<std::string>& lines, std::string_view scriptName) {
    std::vector<ScriptLine> script;
    for (std::size_t i = 0; i < lines.size(); ++i) script.push_back(parseLine(lines[i], scriptName, i));
    const bool loops = std::any_of(script.begin(), script.end(), [](const ScriptLine& l) { return l.kind == ScriptLine::Kind::Loop; });
    // An empty script has no LOOP, so front() is reached only when there is at least one line.
    if (loops && script.front().kind != ScriptLine::Kind::KeyPosition)
        fail(scriptName, 0, "ein Skript mit LOOP muss mit einer Position beginnen");
    // Each pair of neighbours is checked, so a P line that is the very last line has no successor
    // and passes.
    for (std::size_t i = 1; i < script.size(); ++i)
        if (script[i - 1].kind == ScriptLine::Kind::Speak && script[i].kind != ScriptLine::Kind::KeyPosition)
            fail(scriptName, i, "nach einer P-Zeile muss eine Position folgen");
    return script;
}

}  // namespace nerq::animation
