#include "apps/testara/testara_program.h"

#include <unistd.h>

#include <random>

#include "player/run/page_file.h"
#include "common/text/nerq_error.h"
#include "player/mail/send_mail.h"
#include "player/results/save_results.h"
#include "player/run/closing.h"
#include "player/run/instance_names.h"

namespace nerq::testara {
namespace {

constexpr int kTagTries = 16;  // another player with the same tag: take another host id
constexpr std::int64_t kCloseMessage = 1;

// The learner's name for the statistics page of a test: the login name.
std::string userName() { return player::handInNow(0).userName; }

// Saving asks through the program's message boxes; a save dialog needs a screen, which the
// hidden player does not have, so the offer of another place ends there.
class BoxDialogs final : public player::ResultsDialogs {
public:
    void inform(const std::string& text) override { env::messageBox(text); }
    bool confirm(const std::string& text) override {
        return env::messageSink().show({env::ownerlessCaption(), text, env::BoxIcon::Question, env::BoxButtons::OkCancel}) ==
               env::BoxAnswer::Ok;
    }
    std::optional<std::string> chooseSaveFile(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

class TestaraProgram::StdRandom final : public player::RandomSource {
public:
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_{std::random_device{}()};
};

TestaraProgram::TestaraProgram(loop::QtLoop& loop, audio::WaveDevice& device, player::TProgParams params,
                               std::unique_ptr<player::TKeyBuch> book, player::TLogFile* log)
    : loop_(loop),
      params_(std::move(params)),
      book_(std::move(book)),
      log_(log),
      viewer_(loop, params_.viewerPath),
      sounds_(loop, device, params_.wavePath, params_.workDir),
      random_(std::make_unique<StdRandom>()) {
    takeNames();
    player::RunSettings settings;
    settings.names = {kService, tag_, params_.viewerFileName};
    settings.pageFile = pageFile_;
    settings.project = params_.project;
    settings.viewerPath = params_.viewerPath;
    settings.userName = userName();
    settings.startProblem = params_.startProblem;
    settings.part = params_.part;
    settings.mode = book_->startMode;
    settings.timeFactor = params_.timeFactor;
    settings.sound = params_.sound == 1;
    settings.logging = params_.logging && log_ != nullptr;
    run_ = std::make_unique<player::ExerciseRun>(*book_, std::move(settings), *this, clock_, *random_);
}

TestaraProgram::~TestaraProgram() { stopTicks(); }

// The instance tag comes from the hidden window's host id. Two players whose ids give the same
// tag would share a conversation: the later one takes another id.
void TestaraProgram::takeNames() {
    for (int attempt = 0;; ++attempt) {
        window_ = std::make_unique<dde::HostWindow>([](const dde::WindowMessage&) -> std::int64_t { return 0; });
        tag_ = player::instanceTag(static_cast<std::uint64_t>(window_->id().value));
        try {
            dde::ConversationHandlers handlers;
            handlers.execute = [this](const std::string& batch) {
                if (!closing_) run_->receiveBatch(batch);
                return true;
            };
            server_ = std::make_unique<dde::ConversationServer>(kService, player::conversationTopic(tag_), handlers);
            break;
        } catch (const NerqError&) {
            if (attempt + 1 >= kTagTries) throw;
        }
    }
    pageFile_ = player::pageFilePath(params_.tempDir, tag_);
}

int TestaraProgram::run() {
    loop_.post([this] {
        if (params_.logging) log({"Start: Seite " + pageFile_});
        run_->start();
        if (run_->state().state == 0 && !closing_) closeProgram();  // no problem to start with
    });
    return loop_.run();
}

void TestaraProgram::requestClose() { closeProgram(); }

bool TestaraProgram::writePage(const std::string& text) { return player::writePageFile(pageFile_, text); }

void TestaraProgram::postToViewer(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) {
    viewer_.post(handle, wParam, lParam);
}

void TestaraProgram::sendToViewer(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) {
    viewer_.send(handle, wParam, lParam);
}

// The viewer brings its own window to the front when it shows a page; on the desktops we run
// on, a program may not raise another's window anyway.
void TestaraProgram::raiseViewer(std::uint64_t) {}

void TestaraProgram::executeAtViewer(const std::string& macro) { viewer_.execute(macro); }

void TestaraProgram::startViewer(const std::vector<std::string>& arguments) { viewer_.start(arguments); }

void TestaraProgram::playSound(const std::string& name) { sounds_.play(name); }

void TestaraProgram::startTicks() {
    stopTicks();
    ticks_ = loop_.startTimer(std::chrono::milliseconds(player::kTickMs), [this] { run_->tick(); }, true);
}

void TestaraProgram::stopTicks() {
    if (ticks_ != 0) loop_.stopTimer(ticks_);
    ticks_ = 0;
}

void TestaraProgram::log(const std::vector<std::string>& lines) {
    if (log_ != nullptr) log_->logLines(lines);
}

void TestaraProgram::showMessage(const std::string& text) { env::messageBox(text); }

// Closing runs after the handler that asked for it, never inside it.
void TestaraProgram::closeProgram() {
    loop_.post([this] { close(); });
}

bool TestaraProgram::handIn() {
    bool saved = run_->state().saved;
    const auto save = [this] {
        BoxDialogs dialogs;
        return player::saveResults(*book_, params_, player::handInNow(std::chrono::system_clock::to_time_t(book_->startTime)),
                                   dialogs, [](const player::MailServer& server, std::string_view to,
                                               std::string_view subject, std::string_view body) {
                                       return player::sendMail(server, to, subject, body);
                                   });
    };
    const bool closes = player::closeTest(*book_, saved, env::messageSink(), save,
                                          player::handInNow(std::chrono::system_clock::to_time_t(book_->startTime)));
    run_->setSaved(saved);
    return closes;
}

void TestaraProgram::close() {
    if (closing_) return;
    if (player::handsInAtClose(*book_) && !handIn()) return;  // the learner goes on
    closing_ = true;
    stopTicks();
    viewer_.post(run_->viewerHandle(), kCloseMessage, static_cast<std::int64_t>(run_->viewerHandle()));
    ::unlink(pageFile_.c_str());
    dde::Bus::session().flush();  // the close message reaches the viewer before we go
    loop_.quit(0);
}

}  // namespace nerq::testara
