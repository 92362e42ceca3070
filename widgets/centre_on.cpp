#include "widgets/centre_on.h"

#include <QScreen>
#include <QWidget>

namespace nerq::widgets {

void centreOn(QWidget& window, const QWidget* owner) {
    // A window not shown yet (a message at start) has no place of its own: the screen's middle.
    const QWidget* ownerWindow = owner && owner->window()->isVisible() ? owner->window() : nullptr;
    const QRect area = ownerWindow ? ownerWindow->frameGeometry() : window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

}  // namespace nerq::widgets
