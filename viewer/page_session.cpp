/*
 * Runs a parsed page's macros for one learner session and turns them into calls on PageActions.
 * The constructor collects the page's input fields and choices in document order, so field and
 * choice indices count across all paragraphs. Field texts, choice states and the focused field are
 * kept here and read when a DDESendInp or DDESendBtn macro builds its answer. Each macro is tried
 * first as a message to the player, then as a page or window action, and anything else is reported
 * through unsupported. The free functions build a small page for a solution box and accept only
 * the course's own program names.
 */
#include "viewer/page_session.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/text/codepage.h"
#include "viewer/answer_texts.h"
#include "viewer/page_parser.h"

namespace nerq::viewer {
namespace {

// solutionPage wraps the text of any type code from this value upward in a \cchs204 group, the
// code page the parser reads the Cyrillic test texts in.
constexpr int kFirstRussianType = 136;
// The only names systemProgram returns; anything else becomes an empty name.
constexpr std::array<std::string_view, 4> kSystemPrograms = {"klavimo", "kurvis", "vokara", "tonprob"};

// Page text and macro arguments are 8-bit; status lines and error messages are handed to the
// window as UTF-8 from the Western code page.
std::string westernToUtf8(std::string_view bytes) { return text::toUtf8(bytes, text::CodePage::Western1252); }

// Builds messages such as "Makro Frobnicate(1): unbekanntes Makro." from the macro as written plus
// the reason.
std::string unsupportedCall(const MacroCall& call, std::string_view why) {
    return "Makro " + westernToUtf8(macroText(call)) + ": " + std::string(why);
}

// Lowers ASCII letters only, so 8-bit bytes of a name stay unchanged whatever the locale.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

// Fields and choices are copied out of the page in order; each field's text starts as the value
// the markup gave it, and every choice starts off.
PageSession::PageSession(Page page, std::int64_t hostId, PageActions& actions)
    : page_(std::move(page)), hostId_(hostId), actions_(actions) {
    for (const Paragraph& p : page_.paragraphs) {
        for (const Inline& item : p.items) {
            if (const auto* field = std::get_if<InputField>(&item)) {
                fields_.push_back(*field);
                texts_.push_back(field->value8);
            } else if (const auto* choice = std::get_if<Choice>(&item)) {
                choiceItems_.push_back(*choice);
            }
        }
    }
    choices_.assign(choiceItems_.size(), false);
}

// An index beyond the fields is ignored.
void PageSession::setFieldText(std::size_t index, std::string value8) {
    if (index < texts_.size()) texts_[index] = std::move(value8);
}

// An index beyond the fields returns a reference to a static empty string, so callers always get a
// live reference.
const std::string& PageSession::fieldText(std::size_t index) const {
    static const std::string none;
    return index < texts_.size() ? texts_[index] : none;
}

// Turning a radio choice on clears every radio choice of the page, not just a group, and leaves
// check boxes alone; turning one off clears only itself. Example: on 0, then on 2 gives "--+".
void PageSession::setChoice(std::size_t index, bool on) {
    if (index >= choices_.size()) return;
    if (on && choiceItems_[index].radio)
        for (std::size_t i = 0; i < choices_.size(); ++i)
            if (choiceItems_[i].radio) choices_[i] = false;
    choices_[index] = on;
}

// Out-of-range indices leave the focus unchanged; active_ starts at 0 even on a page without
// fields.
void PageSession::focusField(std::size_t index) {
    if (index < fields_.size()) active_ = index;
}

// The name sent in an input answer: the field's own name, else its index in decimal; "0" when the
// page has no field.
std::string PageSession::activeFieldName() const {
    if (active_ >= fields_.size()) return "0";
    return fields_[active_].name.empty() ? std::to_string(active_) : fields_[active_].name;
}

// No guard here: each call runs the page events again.
void PageSession::shown() { run(page_.events); }

// closed_ is set before the close event runs, so a Close macro inside it, or the window closing
// after a Close button, cannot run it a second time.
void PageSession::closing() {
    if (closed_) return;
    closed_ = true;
    run(page_.onClose);
}

// Keys match exactly and case-sensitively; the first button with the key runs and later ones are
// not looked at.
bool PageSession::pressKey(std::string_view key) {
    for (const ToolButton& button : page_.toolBar) {
        if (button.key == key) {
            run(button.macros);
            return true;
        }
    }
    return false;
}

// The field is focused first so the answer names it; an index without a field, or a field without
// its own macros, falls back to the tool bar's Enter button.
void PageSession::confirmField(std::size_t index) {
    focusField(index);
    if (index < fields_.size() && !fields_[index].onEnter.empty()) run(fields_[index].onEnter);
    else pressKey("Enter");
}

void PageSession::run(const MacroList& macros) {
    for (const MacroCall& call : macros) run(call);
}

// A wrong argument count on an exchange macro is reported inside runExchange, which still returns
// true, so it is not reported again as unknown.
void PageSession::run(const MacroCall& call) {
    if (runExchange(call) || runPageCall(call)) return;
    if (call.name == "ShowPage")
        actions_.unsupported(unsupportedCall(call, "Seiten des Kurses zeigt dieses Fenster nicht."));
    else actions_.unsupported(unsupportedCall(call, "unbekanntes Makro."));
}

// The macros that send to the player: the service and the topic first.
bool PageSession::runExchange(const MacroCall& call) {
    const std::string& n = call.name;
    // Only these four names are handled here; every other name falls through to runPageCall.
    if (n != "DDESendInp" && n != "DDESendBtn" && n != "DDESendMacro" && n != "DDESendHandle") return false;
    // DDESendMacro carries a third argument, the text to send; the others carry only the service
    // and the topic.
    const std::size_t wanted = n == "DDESendMacro" ? 3 : 2;
    if (call.args.size() != wanted) {
        actions_.unsupported(unsupportedCall(call, "falsche Zahl von Angaben."));
        return true;
    }
    std::string text;
    if (n == "DDESendInp") {
        std::vector<FieldText> fields;
        for (std::size_t i = 0; i < fields_.size(); ++i) fields.push_back({texts_[i], fields_[i].cyrillic});
        text = inputAnswer(activeFieldName(), fields);
    } else if (n == "DDESendBtn") {
        text = buttonAnswer(choices_);
    } else if (n == "DDESendMacro") {
        text = macroAnswer(call.args[2]);
    } else {
        text = handleAnswer(hostId_);
    }
    actions_.execute(call.args[0], call.args[1], text);
    return true;
}

// The macros that act on the page or the window.
bool PageSession::runPageCall(const MacroCall& call) {
    const std::string& n = call.name;
    const std::string first = call.args.empty() ? std::string() : call.args[0];
    // closing() runs before closeWindow, so the close event's message is sent before the window
    // goes.
    if (n == "Close") {
        closing();
        actions_.closeWindow();
    } else if (n == "SetKyrKbLayout") {
        actions_.openKeyboardTool();
    } else if (n == "Exec") {
        // The argument passes through systemProgram, so only a bare course program name ever
        // reaches startProgram.
        const std::string program = systemProgram(first);
        if (program.empty()) actions_.unsupported(unsupportedCall(call, "startet nur Programme des Kurses."));
        else actions_.startProgram(program);
    } else if (n == "StatusText") {
        actions_.setStatus(westernToUtf8(first));
    } else if (n == "Activate") {
        // The first field whose name or decimal index equals the argument gets the focus; no match
        // does nothing.
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].name == first || std::to_string(i) == first) {
                focusField(i);
                actions_.activateField(i);
                break;
            }
    } else if (n == "SetBtnStates") {
        choices_ = choiceStates(first, choices_.size());
        actions_.showChoices(choices_);
    } else if (n == "ReDisplay") {
        actions_.showChoices(choices_);
    } else if (n == "ShowSol") {
        int type = 0;
        // When the first argument is not a number, type stays 0 and the solution is read in the
        // Western code page.
        std::from_chars(first.data(), first.data() + first.size(), type);
        actions_.showSolution(solutionPage(type, call.args.size() > 1 ? call.args[1] : std::string()));
    } else {
        return false;
    }
    return true;
}

// Each solution line becomes a paragraph ending in "\par ". Trailing CR and backslashes are cut
// first, since a kept backslash would turn "\par" into a literal backslash followed by the text
// "par". Because the loop runs while start <= size, an empty solution gives one empty paragraph,
// and a final newline adds one. Example: "a\r\nb\\" becomes "{a\par b\par }".
Page solutionPage(int typeCode, std::string_view solution) {
    std::string markup = typeCode >= kFirstRussianType ? "{\\cchs204 " : "{";
    std::size_t start = 0;
    while (start <= solution.size()) {
        std::size_t end = solution.find('\n', start);
        if (end == std::string_view::npos) end = solution.size();
        std::string_view line = solution.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\\')) line.remove_suffix(1);
        markup += std::string(line) + "\\par ";
        start = end + 1;
    }
    return parsePage(markup + "}");
}

// Example: "%§R\\klavimo.exe%" loses the percent signs, keeps "klavimo.exe" after the last slash,
// is lowered and loses ".exe". "klavimo.exe --evil" does not end in ".exe" and so matches no name.
std::string systemProgram(std::string_view named) {
    std::string name(named);
    std::erase(name, '%');
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    std::transform(name.begin(), name.end(), name.begin(), asciiLower);
    if (name.ends_with(".exe")) name.resize(name.size() - 4);
    for (const std::string_view program : kSystemPrograms)
        if (name == program) return name;
    return {};
}

}  // namespace nerq::viewer
