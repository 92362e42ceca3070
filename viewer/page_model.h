#pragma once
// A course page as the window shows it: paragraphs of formatted runs, pictures, input fields,
// choice buttons and macro buttons, the tool bar, the page events and the title. Display text is
// UTF-8; what goes back to the exercise player (field contents) stays in the page's 8-bit code
// page, so that it returns byte for byte.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "viewer/macro_call.h"

namespace nerq::viewer {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Our own small style sheet for the authors' character styles (\cs<n>).
enum class CharStyle : std::uint8_t { None, Emphasis, Term, Russian, Quiet };

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 20;  // \fs: 20 = 10 pt
    std::optional<Rgb> colour;
    CharStyle style = CharStyle::None;
    bool operator==(const CharFormat&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8
    CharFormat format;
    bool operator==(const TextRun&) const = default;
};

struct Tab {
    bool operator==(const Tab&) const = default;
};

struct Picture {
    std::string name;  // as the page names it
    bool operator==(const Picture&) const = default;
};

// An input field ({\se{\inp …}value\absw…}); memo fields have more than one line.
struct InputField {
    std::size_t index = 0;  // among the page's fields, in page order
    std::string name;       // an explicit name (\inp"studnam"), else empty
    std::string value8;     // initial content in the field's code page; stress as "\acu "
    bool cyrillic = false;  // typed and sent in CP1251, else CP1252
    int widthChars = 0;     // \absw / 120; 0 = not given
    int lines = 1;          // \lines
    MacroList onEnter;      // the macros the field runs when the learner confirms it
    CharFormat format;
    bool operator==(const InputField&) const = default;
};

// A check box or radio button of a choice question ({\se{\ck"c_1"\key 1}} / \cr).
struct Choice {
    std::size_t index = 0;  // among the page's choices, in page order
    std::string name;
    std::string key;  // the shortcut the page gives it ("1")
    bool radio = false;
    bool operator==(const Choice&) const = default;
};

// A button that runs macros ({\se{\m macros\picfn …}caption}).
struct MacroButton {
    MacroList macros;
    std::string picture;  // \picfn, empty when none
    std::string caption;  // UTF-8
    bool operator==(const MacroButton&) const = default;
};

using Inline = std::variant<TextRun, Tab, Picture, InputField, Choice, MacroButton>;

// Where a paragraph stands: in the page's own frame, the solution box or the hint box.
enum class Frame : std::uint8_t { None, Page, Solution, Hint };
enum class Align : std::uint8_t { Left, Centre, Right, Justify };

struct Paragraph {
    std::vector<Inline> items;
    Frame frame = Frame::None;
    Align align = Align::Left;
    bool operator==(const Paragraph&) const = default;
};

struct ToolButton {
    MacroList macros;
    std::string key;      // "Enter", "Esc", "Bild+", "Bild-", "Shift Esc"; empty when none
    std::string tooltip;  // UTF-8 (\v)
    std::string picture;  // \picfn
    bool operator==(const ToolButton&) const = default;
};

struct Page {
    std::string title;  // UTF-8 (\pgtitle)
    std::vector<Paragraph> paragraphs;
    std::vector<ToolButton> toolBar;
    MacroList events;           // run when the page is shown
    MacroList onClose;          // run when the window closes with this page
    bool hintExpanded = false;  // \xpnd1
    // What could not be read, German, one line each: the window shows them above the page.
    std::vector<std::string> errors;

    std::size_t fieldCount() const;
    std::size_t choiceCount() const;
};

}  // namespace nerq::viewer
