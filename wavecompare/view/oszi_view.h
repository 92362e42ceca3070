#pragma once
// The oscillogram widgets: TOszi paints what its model gives (zero line, one line per column in
// the colour of its block and marked bits) and passes the mouse and its pop-up menu on; TWOszi
// is the main view with playback, TFullOszi the overview strip.
#include <QColor>
#include <QWidget>
#include <functional>

#include "wavecompare/oszi_model.h"

class QMenu;
class QAction;
class QTimer;

namespace nerq::wavecompare::view {

class TOszi : public QWidget {
    Q_OBJECT
public:
    TOszi(wavecompare::OsziModel& model, QWidget* parent);

    wavecompare::OsziModel& Model() { return model_; }
    QMenu* PopupMenu() const { return menu_; }

    QColor ShapeColor = QColor(0xFF, 0xFF, 0xFF);
    QColor ShapeColorS = QColor(0, 0, 0);
    QColor MarkedColor = QColor(0xFF, 0, 0);
    QColor MarkedBlockColor = QColor(0xA0, 0xA0, 0xFF);

    // Run when the mouse is pressed on the view (the owner takes the keyboard focus).
    std::function<void()> onPressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Painted before the curve.
    virtual void paintBackground(QPainter& painter);
    // After the curve has been drawn.
    virtual void AfterPaint() {}
    QAction* addItem(const QString& text, std::function<void()> action);
    void addBoundaryItems();

    wavecompare::OsziModel& model_;
    QMenu* menu_;
    int popupX_ = 0;

private:
    void dragRepeat();

    QTimer* dragTimer_;
    int lastX_ = 0;
};

class TWOszi final : public TOszi {
    Q_OBJECT
public:
    TWOszi(wavecompare::OsziModel& model, QWidget* parent);

    QAction* VolumeItem() const { return volume_; }
    QAction* NormaliseItem() const { return normalise_; }
    std::function<void()> onPlayBlock;
    std::function<void()> onStopPlay;
    std::function<void()> onAfterPaint;

protected:
    void AfterPaint() override;

private:
    QAction* volume_;
    QAction* normalise_;
};

class TFullOszi final : public TOszi {
    Q_OBJECT
public:
    TFullOszi(wavecompare::OsziModel& model, QWidget* parent);
    std::function<void()> onPlayView;

protected:
    void paintBackground(QPainter& painter) override;
};

}  // namespace nerq::wavecompare::view
