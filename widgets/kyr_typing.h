#pragma once
// What the keys do in a Cyrillic input box, apart from any toolkit: the key table, the input
// mode and the pending circumflex. Texts are CP1251; the box applies the actions it returns.
#include <string>
#include <string_view>

#include "common/env/keyboard_layout.h"
#include "widgets/input_decision.h"

namespace nerq::widgets {

// The keys with a meaning of their own; the accent key is the one right of ß (´ and `), the
// circumflex key the one left of 1 (^ and °).
enum class EditKey { Other, Down, Insert, K, L, D, V, Accent, Circumflex };

struct KeyStroke {
    EditKey key = EditKey::Other;
    bool shift = false;
    bool ctrl = false;
};

struct KeyAction {
    enum class Kind { Pass, Swallow, Insert, Paste, OpenList };
    Kind kind = Kind::Pass;
    std::string text;  // for Insert
    bool operator==(const KeyAction&) const = default;
};

enum class InputMode { Automatic, Latin, Cyrillic };

// Where the caret is, for the decisions that look at the text around it.
struct CaretText {
    std::string_view text;
    std::size_t caret = 0;
};

class KyrTyping {
public:
    explicit KyrTyping(env::KeyboardLayout& layout) : layout_(layout) {}

    // A box whose font is not Cyrillic knows only Down and Shift+Insert.
    void setCyrillic(bool cyrillic) { cyrillic_ = cyrillic; }
    bool cyrillic() const { return cyrillic_; }
    void setKeyTrans0(TKeyTransform transform) { keyTrans0_ = transform; }
    TKeyTransform keyTrans0() const { return keyTrans0_; }
    InputMode mode() const { return mode_; }

    KeyAction keyDown(KeyStroke stroke, bool listOpen, CaretText at);
    void keyUp(KeyStroke stroke);
    // A character typed (Western code page), after keyDown passed its key on. In a Cyrillic
    // box every printable character is inserted as a byte of the box's text.
    KeyAction typed(char c, CaretText at);

    // The character as the input mode and the text around the caret make it.
    char translate(char c, CaretText at);

private:
    KeyAction cyrillicKeyDown(KeyStroke stroke, CaretText at);

    env::KeyboardLayout& layout_;
    bool cyrillic_ = false;
    TKeyTransform keyTrans0_ = TKeyTransform::ktNone;
    InputMode mode_ = InputMode::Automatic;
    bool pendingCircumflex_ = false;
};

}  // namespace nerq::widgets
