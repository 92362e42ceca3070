#pragma once
// What the viewer's execute batches say to the exercise player: the lines are joined into one
// macro text, whose beginning tells a window handle, a closing page, a button or input answer,
// or a plain answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::player {

// The lines of a batch (CR LF, LF or CR between them).
std::vector<std::string_view> batchLines(std::string_view batch);

// Each line followed by "_", the final "_" dropped; then the first and the last character (the
// brackets of "[...]") dropped, and a final "_" that is left over.
std::string joinMacroLines(const std::vector<std::string_view>& lines);

enum class MacroKind { Handle, Close, Button, Input, Answer };

struct Macro {
    MacroKind kind = MacroKind::Answer;
    std::string text;  // the whole joined text (an answer keeps its "Btn"/"Inp" word)
};

Macro classifyMacro(std::string text);

// The viewer's window handle of a "Hnd_" macro: decimal digits after "Hnd_" and one more
// optional "_". nullopt for anything else (an empty, signed, non-digit or too large number).
std::optional<std::uint64_t> macroHandle(std::string_view text);

// The problem number of a "$Qu_" answer: the three characters after the prefix, blank-filled
// from the left as the overview page writes them ("$Qu_  7$") or with zeros ("$Qu_007$");
// -1 for anything else.
int jumpNumber(std::string_view answer);

}  // namespace nerq::player
