#pragma once
// One running exercise book: the state beside the book, the answer step, the choice of the
// next page and its writing, the countdown. The program feeds it the viewer's execute batches
// and the timer's ticks; it tells the program through RunHost what to do.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/book/key_buch.h"
#include "player/run/clock.h"
#include "player/run/countdown.h"
#include "player/run/page_names.h"
#include "player/run/problem_selection.h"
#include "player/run/run_host.h"

namespace nerq::player {

struct RunSettings {
    PageNames names;
    std::string pageFile;     // full path
    std::string project;      // the viewer's project
    std::string viewerPath;   // for starting the viewer
    std::string userName;
    int startProblem = 1;     // negative: only this problem
    int part = 0;             // negative: only this part, then end
    int mode = 0;             // the book's starting mode
    int timeFactor = 100;
    bool sound = true;
    bool logging = false;
};

// Start codes and result codes kept as the state.
inline constexpr int kStateStart = 1;
inline constexpr int kStateRunFinished = 7;
inline constexpr int kStateCorrectionFinished = 11;

struct RunState {
    int mode = 0;
    std::string activeField = "0";
    int grade = 0;
    int first = 1, last = 0;  // working range
    int current = 0;
    int problemLimit = 0;     // seconds
    std::vector<int> history;
    int historyPosition = -1;
    bool inputPage = false, choicePage = false;
    bool saved = false;
    bool runFinished = false;
    bool timeLimitReached = false;
    bool newProblemDrawn = false;
    bool wrongThisTurn = false;
    bool singlePart = false;
    bool hintShown = false, solutionShown = false;  // on the page being written
    std::uint16_t offeredModes = 0;
    int state = 0;
    std::uint64_t viewerHandle = 0;  // 0 while not known
};

class ExerciseRun {
public:
    // The book is loaded; it stays the caller's and must outlive the run.
    ExerciseRun(TKeyBuch& book, RunSettings settings, RunHost& host, const Clock& clock, RandomSource& random);

    // Sets up the working range, the start problem or part, and shows the first page.
    void start();
    // One execute batch of the viewer's conversation.
    void receiveBatch(std::string_view batch);
    // The 100 ms timer.
    void tick();

    const RunState& state() const { return state_; }
    const TKeyBuch& book() const { return book_; }
    const RunSettings& settings() const { return settings_; }
    const ProblemSelection& selection() const { return selection_; }
    void setSaved(bool saved) { state_.saved = saved; }
    // The viewer is to be told the end: its handle as the close message's lParam.
    std::uint64_t viewerHandle() const { return state_.viewerHandle; }

    // The answer step alone: evaluates `answer` for the current problem and returns the result
    // code that decides what comes next.
    int answerStep(const std::string& answer);

private:
    class BookRepetitions;

    void handleAnswer(const std::string& text);
    void stopCountdown();
    void playSound(const char* name);
    void countAnswer(TFrage& problem, int result);
    int resultAfterFeedback(int result);
    void resetRun();
    bool chooseProblem();
    bool selectNext();
    void advance();
    enum class PageKind { None, Problem, Statistics, Overview };
    void showPage();
    PageKind choosePage();
    void present(PageKind kind);
    void startCountdown(const TFrage& problem);
    void tellViewer();
    void log(std::vector<std::string> lines);
    bool anyAnswered() const;
    TFrage* currentProblem();

    TKeyBuch& book_;
    RunSettings settings_;
    RunHost& host_;
    const Clock& clock_;
    RandomSource& random_;
    RunState state_;
    ProblemSelection selection_;
    Countdown countdown_;
    bool soundsThisStep_ = true;
};

}  // namespace nerq::player
