/*
 * Test support: polling the Qt event loop with a time limit, reading contract files from the
 * source tree, and running the test binary again as a separate conversation client.
 * startClientProcess spawns /proc/self/exe with kClientProcessFlag, mode, service and topic; the
 * test main sees the flag and hands those arguments to runClientProcess, whose exit code tells
 * which step failed.
 */
#include "platform/dde/dde_test_util.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/dde/conversation_client.h"

extern char** environ;

namespace nerq::dde {
void PrintTo(const WindowMessage& message, std::ostream* out) { *out << toString(message); }
}  // namespace nerq::dde

namespace nerq::dde::testing {

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for at most 10 ms, then sleeps 200 µs so the poll does not spin
    // hot.
    while (!done() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::usleep(200);
    }
    // Checked once more after the loop, so a condition met on the last pass still counts.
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

pid_t startClientProcess(const std::string& mode, const std::string& service,
                         const std::string& topic) {
    std::string self = "/proc/self/exe";
    std::string flag(kClientProcessFlag);
    // posix_spawn wants non-const char*, hence these copies.
    std::string modeArg = mode, serviceArg = service, topicArg = topic;
    char* argv[] = {self.data(), flag.data(), modeArg.data(), serviceArg.data(), topicArg.data(),
                    nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

int runClientProcess(int argc, char** argv) {
    // Expects exactly program, flag, mode, service and topic; anything else exits with 64.
    if (argc != 5) return 64;
    const std::string mode = argv[2];
    ConversationClient client(argv[3], argv[4]);
    if (!client.executeAndWait("opened by " + std::to_string(getpid())).ok()) return 2;
    if (mode == "execute-and-close") return client.disconnectAndWait().ok() ? 0 : 3;
    // Killed by the test long before this; the limit only keeps a failed test from leaving it.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 4;
}

}  // namespace nerq::dde::testing
