#include "viewer/tool_bar_reader.h"

#include "common/text/codepage.h"
#include "viewer/blanks.h"
#include "viewer/page_texts.h"

namespace nerq::viewer {
void ToolBarReader::word(std::string_view name, std::string_view written) {
    if (target_ == Target::Macro && insideQuotes(macro_)) macro_ += written;
    else if (name == "key") target_ = Target::Key;
    else if (name == "v") target_ = Target::Tooltip;
    else if (name == "picfn") target_ = Target::Picture;
    else if (name == "plain") return;  // formatting of the bar itself
    else if (target_ != Target::Macro || !trimBlanks(macro_).empty()) target_ = Target::Ignored;
}

// Inside a macro a ";" may stand in a quoted argument; after the macro it ends the button.
void ToolBarReader::text(std::string_view bytes) {
    for (const char c : bytes) {
        if (target_ == Target::Macro) {
            macro_ += c;
            continue;
        }
        if (c == ';') {
            endButton();
            continue;
        }
        switch (target_) {
        case Target::Key: key_ += c; break;
        case Target::Tooltip: tooltip_ += c; break;
        case Target::Picture: picture_ += c; break;
        default: break;
        }
    }
}

void ToolBarReader::endButton() {
    // A button without macros stands for one that is not available here ("Sie sind am
    // Dateianfang"): it is shown, disabled, with its tooltip.
    const std::string macro = trimBlanks(macro_);
    if (!macro.empty() || !trimBlanks(tooltip_).empty() || !trimBlanks(picture_).empty()) {
        ParsedMacros parsed = parseMacros(macro);
        if (!parsed.rest.empty()) errors_.push_back(unreadableMacro("Werkzeugleiste", parsed.rest));
        const auto page = charset_ == 204 ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252;
        buttons_.push_back({std::move(parsed.calls), trimBlanks(key_), text::toUtf8(trimBlanks(tooltip_), page),
                            trimBlanks(picture_)});
    }
    macro_.clear();
    key_.clear();
    tooltip_.clear();
    picture_.clear();
    target_ = Target::Macro;
}

std::vector<ToolButton> ToolBarReader::finish() {
    if (target_ != Target::Macro || !trimBlanks(macro_).empty()) endButton();
    return std::move(buttons_);
}

}  // namespace nerq::viewer
