#pragma once
// The exercise player as a program on the bus: its hidden window's host id gives the instance
// tag, it serves the conversation "Key<tag>DDE" of the service "testara", writes the page file,
// tells the viewer, plays the feedback sounds, runs the countdown timer and hands a test in when
// it closes.
#include <memory>
#include <string>

#include "apps/testara/feedback_sounds.h"
#include "apps/testara/viewer_link.h"
#include "common/env/message_box.h"
#include "platform/dde/conversation_server.h"
#include "platform/dde/host_window.h"
#include "platform/loop/qt/qt_loop.h"
#include "player/book/key_buch.h"
#include "player/results/log_file.h"
#include "player/run/exercise_run.h"
#include "player/run/problem_selection.h"
#include "player/settings/prog_params.h"

namespace nerq::testara {

inline constexpr const char* kService = "testara";

class TestaraProgram final : public player::RunHost {
public:
    // The book is loaded. Takes a host id and the conversation; throws NerqError without a bus.
    TestaraProgram(loop::QtLoop& loop, audio::WaveDevice& device, player::TProgParams params,
                   std::unique_ptr<player::TKeyBuch> book, player::TLogFile* log);
    ~TestaraProgram() override;

    const std::string& tag() const { return tag_; }
    const std::string& pageFile() const { return pageFile_; }

    // Starts the run on the loop's first idle moment; the loop runs until the program closes.
    int run();
    // A close from outside (a signal): as the user closing the program.
    void requestClose();

    bool writePage(const std::string& text) override;
    void postToViewer(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) override;
    void sendToViewer(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) override;
    void raiseViewer(std::uint64_t handle) override;
    void executeAtViewer(const std::string& macro) override;
    void startViewer(const std::vector<std::string>& arguments) override;
    void playSound(const std::string& name) override;
    void startTicks() override;
    void stopTicks() override;
    void log(const std::vector<std::string>& lines) override;
    void showMessage(const std::string& text) override;
    void closeProgram() override;

private:
    class StdRandom;
    void takeNames();
    void close();
    bool handIn();

    loop::QtLoop& loop_;
    player::TProgParams params_;
    std::unique_ptr<player::TKeyBuch> book_;
    player::TLogFile* log_;
    std::unique_ptr<dde::HostWindow> window_;
    std::unique_ptr<dde::ConversationServer> server_;
    std::string tag_;
    std::string pageFile_;
    ViewerLink viewer_;
    FeedbackSounds sounds_;
    player::SteadyClock clock_;
    std::unique_ptr<player::RandomSource> random_;
    std::unique_ptr<player::ExerciseRun> run_;
    loop::EventLoop::TimerId ticks_ = 0;
    bool closing_ = false;
};

}  // namespace nerq::testara
