/*
 * Shows the codec window twice, with a default converter factory and with
 * codeccheck::missingDecoder, and checks the title, the close timer, the memo lines by prefix, the
 * decoded flag and that the window closes by itself.
 */
#include "apps/tonprob/form_codec.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "audio/fake_wave_device.h"
#include "audio/waver.h"
#include "codeccheck/codec_check.h"
#include "platform/loop/qt/qt_loop.h"

namespace nerq::tonprob {
namespace {

struct Case {
    bool withDecoder;
    QStringList memo;  // the lines, each given by its start
    bool decoded;
};

// The window shows what the check found and closes by itself three seconds later, both ways.
TEST(FormCodec, ShowsTheOutcomeAndClosesItself) {
    const Case cases[] = {
        {true, {"libmpg123, Version "}, true},
        {false,
         {"kein MP3-Dekoder, Version", codeccheck::kMustInstall, codeccheck::kPackageHint, "kein MP3-Dekoder, Version"},
         false},
    };
    for (const Case& c : cases) {
        loop::QtLoop loop;
        audio::FakeWaveDevice device;
        audio::TWaver waver(loop, device);
        // A default-constructed factory gives the case with a decoder, missingDecoder the case
        // without one.
        TFormCodec form(waver, c.withDecoder ? audio::TCodecMP3::ConverterFactory{} : codeccheck::missingDecoder);
        EXPECT_EQ(form.windowTitle(), "mp3-Codec-Test");
        EXPECT_TRUE(form.CloseTimer()->isActive());
        EXPECT_EQ(form.CloseTimer()->interval(), 3000);
        form.show();
        // The 50 ms wait lets the zero-delay check queued by show run.
        QTest::qWait(50);
        const QStringList lines = form.Memo()->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), c.memo.size()) << form.Memo()->toPlainText().toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.memo[i])) << lines[i].toStdString();
        EXPECT_EQ(form.Decoded(), c.decoded);
        EXPECT_TRUE(form.CloseTimer()->isActive());
        // Four seconds leave room over the 3000 ms timer, which the second case starts again only
        // after its check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 4000));
        // Stops the waver before it, the form and the loop are destroyed at the end of the
        // iteration.
        waver.Stop();
    }
}

}  // namespace
}  // namespace nerq::tonprob
