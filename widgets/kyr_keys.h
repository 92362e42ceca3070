#pragma once
// The Qt side of Cyrillic typing: a key event as the typing rules (kyr_typing.h) see it.
#include <QKeyEvent>
#include <optional>

#include "widgets/kyr_typing.h"

namespace nerq::widgets {

// The keyboard layout file every Cyrillic box of a program types through.
env::KeyboardLayout& sharedKeyboardLayout();

// The physical keys by what a German layout, with or without dead keys, makes of them.
KeyStroke strokeOf(const QKeyEvent& event);

// The typed character in the keyboard's Western code page, when it is one character of it.
std::optional<char> typedByte(const QKeyEvent& event);

}  // namespace nerq::widgets
