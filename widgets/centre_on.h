#pragma once
// Dialogs open in the middle of the window they belong to, not wherever the desktop puts them.
class QWidget;

namespace nerq::widgets {

// Moves `window` (already at its final size) so that its centre is the centre of `owner`'s
// window; without an owner, or while that window is not shown, of the screen.
void centreOn(QWidget& window, const QWidget* owner);

}  // namespace nerq::widgets
