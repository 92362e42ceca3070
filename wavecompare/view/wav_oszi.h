#pragma once
// TWavOszi: a main view over an overview strip with a splitter between them, a status bar with
// the format and the block, and a scroll bar over the status bar's right end. It shows one
// loaded recording and plays its block through the wave output.
#include <QWidget>

#include "wavecompare/loaded_sound.h"
#include "wavecompare/wav_oszi_model.h"

class QFrame;
class QLabel;
class QScrollBar;
class QSplitter;

namespace nerq::audio {
class TWaver;
}

namespace nerq::wavecompare::view {

class TFullOszi;
class TWOszi;

class TWavOszi : public QWidget {
    Q_OBJECT
public:
    explicit TWavOszi(QWidget* parent);
    ~TWavOszi() override;

    // The recording shown (kept by the caller while it is shown); none clears the view.
    void SetSound(wavecompare::LoadedSound* sound);
    wavecompare::TSampleStreamWav* Stream() const { return model_.Stream(); }

    void SetShowStatus(bool show);
    void SetShowMonitorShape(bool show);
    void SetOsziMainHeight(int height);
    void SetOsziFullHeight(int height);
    void SetWaver(audio::TWaver* waver) { waver_ = waver; }

    void PlayBlock();
    void PlayView();
    void StopPlay();
    // Takes the keyboard, so that Enter, A, D and Z reach the view.
    void SetFocus();

    wavecompare::WavOsziModel& Model() { return model_; }
    TWOszi* MainView() const { return main_; }
    TFullOszi* FullView() const { return full_; }
    QLabel* StatusPanel(int i) const;
    QScrollBar* ScrollBar() const { return scrollBar_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void play(const std::optional<wavecompare::PlayRange>& range);
    void updateStatus();
    void scrolled(int action);

    wavecompare::WavOsziModel model_;
    wavecompare::LoadedSound* sound_ = nullptr;
    audio::TWaver* waver_ = nullptr;
    QSplitter* splitter_;
    QFrame* mainPanel_;
    QFrame* fullPanel_;
    TWOszi* main_;
    TFullOszi* full_;
    QWidget* statusBar_;
    QLabel* panels_[2];
    QScrollBar* scrollBar_;
    bool updatingScroll_ = false;
};

}  // namespace nerq::wavecompare::view
