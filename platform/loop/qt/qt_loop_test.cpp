/*
 * Runs the shared EventLoopBehaviour tests against QtLoop, with a QCoreApplication made first and
 * Qt's offscreen platform unless another one is already set.
 */
#include "platform/loop/qt/qt_loop.h"

#include <QCoreApplication>
#include <cstdlib>

#include "platform/loop/event_loop_behaviour.h"

namespace nerq::loop::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, EventLoopBehaviour, QtLoop);

}  // namespace nerq::loop::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
