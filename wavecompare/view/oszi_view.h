#pragma once
// The oscillogram widgets: TOszi paints what its model gives (zero line, one line per column in
// the colour of its block and marked bits) and passes the mouse and its pop-up menu on; TWOszi
// is the main view with playback, TFullOszi the overview strip.
#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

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

    enum class VolumeMode { Change, Normalise };
    struct VolumeLevels {
        int oldLevel;
        int newLevel;
    };
    // The owner's question about a volume change of the block, given the block's peak: the two
    // levels to scale by (Change), or in newLevel the value the peak is to reach (Normalise, of
    // which 95 % are taken); nothing when the learner declines. Without it both items do nothing.
    std::function<std::optional<VolumeLevels>(VolumeMode mode, int peak)> onVolumeRequest;
    // The points first .. last were changed in the file.
    std::function<void(std::int64_t first, std::int64_t last)> onVolumeChanged;
    std::function<void()> onPlayBlock;
    std::function<void()> onStopPlay;
    std::function<void()> onAfterPaint;

protected:
    void AfterPaint() override;

private:
    void changeVolume(VolumeMode mode);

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
