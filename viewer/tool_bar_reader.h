#pragma once
// Reads the tool bar group of a page ({\toolbutton …}): each button is its macros, then its
// words (\key shortcut, \v tooltip, \picfn picture) and ends with ";".
#include <string>
#include <string_view>
#include <vector>

#include "viewer/page_model.h"

namespace nerq::viewer {

class ToolBarReader {
public:
    explicit ToolBarReader(long long charset) : charset_(charset) {}

    // `written` is the word as it stands: inside a quoted macro argument it is text.
    void word(std::string_view name, std::string_view written);
    void text(std::string_view bytes);
    // The buttons read; a button still open at the end of the group counts too.
    std::vector<ToolButton> finish();
    std::vector<std::string>& errors() { return errors_; }

private:
    enum class Target { Macro, Key, Tooltip, Picture, Ignored };
    void endButton();

    long long charset_;
    Target target_ = Target::Macro;
    std::string macro_, key_, tooltip_, picture_;
    std::vector<ToolButton> buttons_;
    std::vector<std::string> errors_;
};

}  // namespace nerq::viewer
