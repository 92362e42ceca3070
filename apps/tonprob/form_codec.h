#pragma once
// TFormCodec: the codec check's small window. When it is first shown it runs the check, shows
// what it found and closes itself three seconds later; the outcome decides the exit code.
#include <QWidget>

#include "audio/codec.h"

class QPlainTextEdit;
class QTimer;

namespace nerq::audio {
class TWaver;
}

namespace nerq::tonprob {

class TFormCodec : public QWidget {
    Q_OBJECT
public:
    TFormCodec(audio::TWaver& waver, audio::TCodecMP3::ConverterFactory makeConverter);

    // True once the first check has succeeded.
    bool Decoded() const { return decoded_; }
    QPlainTextEdit* Memo() const { return memo1_; }
    QTimer* CloseTimer() const { return timer1_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runCheck();

    audio::TWaver& waver_;
    audio::TCodecMP3::ConverterFactory makeConverter_;
    QPlainTextEdit* memo1_;
    QTimer* timer1_;
    bool checked_ = false;
    bool decoded_ = false;
};

}  // namespace nerq::tonprob
