#pragma once
// Both recordings in one view on a common time axis, aligned at their first sound: the reference
// in blue, the own recording in orange, a mark at the common onset and a line that says how the
// two differ.
#include <QWidget>

#include "wavecompare/overlay.h"

namespace nerq::wavecompare::view {

class OverlayView : public QWidget {
    Q_OBJECT
public:
    explicit OverlayView(QWidget* parent);

    // The two recordings (kept by the caller while shown); a missing one is left out.
    void SetCurves(const wavecompare::OverlayCurve& reference, const wavecompare::OverlayCurve& own);
    QString Summary() const;

    static inline const QColor kReferenceColour{0x20, 0x50, 0xC0};
    static inline const QColor kOwnColour{0xE0, 0x70, 0x10};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    wavecompare::OverlayCurve reference_;
    wavecompare::OverlayCurve own_;
};

}  // namespace nerq::wavecompare::view
