#include "platform/dde/dde_test_util.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <fstream>
#include <sstream>

namespace nerq::dde {
void PrintTo(const WindowMessage& message, std::ostream* out) { *out << toString(message); }
}  // namespace nerq::dde

namespace nerq::dde::testing {

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::usleep(200);
    }
    return done();
}

void spinFor(std::chrono::milliseconds duration) {
    spinUntil([] { return false; }, duration);
}

std::string contractFile(const std::string& name) {
    std::ifstream in(std::string(NERQ_DDE_SOURCE_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace nerq::dde::testing
