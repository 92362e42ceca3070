/*
 * Turns a viewer batch into one macro text and reads it. Lines are split, joined with "_" and
 * unbracketed, and the text is then sorted by its opening word; helpers read a handle number or a
 * jump number from it.
 */
#include "player/run/macro_text.h"

#include <charconv>

namespace nerq::player {

std::vector<std::string_view> batchLines(std::string_view batch) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (batch[i] != '\r' && batch[i] != '\n') continue;
        lines.push_back(batch.substr(start, i - start));
        // CR LF counts as one break, and a lone CR or LF each ends a line, so "[Inp\nx\ry]" gives
        // three lines.
        if (batch[i] == '\r' && i + 1 < batch.size() && batch[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text after the last break becomes a line. A break at the very end adds no empty line, and an
    // empty batch still yields one empty line.
    if (start < batch.size() || lines.empty()) lines.push_back(batch.substr(start));
    return lines;
}

std::string joinMacroLines(const std::vector<std::string_view>& lines) {
    std::string joined;
    for (const std::string_view line : lines) {
        joined += line;
        joined += '_';
    }
    if (!joined.empty()) joined.pop_back();
    // Fewer than two characters leave no brackets to drop, so "x" and "" both give an empty text.
    if (joined.size() < 2) return {};
    joined = joined.substr(1, joined.size() - 2);
    if (!joined.empty() && joined.back() == '_') joined.pop_back();
    return joined;
}

Macro classifyMacro(std::string text) {
    const std::string_view view(text);
    MacroKind kind = MacroKind::Answer;
    // "[Hnd_]" loses its "_" in the joining: still a handle macro, one without a number.
    if (view.starts_with("Hnd_") || view == "Hnd") kind = MacroKind::Handle;
    else if (view.starts_with("Close")) kind = MacroKind::Close;
    else if (view.starts_with("Btn")) kind = MacroKind::Button;
    else if (view.starts_with("Inp")) kind = MacroKind::Input;
    return {kind, std::move(text)};
}

std::optional<std::uint64_t> macroHandle(std::string_view text) {
    if (!text.starts_with("Hnd_")) return std::nullopt;
    text.remove_prefix(4);
    // One extra "_" is skipped, so "Hnd__77" gives 77, while "Hnd___1" fails on its second extra
    // "_".
    if (text.starts_with('_')) text.remove_prefix(1);
    std::uint64_t handle = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), handle);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-')
        return std::nullopt;
    return handle;
}

int jumpNumber(std::string_view answer) {
    constexpr std::string_view kPrefix = "$Qu_";
    // At least three characters must follow the prefix. "$Qu_  4$" yields the digits "  4" and so
    // 4, while "$Qu_-1$" fails on the '-'.
    if (!answer.starts_with(kPrefix) || answer.size() < kPrefix.size() + 3) return -1;
    std::string_view digits = answer.substr(kPrefix.size(), 3);
    while (digits.starts_with(' ')) digits.remove_prefix(1);
    if (digits.empty()) return -1;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace nerq::player
