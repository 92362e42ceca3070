#include "player/book/menu.h"

namespace nerq::player {
namespace {

// Text after "\\@" is a label that stands in front of the box.
constexpr std::string_view kLabelMark = "\\\\@";

std::string choiceLine(char kind, int line, int choice, std::string_view text) {
    const std::string control = kind == 'c' ? "\\ck" : "\\cr";
    const std::string box = "{\\se\\cb19{" + control + "\"" + kind + "_" + std::to_string(line) + "\"\\key " +
                            std::to_string(choice) + "}}";
    const std::size_t label = text.find(kLabelMark);
    if (label == std::string_view::npos) return box + std::string(text) + " \\";
    const std::string_view labelText = text.substr(label + kLabelMark.size());
    return std::string(labelText) + " " + box + std::string(text.substr(0, label)) + "\\";
}

}  // namespace

void MenuBuilder::add(std::string_view line) {
    ++lines_;
    std::string_view text = line.size() >= 2 ? line.substr(2) : std::string_view{};
    if (text.ends_with('\\')) text.remove_suffix(1);
    const char kind = line.size() >= 2 ? line[1] : '\0';
    text_ += "\r\n";
    if (kind == '-') {
        text_ += "\\s1\\s41";
    } else if (kind == 'c' || kind == 'r') {
        text_ += choiceLine(kind, lines_, ++choices_, text);
    } else {
        text_ += line;
    }
}

}  // namespace nerq::player
