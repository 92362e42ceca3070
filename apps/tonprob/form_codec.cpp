/*
 * Builds a read-only text window that runs the MP3 codec check once, after it first appears, and
 * lists each reported line. A single-shot 3-second timer started in the constructor closes the
 * window; runCheck stops it when the first line is the install hint and starts it again once the
 * check is done.
 */
#include "apps/tonprob/form_codec.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "codeccheck/codec_check.h"

namespace nerq::tonprob {

TFormCodec::TFormCodec(audio::TWaver& waver, audio::TCodecMP3::ConverterFactory makeConverter)
    : waver_(waver), makeConverter_(std::move(makeConverter)) {
    setWindowTitle("mp3-Codec-Test");
    resize(688, 99);
    memo1_ = new QPlainTextEdit(this);
    memo1_->setReadOnly(true);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo1_);
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(3000);
    connect(timer1_, &QTimer::timeout, this, &QWidget::close);
    timer1_->start();
}

void TFormCodec::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // checked_ keeps a later show, after a hide, from running the check again.
    if (!checked_) QTimer::singleShot(0, this, &TFormCodec::runCheck);  // once the window is up
    checked_ = true;
}

void TFormCodec::runCheck() {
    const auto show = [this](const std::string& line) {
        memo1_->appendPlainText(QString::fromUtf8(line));
        // Repainting at once lets each line appear while the check is still running on this
        // thread.
        memo1_->repaint();
    };
    bool first = true;
    // While the hint is shown and the second check runs, the window does not close; three
    // seconds after that it does.
    decoded_ = codeccheck::runCodecCheck(waver_, [&](const std::string& line) {
        if (first && line == codeccheck::kMustInstall) timer1_->stop();
        first = false;
        show(line);
    }, makeConverter_);
    // An active timer is left alone, so its countdown from the constructor is not reset.
    if (!timer1_->isActive()) timer1_->start();
}

}  // namespace nerq::tonprob
