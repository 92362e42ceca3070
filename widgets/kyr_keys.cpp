/*
 * Turns a Qt key event into what the typing rules need: the key with its Shift and Ctrl state, and
 * the typed character as one byte of the Western code page. It also holds the one keyboard layout
 * shared by every Cyrillic box.
 */
#include "widgets/kyr_keys.h"

#include "common/text/codepage.h"

namespace nerq::widgets {
namespace {

// Dead and plain forms of the accent and circumflex keys map to the same EditKey, so layouts with
// and without dead keys behave alike; letter keys map regardless of modifiers.
EditKey editKeyOf(int key) {
    switch (key) {
    case Qt::Key_Down: return EditKey::Down;
    case Qt::Key_Insert: return EditKey::Insert;
    case Qt::Key_K: return EditKey::K;
    case Qt::Key_L: return EditKey::L;
    case Qt::Key_D: return EditKey::D;
    case Qt::Key_V: return EditKey::V;
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Grave:
    case Qt::Key_acute:
    case Qt::Key_QuoteLeft: return EditKey::Accent;
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_AsciiCircum:
    case Qt::Key_degree: return EditKey::Circumflex;
    default: return EditKey::Other;
    }
}

}  // namespace

env::KeyboardLayout& sharedKeyboardLayout() {
    // Created on the first call and shared by every later caller.
    static env::KeyboardLayout layout;
    return layout;
}

KeyStroke strokeOf(const QKeyEvent& event) {
    // Only Shift and Control are kept; any other modifier is dropped.
    return {editKeyOf(event.key()), event.modifiers().testFlag(Qt::ShiftModifier),
            event.modifiers().testFlag(Qt::ControlModifier)};
}

std::optional<char> typedByte(const QKeyEvent& event) {
    // An event without text, as a bare dead key sends, or with more than one UTF-16 unit gives no
    // byte.
    if (event.text().size() != 1) return std::nullopt;
    const int byte = text::fromUnicode(event.text().front().unicode(), text::CodePage::Western1252);
    // A negative result from the code-page conversion is taken as no byte.
    if (byte < 0) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace nerq::widgets
