#pragma once
// The menu of a problem: lines beginning with "." that become check boxes (".c"), radio buttons
// (".r"), paragraph breaks (".-") or stay as written. The menu's text is appended to the question.
#include <string>
#include <string_view>

namespace nerq::player {

class MenuBuilder {
public:
    // One menu line with its continuations joined; it begins with ".".
    void add(std::string_view line);

    // The ".c" and ".r" lines so far.
    int choiceCount() const { return choices_; }
    // "\s1\s41" and the menu lines, joined with CR LF.
    const std::string& text() const { return text_; }

private:
    std::string text_ = "\\s1\\s41";
    int lines_ = 0;
    int choices_ = 0;
};

}  // namespace nerq::player
