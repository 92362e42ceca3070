#pragma once
// The window values a program keeps at a registry place: font (name, size, style, character
// set), window state, size and position. The speech engine and the waveform comparison use
// the same pair with places of their own.
#include <string>

class QWidget;

namespace nerq::ui {

// The character set a form's font stands for (0 Western, 204 Cyrillic); Qt fonts have none.
inline constexpr const char* kCharsetProperty = "nerqCharset";

// Reads "FONT", "FONTSIZE", "FONTSTYLE", "CharSet", "Height", "Width", "TOP", "LEFT" and
// "WinState"; values that are missing keep the form's own. The size (of the client area) is cut
// to the screen and the window moved onto it; "LEFT" and "TOP" are the place of the frame, and
// without them the window manager places the window. Returns the window state: 0 normal,
// 1 minimised, 2 maximised.
int loadWindowSettings(QWidget& form, const std::string& place);

// Writes the same values back; the state only while the window is visible, and the size as
// the normal (not maximised) window has it.
void storeWindowSettings(QWidget& form, const std::string& place);

// Applies a state read by loadWindowSettings when the window is shown.
void applyWindowState(QWidget& form, int state);

}  // namespace nerq::ui
