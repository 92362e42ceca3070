/*
 * Drives one learner's pass through a book, between the viewer that sends macro batches and the
 * host that writes pages, plays sounds and starts timers. start picks the problem range and shows
 * the first page. receiveBatch classifies each batch and hands answers to handleAnswer, which
 * stops the countdown and calls answerStep to evaluate, store and count. It then calls showPage,
 * which runs chooseProblem, selectNext and advance to move within `state_` before present writes
 * the page, tells the viewer and starts the next countdown. tick, called by the host's timer, runs
 * that countdown and turns an expiry into a "$TimeOut$" answer. Counts, answers and repetitions
 * live in the book's problems, while `state_` holds the run's position.
 */
#include "player/run/exercise_run.h"

#include <algorithm>

#include "player/book/problem_type.h"
#include "player/evaluation/evaluate.h"
#include "player/run/correction_view.h"
#include "player/run/macro_text.h"
#include "player/run/modes.h"
#include "player/run/problem_page.h"
#include "player/run/summary_pages.h"

namespace nerq::player {

namespace rc = result_code;

namespace {

// These are message numbers for the host's viewer calls. The countdown message carries either the
// plain limit in seconds (from startCountdown) or a packed countdownParam (from tick).
constexpr std::int64_t kCloseMessage = 1;
constexpr std::int64_t kTimeOutMessage = 2;
constexpr std::int64_t kShowPageMessage = 3;
constexpr std::int64_t kCountdownMessage = 6;
// answerTime is stored as a fraction of a day.
constexpr double kMsPerDay = 86400000.0;

// Only ASCII a–z are raised; every other byte, accented letters included, passes unchanged.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Splits on CRLF. "a\r\nb\r\n" gives {"a", "b"}, with no empty last line; an empty string gives no
// lines, and two CRLFs in a row give an empty line.
std::vector<std::string> messageLines(const std::string& messages) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < messages.size()) {
        std::size_t end = messages.find("\r\n", start);
        if (end == std::string::npos) end = messages.size();
        lines.push_back(messages.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace

// Exposes the problems' repetitionsLeft to the selection through the Repetitions interface.
// Numbers outside 1 to `problems.size()` − 1 read as 0, and writes to them are dropped.
class ExerciseRun::BookRepetitions final : public Repetitions {
public:
    explicit BookRepetitions(TKeyBuch& book) : book_(book) {}
    int left(int problem) const override { return valid(problem) ? at(problem).repetitionsLeft : 0; }
    void set(int problem, int count) override {
        if (valid(problem)) at(problem).repetitionsLeft = count;
    }

private:
    bool valid(int problem) const { return problem >= 1 && problem < static_cast<int>(book_.problems.size()); }
    TFrage& at(int problem) const { return book_.problems[static_cast<std::size_t>(problem)]; }
    TKeyBuch& book_;
};

ExerciseRun::ExerciseRun(TKeyBuch& book, RunSettings settings, RunHost& host, const Clock& clock,
                         RandomSource& random)
    : book_(book),
      settings_(std::move(settings)),
      host_(host),
      clock_(clock),
      random_(random),
      selection_((book.options & kOptionInOrder) != 0) {
    // The mode can change during the run (next mode, problem list), so it is copied out of the
    // settings here.
    state_.offeredModes = book.offeredModes;
    state_.mode = settings_.mode;
}

void ExerciseRun::start() {
    state_.first = 1;
    state_.last = book_.problemCount;
    // An empty book shows nothing at all.
    if (book_.problemCount < 1) return;
    // Single-problems mode opens on the overview, so no problem is chosen yet.
    if (state_.mode == kSingleProblems) {
        resetRun();
        state_.state = kStateStart;
        present(PageKind::Overview);
        return;
    }
    // The sign is a flag: a negative part runs that part alone, and a negative start problem
    // switches to single problems. Only the absolute value is the number.
    const int startProblem = std::abs(settings_.startProblem);
    // A start problem outside the book shows nothing.
    if (startProblem < state_.first || startProblem > state_.last) return;
    const int part = std::abs(settings_.part);
    const int parts = static_cast<int>(book_.partStarts.size());
    // With partStarts {1, 5, 9} and 12 problems, part 2 runs problems 5 to 8 and part 3 runs 9 to
    // 12. The run starts at the part's first problem, whatever start problem was asked for.
    if (settings_.part != 0 && part >= 1 && part <= parts) {
        state_.singlePart = settings_.part < 0;
        state_.first = book_.partStarts[static_cast<std::size_t>(part - 1)];
        state_.last = part < parts ? book_.partStarts[static_cast<std::size_t>(part)] - 1 : book_.problemCount;
        state_.current = state_.first;
        settings_.startProblem = state_.first;
    } else {
        state_.current = startProblem;
        if (settings_.startProblem < 0) state_.mode = kSingleProblems;
    }
    resetRun();
    // The start problem counts as drawn, or the drawing modes would ask it a second time.
    if (drawsProblems(state_.mode)) {
        BookRepetitions reps(book_);
        reps.set(state_.current, selection_.inOrder() ? 0 : reps.left(state_.current) - 1);
    }
    state_.history = {state_.current};
    state_.historyPosition = 0;
    // kShowAgain makes the first showPage keep the current problem instead of drawing another.
    state_.state = rc::kShowAgain;
    state_.saved = false;
    showPage();
}

// Log entries are written before classification, so even a batch that is then ignored shows up in
// the log.
void ExerciseRun::receiveBatch(std::string_view batch) {
    const std::vector<std::string_view> lines = batchLines(batch);
    if (settings_.logging) {
        std::vector<std::string> entry{"Der DDE-Server empfing den Makrostring "};
        entry.insert(entry.end(), lines.begin(), lines.end());
        log(std::move(entry));
    }
    const Macro macro = classifyMacro(joinMacroLines(lines));
    if (macro.text.empty()) return;  // nothing between the brackets: no answer to judge
    switch (macro.kind) {
        case MacroKind::Handle:
            if (const auto handle = macroHandle(macro.text)) state_.viewerHandle = *handle;
            else log({"Fensterkennung des Viewers unlesbar: " + macro.text.substr(0, 80)});
            return;
        case MacroKind::Close:
            // Once the viewer closes, no page is open, so later button or input batches are not
            // taken as answers.
            state_.viewerHandle = 0;
            state_.inputPage = state_.choicePage = false;
            stopCountdown();
            return;
        case MacroKind::Button:
            // A click counts only while a choice page is open, and clearing the flag ignores any
            // further click on the same page.
            if (!state_.choicePage) return;
            state_.choicePage = false;
            break;
        case MacroKind::Input:
            state_.inputPage = false;
            // The name typed on the statistics page of a test answers no problem.
            if (state_.current == 0 && state_.runFinished) return;
            break;
        case MacroKind::Answer:
            break;
    }
    handleAnswer(macro.text);
}

void ExerciseRun::handleAnswer(const std::string& text) {
    // The countdown is stopped first, so takenMs is final before countAnswer stores the answer
    // time.
    stopCountdown();
    state_.state = answerStep(text);
    // When a single-part run has moved past its last problem, the program closes instead of
    // showing the statistics.
    if (state_.singlePart && state_.current == 0) {
        host_.closeProgram();
        return;
    }
    // A result of 0, which comes from an out-of-range jump, and any other state not listed here
    // show no new page.
    switch (state_.state) {
        case rc::kRight: case rc::kWrong: case rc::kShowAgain: case rc::kBack: case rc::kSkip:
        case rc::kBreakOff: case rc::kProblemList: case rc::kJump:
            showPage();
            return;
        case rc::kEnd:
            // The viewer is told to close before the program closes.
            host_.postToViewer(state_.viewerHandle, kCloseMessage, 0);
            host_.closeProgram();
            return;
        case rc::kExit:
            host_.closeProgram();
            return;
        default:
            return;
    }
}

// Null is returned for the statistics and list position (0) and for any number outside the book,
// so callers must check it.
TFrage* ExerciseRun::currentProblem() {
    if (state_.current < 1 || state_.current >= static_cast<int>(book_.problems.size())) return nullptr;
    return &book_.problems[static_cast<std::size_t>(state_.current)];
}

int ExerciseRun::answerStep(const std::string& answer) {
    TFrage* problem = currentProblem();
    // Without a current problem, the answer is evaluated as plain text against empty conditions.
    const int type = problem ? problem->type : kTypeText;
    const PreparedAnswer prepared = prepareAnswer(type, answer);
    // Only the first 10 characters of the active field are kept.
    if (!prepared.activeField.empty()) state_.activeField = prepared.activeField.substr(0, 10);
    const Evaluation evaluation = evaluate(type, prepared.text, problem ? problem->conditions : std::string());
    // Every "$Qu_" is a jump, also one whose number the evaluation cannot read.
    const bool jump = prepared.text.starts_with("$Qu_");
    int result = jump ? rc::kJump : evaluation.result;
    // controlAnswerResult returning nonzero marks a control answer, such as navigation or a
    // timeout, which is evaluated but not stored.
    const bool judged = !jump && controlAnswerResult(prepared.text) == 0;
    if (result == rc::kJump) {
        // A number outside the range, or no number, keeps the current problem.
        const int target = jumpNumber(prepared.text);
        if (target < state_.first || target > state_.last) return 0;  // no page, nothing counted
        state_.current = target;
        result = rc::kShowAgain;
        problem = currentProblem();
    } else if (result == rc::kProblemList) {
        state_.mode = kSingleProblems;
        state_.current = state_.first;
        state_.runFinished = false;  // the list is shown, not the statistics once more
        problem = currentProblem();
    }
    // Control answers are no answers: they leave the learner's last answer and its feedback.
    if (problem && judged) {
        if (!prepared.text.empty()) {
            problem->answer = prepared.stored();
            state_.newProblemDrawn = false;  // the page shown again keeps what was just typed
        }
        problem->feedback = shownFeedback(evaluation.firstLineMessage);
    }
    // A handed-in test looked through again counts nothing.
    if (problem && !isTextPage(problem->type) && !state_.timeLimitReached && state_.mode != kTestWithPause &&
        (result == rc::kRight || result == rc::kWrong || result == rc::kTimeOut))
        countAnswer(*problem, result);
    // Only wrong answers write the evaluation's message lines to the log.
    if (result == rc::kWrong && settings_.logging) log(messageLines(evaluation.messages));
    return resultAfterFeedback(result);
}

// Anything that is not right, a timeout included, counts as wrong.
void ExerciseRun::countAnswer(TFrage& problem, int result) {
    if (result == rc::kRight) ++problem.rightCount;
    else ++problem.wrongCount;
    // For example, a taken time of 43200000 ms is stored as 0.5.
    problem.answerTime = static_cast<double>(countdown_.takenMs()) / kMsPerDay;
    problem.lastResult = static_cast<std::uint8_t>(result);
    // Only the first wrong answer of a turn is queued, so retrying the same problem does not queue
    // it twice.
    if (result != rc::kRight && repeatsWrongAnswers(state_.mode) && !state_.wrongThisTurn) {
        // A full queue cannot take it: the problem comes back through the ordinary draw.
        if (!selection_.enqueue(state_.current)) ++problem.repetitionsLeft;
    }
}

// Turns an evaluated result into the step the page flow takes next and plays its sound. In
// self-check, in a test without pause and in handed-in files, a wrong answer moves on as if right,
// without showing the solution. A timeout moves on the same way in those two modes and in any
// test. Breaking off before anything was answered in an exercise exits the program.
int ExerciseRun::resultAfterFeedback(int result) {
    const bool handedIn = isTestOrCorrection();
    switch (result) {
        case rc::kRight:
            playSound("OK");
            return state_.mode == kSingleProblems ? rc::kProblemList : result;
        case rc::kWrong:
            playSound("ERROR");
            state_.wrongThisTurn = true;
            return state_.mode == kSelfCheck || state_.mode == kTestWithoutPause || handedIn ? rc::kRight : result;
        case rc::kBreakOff:
            playSound("BREAK");
            return !anyAnswered() && !handedIn ? rc::kExit : result;
        case rc::kEnd:
            playSound("BREAK");
            return result;
        case rc::kTimeOut:
            playSound("TIMEOVER");
            state_.timeLimitReached = true;
            return state_.mode == kSelfCheck || state_.mode == kTestWithoutPause || book_.testat ? rc::kRight
                                                                                                 : result;
        case rc::kNextMode:
            // A new mode restarts the run from the first problem of the range, with fresh counts.
            state_.mode = nextMode(state_.mode, state_.offeredModes);
            resetRun();
            state_.current = state_.first;
            return rc::kRight;
        default:
            return result;
    }
}

bool ExerciseRun::isCorrection() const { return book_.correctionDone || book_.correctionReturned; }

bool ExerciseRun::isTestOrCorrection() const { return book_.testat || isCorrection(); }

// Only the problems in the current range are looked at.
bool ExerciseRun::anyAnswered() const {
    for (int n = state_.first; n <= state_.last; ++n) {
        const TFrage& problem = book_.problems[static_cast<std::size_t>(n)];
        if (problem.rightCount + problem.wrongCount > 0) return true;
    }
    return false;
}

void ExerciseRun::playSound(const char* name) {
    // A test and a corrected file stay silent.
    if (settings_.sound && !isTestOrCorrection()) host_.playSound(name);
}

// Clears the run's counts and history and refills the repetitions. In the ask-once modes a weight
// of 3 gives 1 repetition and a weight of 0 gives 0. A test with pause keeps the repetitions it
// has. Handed-in files keep their answers and last results, which the correction review reads.
void ExerciseRun::resetRun() {
    const bool handedIn = isTestOrCorrection();
    for (int n = 1; n <= book_.problemCount; ++n) {
        TFrage& problem = book_.problems[static_cast<std::size_t>(n)];
        problem.rightCount = problem.wrongCount = 0;
        problem.answerTime = 0;
        if (asksOnce(state_.mode)) problem.repetitionsLeft = std::min<int>(problem.weight, 1);
        else if (state_.mode != kTestWithPause) problem.repetitionsLeft = problem.weight;
        if (!handedIn) {
            problem.answer.clear();
            problem.lastResult = 0;
        }
    }
    selection_.clearQueue();
    state_.history.clear();
    state_.historyPosition = -1;
    state_.runFinished = state_.wrongThisTurn = false;
}

// Returns whether a problem page is wanted, after moving `state_.current` as the last result asks.
// A wrong answer shows the same problem again with hint and solution. Back steps back through the
// history and stays put at its first entry. Skip is treated as right, so the next problem is
// chosen.
bool ExerciseRun::chooseProblem() {
    state_.hintShown = state_.mode == kSupportedLearning;
    state_.solutionShown = false;
    switch (state_.state) {
        case 0: case kStateRunFinished:
            return false;
        case rc::kRight: case rc::kShowAgain:
            state_.activeField = "0";
            return selectNext();
        case rc::kWrong:
            state_.hintShown = state_.solutionShown = true;
            return true;
        case rc::kBack:
            if (state_.historyPosition >= 1) state_.current = state_.history[static_cast<std::size_t>(--state_.historyPosition)];
            return true;
        case rc::kSkip:
            state_.state = rc::kRight;
            return selectNext();
        case rc::kTimeOut:
            state_.hintShown = true;
            state_.timeLimitReached = true;
            return true;
        default:
            return true;
    }
}

// Position 0 (after the statistics or the list) restarts the run at the first problem and returns
// false, so no problem page follows this call.
bool ExerciseRun::selectNext() {
    state_.newProblemDrawn = false;
    if (state_.current == 0) {
        resetRun();
        state_.current = state_.first;
        state_.history = {state_.current};
        state_.historyPosition = 0;
        return false;
    }
    if (state_.state == rc::kRight) {
        state_.wrongThisTurn = false;
        // In single-problems mode a right answer goes back to the list instead of another problem.
        if (state_.mode == kSingleProblems) {
            state_.current = 0;
            return false;
        }
    }
    state_.timeLimitReached = false;
    // Only a right or skipped answer moves on; a timeout and show-again keep the problem.
    if (state_.state != rc::kRight) return true;  // the current problem stays
    // After stepping back, going forward replays the history before anything new is drawn.
    if (state_.historyPosition + 1 < static_cast<int>(state_.history.size())) {
        state_.current = state_.history[static_cast<std::size_t>(++state_.historyPosition)];
        return true;
    }
    advance();
    return state_.current != 0 && !state_.runFinished;
}

// Chooses the next problem by mode. The queue-drawing modes draw through the selection's queue,
// self-check draws without it, and every other mode goes in order. Running past the last problem
// in order sets position 0 and marks the run finished; for a correction it resets the run and
// marks the correction finished, so choosePage closes the program.
void ExerciseRun::advance() {
    BookRepetitions reps(book_);
    int next = 0;
    // This range test depends on the numeric order of the mode constants and must stay in line
    // with the case labels below.
    const bool drawsWithQueue = state_.mode >= kLearningWithRepetition && state_.mode <= kTrainingPractice;
    switch (state_.mode) {
        case kLearningWithRepetition: case kPracticeWithoutRepetition: case kTrainingPractice:
            next = selection_.drawWithQueue(reps, state_.first, state_.last, state_.current, random_);
            break;
        case kSelfCheck:
            next = selection_.drawWithoutQueue(reps, state_.first, state_.last, state_.current, random_);
            break;
        default:
            next = state_.current + 1 <= state_.last ? state_.current + 1 : 0;
            if (next == 0) {
                state_.current = 0;
                state_.state = kStateRunFinished;
                state_.runFinished = true;
                if (isCorrection()) {
                    state_.state = kStateCorrectionFinished;
                    resetRun();
                }
                return;
            }
            break;
    }
    // A draw returning 0 ends the run but keeps the current problem, so selectNext then returns
    // false.
    if (next == 0) {
        state_.runFinished = true;
        return;
    }
    state_.current = next;
    state_.history.push_back(next);
    state_.historyPosition = static_cast<int>(state_.history.size()) - 1;
    // A problem back from the queue still holds its last answer: its preset is shown instead.
    state_.newProblemDrawn = drawsWithQueue;
}

void ExerciseRun::showPage() { present(choosePage()); }

ExerciseRun::PageKind ExerciseRun::choosePage() {
    // chooseProblem runs first because it may move the position and state that the checks below
    // read.
    const bool problemWanted = chooseProblem();
    if ((state_.singlePart && state_.current == 0) || state_.state == kStateCorrectionFinished) {
        host_.closeProgram();
        return PageKind::None;
    }
    // A single-part run does not show the statistics; the next answer closes it in handleAnswer.
    if (state_.runFinished || state_.state == kStateRunFinished)
        return state_.singlePart ? PageKind::None : PageKind::Statistics;
    if (state_.mode == kSingleProblems && state_.state == rc::kProblemList) return PageKind::Overview;
    return problemWanted && currentProblem() ? PageKind::Problem : PageKind::None;
}

// Writes the chosen page through the host and tells the viewer. For a problem page it also starts
// the countdown.
void ExerciseRun::present(PageKind kind) {
    if (kind == PageKind::None) return;
    std::string text;
    state_.inputPage = state_.choicePage = false;
    if (kind == PageKind::Statistics) {
        text = statisticsPage(settings_.names, book_,
                              {state_.mode, state_.runFinished, state_.offeredModes, settings_.userName,
                               runTotals(book_, state_.first, state_.last)});
        // In these modes the statistics page asks for a name and then offers single problems for
        // looking through the answers.
        if (state_.mode == kTestWithoutPause || state_.mode == kCorrection) {
            state_.inputPage = true;
            state_.offeredModes |= modeBit(kSingleProblems);
        }
    } else if (kind == PageKind::Overview) {
        text = overviewPage(settings_.names, book_, state_.viewerHandle != 0, state_.first, state_.last);
    } else {
        TFrage& problem = *currentProblem();
        // In a corrected file, each problem's handed-in preset is evaluated again when it is
        // shown, with the hint always shown and the solution shown only when the answer is wrong.
        if (book_.correctionDone && !isTextPage(problem.type)) {
            state_.hintShown = true;
            state_.solutionShown = !reviewPreset(problem);
        }
        text = problemPage(settings_.names, book_,
                           {state_.current, state_.mode, state_.hintShown, state_.solutionShown,
                            state_.viewerHandle != 0, state_.historyPosition <= 0, state_.timeLimitReached,
                            state_.newProblemDrawn, state_.activeField});
        state_.inputPage = hasInputFields(problem.type);
        state_.choicePage = isMultipleChoice(problem.type);
        log({"Frage " + std::to_string(state_.current) + ", Position im Verlauf " +
             std::to_string(state_.historyPosition)});
    }
    // A failed write still tells the viewer and still starts the countdown below.
    if (!host_.writePage(text)) {
        host_.showMessage("Kann Datei " + settings_.pageFile + " nicht schreiben!\r\nHinweis:\r\n"
                          "\xDC" "berpr\xFC" "fen Sie den Eintrag f\xFCr KeyTempDir in Ihrer\r\n"
                          "Testara.Ini-Datei oder Ihren /t-Parameter beim Aufruf!");
        playSound("BREAK");
    }
    tellViewer();
    // Every problem page but a plain text page starts its countdown ("t!" too, with its memo field).
    if (kind != PageKind::Problem) return;
    const int type = currentProblem()->type;
    if (type != kTypeText && type != kTypePartStart) startCountdown(*currentProblem());
}

void ExerciseRun::startCountdown(const TFrage& problem) {
    // The viewer gets the limit in plain seconds, not packed, and gets it even when it is 0 and no
    // ticks run.
    state_.problemLimit = problemLimitSeconds(problem.time, book_.scaledTimeLimit, settings_.timeFactor);
    countdown_.start(state_.problemLimit, clock_.nowMs());
    if (countdown_.running()) host_.startTicks();
    host_.postToViewer(state_.viewerHandle, kCountdownMessage, state_.problemLimit);
}

void ExerciseRun::stopCountdown() {
    host_.stopTicks();
    countdown_.stop(clock_.nowMs());
}

// Expired and Idle both stop the host's ticks. Only an expiry answers "$TimeOut$", which is
// evaluated and counted like an answer; no page is shown from here.
void ExerciseRun::tick() {
    const Countdown::Tick tick = countdown_.tick(clock_.nowMs());
    if (tick.kind == Countdown::Tick::Running) {
        host_.postToViewer(state_.viewerHandle, kCountdownMessage, tick.param);
        return;
    }
    host_.stopTicks();
    if (tick.kind == Countdown::Tick::Idle) return;
    state_.state = answerStep("$TimeOut$");
    host_.sendToViewer(state_.viewerHandle, kTimeOutMessage, 0);
}

// Raises and messages a viewer whose handle is known. Without one, it asks a running viewer to
// show the page, or starts a viewer with the page file when the names call for the old viewer.
void ExerciseRun::tellViewer() {
    if (state_.viewerHandle != 0) {
        host_.raiseViewer(state_.viewerHandle);
        host_.sendToViewer(state_.viewerHandle, kShowPageMessage, 0);
    } else if (!settings_.names.oldViewer()) {
        host_.executeAtViewer("ShowPg(\"" + upper(settings_.pageFile) + "\",1,81,,," + upper(settings_.project) + ")");
    } else {
        host_.startViewer({upper(settings_.pageFile), "1", "W=80", "P=" + upper(settings_.project)});
    }
}

void ExerciseRun::log(std::vector<std::string> lines) {
    if (!settings_.logging) return;
    // A line of a megabyte would make every later entry rewrite a huge log.
    constexpr std::size_t kLoggedLength = 500;
    for (std::string& line : lines)
        if (line.size() > kLoggedLength) line = line.substr(0, kLoggedLength) + "...";
    host_.log(lines);
}

}  // namespace nerq::player
