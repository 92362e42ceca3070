#include "widgets/centre_on.h"

#include <QScreen>
#include <QWidget>

namespace nerq::widgets {

void centreOn(QWidget& window, const QWidget* owner) {
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    const QRect area = ownerWindow ? ownerWindow->frameGeometry() : window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

}  // namespace nerq::widgets
