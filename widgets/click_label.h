#pragma once
// A label that acts like a link: blue, with the hand cursor, and a signal when clicked.
#include <QLabel>

namespace nerq::widgets {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace nerq::widgets
