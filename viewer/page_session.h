#pragma once
// One page as the learner works on it: the fields' texts, the choices' states and the field
// that has the focus, and the page's macros run against them. What a macro does outside the
// page (sending to the player, closing, starting a program) goes to PageActions, which the
// window implements over the bus and tests implement by recording.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/page_model.h"

namespace nerq::viewer {

class PageActions {
public:
    virtual ~PageActions() = default;
    // A DDE execute to the player's conversation; `text` is 8-bit.
    virtual void execute(const std::string& service, const std::string& topic, const std::string& text) = 0;
    virtual void closeWindow() = 0;
    virtual void openKeyboardTool() = 0;
    // `program` is one of the system's programs ("klavimo"), never a path or a command line.
    virtual void startProgram(const std::string& program) = 0;
    virtual void setStatus(const std::string& utf8) = 0;
    virtual void activateField(std::size_t index) = 0;
    virtual void showChoices(const std::vector<bool>& states) = 0;
    virtual void showSolution(const Page& solution) = 0;
    // What the page asks that the window cannot do; German, UTF-8.
    virtual void unsupported(const std::string& utf8) = 0;
};

class PageSession {
public:
    PageSession(Page page, std::int64_t hostId, PageActions& actions);

    const Page& page() const { return page_; }

    void setFieldText(std::size_t index, std::string value8);
    const std::string& fieldText(std::size_t index) const;
    // A radio choice clears the other radio choices of the page.
    void setChoice(std::size_t index, bool on);
    const std::vector<bool>& choices() const { return choices_; }
    void focusField(std::size_t index);
    std::size_t activeField() const { return active_; }

    // The page has been shown: its events run.
    void shown();
    // The window closes with this page: its close event runs.
    void closing();
    // A key the tool bar names ("Enter", "Esc", "Bild+", "Bild-", "Shift Esc"): runs the
    // button that has it; false when none has.
    bool pressKey(std::string_view key);
    // Enter in a field: the field's own macros, else the tool bar's Enter button.
    void confirmField(std::size_t index);
    void run(const MacroList& macros);

private:
    void run(const MacroCall& call);
    bool runExchange(const MacroCall& call);
    bool runPageCall(const MacroCall& call);
    std::string activeFieldName() const;

    Page page_;
    std::int64_t hostId_;
    PageActions& actions_;
    std::vector<InputField> fields_;
    std::vector<std::string> texts_;
    std::vector<Choice> choiceItems_;
    std::vector<bool> choices_;
    std::size_t active_ = 0;
    bool closed_ = false;
};

// The solution box's text (raw solution lines, joined with CR LF) as a small page; type codes
// from 136 up are Russian.
Page solutionPage(int typeCode, std::string_view solution);

// The name of a program a page may start ("Exec(%§R\\klavimo.exe%)" → "klavimo"); empty when
// the page names anything but one of the system's programs.
std::string systemProgram(std::string_view named);

}  // namespace nerq::viewer
