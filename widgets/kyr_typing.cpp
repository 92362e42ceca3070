/*
 * Turns key presses, releases and typed characters into actions the box applies, keeping the
 * per-box state: whether the font is Cyrillic, the input mode and the pending circumflex. keyDown
 * comes first; when it passes, the box calls typed for the character, and keyUp records whether
 * the circumflex key was just let go. translate combines the forced mode with the decision from
 * the text around the caret.
 */
#include "widgets/kyr_typing.h"

namespace nerq::widgets {
namespace {

using Kind = KeyAction::Kind;

KeyAction insert(std::string text) { return {Kind::Insert, std::move(text)}; }

constexpr char kDegree = '\xB0';  // "°" in the Western code page

}  // namespace

KeyAction KyrTyping::keyDown(KeyStroke stroke, bool listOpen, CaretText at) {
    // Any other key going down clears the flag set by the circumflex key's release.
    if (stroke.key != EditKey::Circumflex) pendingCircumflex_ = false;
    // Plain Down opens the list, but passes when it is already open so the list can handle the
    // key.
    if (stroke.key == EditKey::Down && !stroke.ctrl && !stroke.shift)
        return listOpen ? KeyAction{} : KeyAction{Kind::OpenList, {}};
    // Shift+Insert pastes in every box; with Ctrl added it passes.
    if (stroke.key == EditKey::Insert && stroke.shift && !stroke.ctrl) return {Kind::Paste, {}};
    return cyrillic_ ? cyrillicKeyDown(stroke, at) : KeyAction{};
}

// The accent and circumflex keys act on key down with or without Ctrl.
KeyAction KyrTyping::cyrillicKeyDown(KeyStroke stroke, CaretText at) {
    switch (stroke.key) {
        case EditKey::Accent: return insert(stroke.shift ? "\\gra " : "\\acu ");
        // Example: after a Cyrillic word "^" becomes the layout's letter, after a Latin word it
        // stays "^".
        case EditKey::Circumflex: return insert(std::string(1, translate(stroke.shift ? kDegree : '^', at)));
        default: break;
    }
    // The other keys act only with Ctrl, so a plain K passes on to be typed.
    if (!stroke.ctrl) return {};
    switch (stroke.key) {
        // Forcing a mode swallows the key so no character is inserted.
        case EditKey::K: mode_ = InputMode::Cyrillic; return {Kind::Swallow, {}};
        case EditKey::L: mode_ = InputMode::Latin; return {Kind::Swallow, {}};
        case EditKey::D: return insert("\\dot ");
        case EditKey::V: return {Kind::Paste, {}};
        default: return {};
    }
}

void KyrTyping::keyUp(KeyStroke stroke) {
    // Set only by the unshifted circumflex key; any other release clears it.
    pendingCircumflex_ = stroke.key == EditKey::Circumflex && !stroke.shift;
}

KeyAction KyrTyping::typed(char c, CaretText at) {
    // Enter, Backspace and the other control characters keep their meaning.
    if (!cyrillic_ || static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return {};
    if (c == '^') {
        // The flag is read and cleared, so only the first "^" after the release becomes a blank
        // and a second one is swallowed.
        const bool pending = pendingCircumflex_;
        pendingCircumflex_ = false;
        return pending ? insert(" ") : KeyAction{Kind::Swallow, {}};
    }
    // These characters come from the accent and circumflex keys, which already inserted on key
    // down.
    if (c == kDegree || c == '\xB4' || c == '`') return {Kind::Swallow, {}};
    // Inserted even when unchanged: the box shows the byte as the Cyrillic code page has it.
    return insert(std::string(1, translate(c, at)));
}

char KyrTyping::translate(char c, CaretText at) {
    // In Automatic mode the text decides each time and the mode does not change.
    if (mode_ == InputMode::Automatic) {
        const bool kyr = transformAtCaret(at.text, at.caret, keyTrans0_) == TKeyTransform::ktKyr;
        return kyr ? layout_.translate(c) : c;
    }
    const char result = mode_ == InputMode::Cyrillic ? layout_.translate(c) : c;
    // A forced mode ends with the first letter produced, so a digit keeps it: after Ctrl+K, "1"
    // stays "1" and the mode stays Cyrillic, while "q" becomes a layout letter and ends it.
    if (isLatinLetter(result) || isCyrillicLetter(result)) mode_ = InputMode::Automatic;
    return result;
}

}  // namespace nerq::widgets
