#pragma once
// The viewer macros a page carries, read into calls: "DDESendMacro("testara","Key1A2BDDE","$Ok$")",
// "Close(P)", "ReDisplay", several of them separated by ";". Arguments keep their 8-bit bytes;
// a quoted argument loses its quotes and has its doubled quotes undone.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::viewer {

struct MacroCall {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const MacroCall&) const = default;
};

using MacroList = std::vector<MacroCall>;

struct ParsedMacros {
    MacroList calls;
    std::string rest;  // the text from the first place that is no macro call; empty when all read
};

ParsedMacros parseMacros(std::string_view text);

// Whether the end of a macro text being read lies inside a quoted argument: a control word there
// is part of the argument (ShowSol(136,"д\acu ом")).
bool insideQuotes(std::string_view macroText);

// The call as it would be written again, for logs: Name("a",1).
std::string macroText(const MacroCall& call);

}  // namespace nerq::viewer
