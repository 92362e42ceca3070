#pragma once
// The state of the desktop's keyboard as the X server the program runs on tells it: the layouts
// set up (the root window's rules names) and the group the keyboard is in now.
#include "keyboard/desktop_keyboard.h"

namespace nerq::klavimo {

// Unknown without X, and on a Wayland desktop, whose compositor switches layouts without
// telling its X clients.
keyboard::KeyboardState desktopKeyboardState();

}  // namespace nerq::klavimo
