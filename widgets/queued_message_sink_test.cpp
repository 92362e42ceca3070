#include "widgets/queued_message_sink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace nerq::widgets {
namespace {

using env::BoxAnswer;
using env::BoxButtons;

// Counts the times the event loop ran while a box was being raised: a box with a loop of its
// own ran the program's next bus call inside the one that raised it.
class LoopWatch {
public:
    LoopWatch() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ++ranInside;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
        });
        timer_.start(0);
    }
    int ranInside = 0;

private:
    QTimer timer_;
};

void clickOk(QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }

TEST(QueuedMessageSink, InformationIsShownOneBoxAtATimeWithoutALoopOfItsOwn) {
    QWidget window;
    window.show();
    QueuedMessageSink sink(&window);
    LoopWatch watch;
    EXPECT_EQ(sink.show({"Vokara", "erste"}), BoxAnswer::Ok);
    sink.post({"Vokara", "zweite"});
    sink.post({"Vokara", "zweite"});  // the same text waits once
    sink.post({"Vokara", "dritte"});
    EXPECT_EQ(watch.ranInside, 0);
    std::vector<QString> shown;
    while (QMessageBox* box = sink.current()) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        shown.push_back(box->text());
        clickOk(box);
    }
    EXPECT_EQ(shown, (std::vector<QString>{"erste", "zweite", "dritte"}));
    EXPECT_EQ(sink.waiting(), 0u);
    sink.post({"Vokara", "zweite"});  // shown before: a new box again
    ASSERT_NE(sink.current(), nullptr);
    EXPECT_EQ(sink.current()->text(), "zweite");
}

TEST(QueuedMessageSink, AQuestionIsAskedAtOnce) {
    QueuedMessageSink sink(nullptr);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(sink.show({"Vokara", "Wirklich?", env::BoxIcon::Question, BoxButtons::YesNo}), BoxAnswer::No);
    EXPECT_EQ(sink.current(), nullptr);
}

TEST(QueuedMessageSink, ShowRemainingReturnsWhenTheLastBoxIsClosed) {
    QueuedMessageSink sink(nullptr);
    sink.showRemaining();  // nothing waits: returns at once
    sink.post({"Vokara", "eins"});
    sink.post({"Vokara", "zwei"});
    int closed = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QMessageBox* box = sink.current()) {
            ++closed;
            clickOk(box);
        }
    });
    closer.start(10);
    sink.showRemaining();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(sink.current(), nullptr);
}

}  // namespace
}  // namespace nerq::widgets
