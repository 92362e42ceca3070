/*
 * Drives ExerciseRun end to end through a Rig that owns a book, a recording host, a fake clock and
 * a scripted random source, and builds the run from them. Each test starts the run, feeds words to
 * it as viewer execute batches, and then compares two things with expected strings: the host's
 * page sequence or event list, and the book's right/wrong counts. The run's draws use up the
 * scripted chance values in order, so the expected pages of the drawing modes hold only for the
 * exact sequences given. Page strings read as P with a problem number, S, O or close.
 */
#include "player/run/exercise_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "player/run/correction_view.h"
#include "player/run/modes.h"
#include "player/run/recording_host.h"
#include "player/run/test_book.h"
#include "player/run/test_sources.h"

namespace nerq::player {
namespace {

using testing::bookOf;
using testing::FakeClock;
using testing::RecordingHost;
using testing::ScriptedRandom;
using testing::shortProblem;

// Five short problems; the answer to problem n is the n-th letter.
TKeyBuch fiveProblems(std::uint16_t offered = 0x023F) {
    // The default mask 0x023F sets bits 0 to 5 and bit 9. By isOffered, kSupportedLearning through
    // kSelfCheck and kSingleProblems are offered, but not the two tests or kCorrection; correction
    // tests pass their own mask.
    return bookOf({shortProblem("eins", "A"), shortProblem("zwei", "B"), shortProblem("drei", "C"),
                   shortProblem("vier", "D"), shortProblem("fuenf", "E")},
                  offered);
}

// A negative startProblem or part narrows the run to that one problem or part; the single-problem
// and single-part tests use -2.
RunSettings settingsFor(int mode, int startProblem = 1, int part = 0) {
    RunSettings settings;
    settings.names = {"testara", "0A1F", "Quorel_.exe"};
    // The execute and start lines expected later carry this path and the project in upper case,
    // while the unwritable-file message keeps the path as written here.
    settings.pageFile = "/tmp/$GRK0A1F.rrt";
    settings.project = "Vosk_Tal";
    settings.userName = "anna";
    settings.mode = mode;
    settings.startProblem = startProblem;
    settings.part = part;
    return settings;
}

// "a" answers "[Inp:s1_a]" (field s1), "$Skip$" sends "[$Skip$]".
std::string batchOf(const std::string& word) { return word.starts_with("$") ? "[" + word + "]" : "[Inp:s1_" + word + "]"; }

// The run is declared last because members are built in declaration order and the run keeps
// references to book, host, clock and random. The book is moved in, so tests read rig.book, not
// the value they passed.
struct Rig {
    explicit Rig(TKeyBuch b, RunSettings settings, std::deque<int> chance = {})
        : book(std::move(b)), random(std::move(chance)), run(book, std::move(settings), host, clock, random) {}
    // Splits on whitespace and sends each word as its own batch, so an answer that contains a
    // space has to go through receiveBatch directly.
    void answer(const std::string& words) {
        std::istringstream in(words);
        for (std::string word; in >> word;) run.receiveBatch(batchOf(word));
    }
    // Answers the problem on the page rightly (problem n wants the n-th letter).
    void answerRight() { run.receiveBatch(batchOf(std::string(1, static_cast<char>('a' + run.state().current - 1)))); }
    // Problems are counted from index 1. Five fresh problems give "0/0 0/0 0/0 0/0 0/0"; one right
    // and one wrong answer to problem 2 show there as "1/1".
    std::string counts() const {
        std::string text;
        for (int n = 1; n <= book.problemCount; ++n) {
            const TFrage& p = book.problems[static_cast<std::size_t>(n)];
            text += (n > 1 ? " " : "") + std::to_string(p.rightCount) + "/" + std::to_string(p.wrongCount);
        }
        return text;
    }
    TKeyBuch book;
    RecordingHost host;
    FakeClock clock;
    ScriptedRandom random;
    ExerciseRun run;
};

// In the first case the wrong x to problem 2 brings P2 back once before the right b, so P2 appears
// twice and problem 2 ends at 1/1. In the next-mode case the counts of the first pass are gone
// once the offered mode starts over; only the later wrong x to problem 2 remains.
TEST(ExerciseRun, ModesTakeTheirWayThroughTheBook) {
    struct Case {
        const char* what;
        int mode;
        std::deque<int> chance;
        const char* answers;
        const char* pages;
        const char* counts;  // right/wrong per problem
    };
    const Case cases[] = {
        {"learning without help: a wrong answer shows the problem again", kLearningWithoutHelp, {},
         "a x b c d e", "P1 P2 P2 P3 P4 P5 S", "1/0 1/1 1/0 1/0 1/0"},
        {"a skip moves on without counting", kLearningWithoutHelp, {}, "$Skip$ b $Skip$ d e",
         "P1 P2 P3 P4 P5 S", "0/0 1/0 0/0 1/0 1/0"},
        {"back and forward again through the history", kSupportedLearning, {}, "a $Back$ a b",
         "P1 P2 P1 P2 P3", "2/0 1/0 0/0 0/0 0/0"},
        {"self check: wrong counts and goes on; each problem once", kSelfCheck, {0, 0, 0, 0},
         "x b c d e", "P1 P2 P3 P4 P5 S", "0/1 1/0 1/0 1/0 1/0"},
        {"a test: wrong is counted and the run goes on in order", kTestWithoutPause, {}, "x y c d e",
         "P1 P2 P3 P4 P5 S", "0/1 0/1 1/0 1/0 1/0"},
        {"break before any answer ends the exercise", kLearningWithoutHelp, {}, "$Break$", "P1 close",
         "0/0 0/0 0/0 0/0 0/0"},
        {"break after an answer shows the statistics; continue goes on", kLearningWithoutHelp, {},
         "a $Break$ $Exc0$ b", "P1 P2 S P2 P3", "1/0 1/0 0/0 0/0 0/0"},
        {"exercise without practice: drawn at random, wrong not repeated", kPracticeWithoutRepetition,
         {3, 0, 0, 0, 0, 0, 0, 0}, "a x e b c d", "P1 P5 P5 P2 P3 P4 S", "1/0 1/0 1/0 1/0 1/1"},
        {"statistics offer the next mode; it starts over", kLearningWithoutHelp, {},
         "a b c d e $Exec$ x", "P1 P2 P3 P4 P5 S P2 P2", "0/0 0/1 0/0 0/0 0/0"},
        {"end tells the viewer and closes", kLearningWithoutHelp, {}, "$End$", "P1 close",
         "0/0 0/0 0/0 0/0 0/0"},
    };
    // Each case gets a fresh Rig, so neither counts nor host events carry over from one case to
    // the next.
    for (const Case& c : cases) {
        Rig rig(fiveProblems(), settingsFor(c.mode), c.chance);
        rig.run.start();
        rig.answer(c.answers);
        EXPECT_EQ(rig.host.pages(), c.pages) << c.what;
        EXPECT_EQ(rig.counts(), c.counts) << c.what;
    }
}

TEST(ExerciseRun, CorrectionModes) {
    {
        // The book offers only correction and single problems; with correctionReturned the run
        // closes after the last problem and shows no statistics page.
        TKeyBuch book = fiveProblems(modeBit(kCorrection) | modeBit(kSingleProblems));
        book.correctionReturned = true;
        Rig rig(std::move(book), settingsFor(kCorrection));
        rig.run.start();
        rig.answer("x b c d e");
        EXPECT_EQ(rig.host.pages(), "P1 P2 P3 P4 P5 close") << "a corrected file ends after its last problem";
        EXPECT_EQ(rig.book.problems[1].answer, "x") << "answers of a correction are kept";
    }
    {
        // A handed-in test (correctionDone) is paged through with wrong and right answers alike,
        // and every count stays at 0/0.
        TKeyBuch book = fiveProblems(modeBit(kTestWithPause) | modeBit(kSingleProblems));
        book.correctionDone = true;
        Rig rig(std::move(book), settingsFor(kTestWithPause));
        rig.run.start();
        rig.answer("x b");
        EXPECT_EQ(rig.host.pages(), "P1 P2 P3");
        EXPECT_EQ(rig.counts(), "0/0 0/0 0/0 0/0 0/0") << "looking through a handed-in test counts nothing";
    }
}

TEST(ExerciseRun, WrongAnswerComesBackAfterOneToThreeOthers) {
    // For a wait of 2 the expected pages are P1 P1 P2 P3 P1 P4: problem 1 is answered wrong, then
    // right, and comes back after problems 2 and 3.
    for (const int wait : {1, 2, 3}) {
        // Each draw asks first whether the queue's head is old enough (chance wait-1 gives
        // 1 + (wait-1) = wait), then draws the lowest problem left.
        std::deque<int> chance;
        for (int i = 0; i < 8; ++i) {
            chance.push_back(wait - 1);
            chance.push_back(0);
        }
        TKeyBuch book = fiveProblems();
        Rig rig(std::move(book), settingsFor(kLearningWithRepetition), chance);
        rig.run.start();
        rig.answer("x a");
        // answerRight reads the current problem, so the same loop also answers problem 1 rightly
        // when it returns from the queue.
        for (int i = 0; i < wait + 1; ++i) rig.answerRight();
        std::string expected = "P1 P1";
        for (int p = 2; p <= wait + 1; ++p) expected += " P" + std::to_string(p);
        EXPECT_EQ(rig.host.pages(), expected + " P1 P" + std::to_string(wait + 2)) << "wait " << wait;
        // That right answer to the returned problem 1 leaves the queue empty.
        EXPECT_EQ(rig.run.selection().queueLength(), 0);
    }
}

TEST(ExerciseRun, FifthWrongProblemRegainsARepetition) {
    TKeyBuch book = fiveProblems();
    book.options = kOptionInOrder;
    // Chance 2 (a wait of 3) keeps every entry in the queue; going back shows problems again
    // without a draw, so one turn can queue several.
    Rig rig(std::move(book), settingsFor(kTrainingPractice), {2, 2, 2, 2, 2, 2});
    rig.run.start();
    // Two wrong answers each to problems 1 and 2 fill the queue with four entries before problem 3
    // is reached.
    rig.answer("x a $Back$ x a x b $Back$ x b");
    ASSERT_EQ(rig.run.selection().queueLength(), 4);
    // Before the fifth wrong answer, problem 3 has no repetitions left.
    EXPECT_EQ(rig.book.problems[3].repetitionsLeft, 0);
    rig.answer("x");  // a fifth wrong answer, to problem 3
    EXPECT_EQ(rig.host.pages(), "P1 P1 P2 P1 P1 P2 P2 P3 P2 P2 P3 P3");
    // After the fifth wrong answer the queue still holds four entries, all of them problems 1 and
    // 2 with the ages listed, while problem 3 is not queued and gets one repetition back instead.
    const std::vector<std::pair<int, int>> kept{{1, 2}, {1, 1}, {2, 1}, {2, 0}};
    ASSERT_EQ(rig.run.selection().queueLength(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.run.selection().queueEntry(i).problem, kept[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(rig.run.selection().queueEntry(i).age, kept[static_cast<std::size_t>(i)].second) << i;
    }
    EXPECT_EQ(rig.book.problems[3].repetitionsLeft, 1) << "it comes back through the ordinary draw";
}

// startProblem -2 limits the run to problem 2 and switches the mode to kSingleProblems; the first
// page must contain the fixed fragment checked below.
TEST(ExerciseRun, SingleProblemAndSinglePart) {
    {
        Rig rig(fiveProblems(), settingsFor(kLearningWithoutHelp, -2));
        rig.run.start();
        EXPECT_EQ(rig.run.state().mode, kSingleProblems);
        EXPECT_NE(rig.host.page.find("\\v Im Einzel-Modus nicht m\xF6glich\\sb20\\picfn vp_nxtp0; "), std::string::npos);
        rig.answer("b");
        // A jump number padded with blanks, as jumpNumber accepts, opens problem 4 from the
        // overview. The later $Qu_abc$ is rejected and adds no page, which gives P2 O P4 O.
        rig.run.receiveBatch("[$Qu_  4$]");
        rig.answer("d $Qu_abc$");
        EXPECT_EQ(rig.host.pages(), "P2 O P4 O");
    }
    {
        TKeyBuch book = fiveProblems();
        book.partStarts = {1, 3, 5};
        // partStarts {1, 3, 5} makes part 2 consist of problems 3 and 4, so part -2 shows only
        // those two and then closes.
        Rig rig(std::move(book), settingsFor(kLearningWithoutHelp, 1, -2));
        rig.run.start();
        rig.answer("c d");
        EXPECT_EQ(rig.host.pages(), "P3 P4 close");
    }
}

TEST(ExerciseRun, StartInSingleProblemModeShowsTheOverview) {
    // startProblem 0 in single-problem mode opens with the overview. The zero-padded jump shows
    // P3, the wrong x shows it again, and the right c returns to the overview.
    Rig rig(fiveProblems(), settingsFor(kSingleProblems, 0));
    rig.run.start();
    rig.answer("$Qu_003$ x c");
    EXPECT_EQ(rig.host.pages(), "O P3 P3 O");
}

// Before a handle is known, and again after a Close macro, a page goes out as an execute line.
// While handle 4711 is known, the next page goes as a send to it, and the malformed Hnd macro adds
// no event.
TEST(ExerciseRun, ViewerIsToldByHandleOnceKnown) {
    Rig rig(fiveProblems(), settingsFor(kLearningWithoutHelp));
    rig.run.start();
    rig.run.receiveBatch("[Hnd_4711]");
    rig.answer("a");
    rig.run.receiveBatch("[Hnd_garbage]");
    rig.run.receiveBatch("[Close]");
    rig.answer("b");
    const std::vector<std::string> expected{
        "page P1", "execute ShowPg(\"/TMP/$GRK0A1F.RRT\",1,81,,,VOSK_TAL)", "sound OK", "page P2",
        "send 4711 3 0", "sound OK", "page P3", "execute ShowPg(\"/TMP/$GRK0A1F.RRT\",1,81,,,VOSK_TAL)"};
    EXPECT_EQ(rig.host.events, expected);
}

TEST(ExerciseRun, OldViewerIsStartedWithThePage) {
    RunSettings settings = settingsFor(kLearningWithoutHelp);
    // With this viewer file name, the first page starts the viewer with the page file and project
    // instead of sending an execute line.
    settings.names.viewerFileName = "quorel.exe";
    Rig rig(fiveProblems(), settings);
    rig.run.start();
    EXPECT_EQ(rig.host.events.at(1), "start /TMP/$GRK0A1F.RRT 1 W=80 P=VOSK_TAL");
}

TEST(ExerciseRun, CountdownTicksAndRunsOut) {
    TKeyBuch book = fiveProblems();
    book.scaledTimeLimit = 2;
    book.problems[1].time = 50;  // one second
    Rig rig(std::move(book), settingsFor(kLearningWithoutHelp));
    rig.host.showCountdown = true;
    // Hnd_9 arrives before start, so the first page already goes to the viewer by send. The eleven
    // 100 ms ticks then run the countdown out, which stops the ticking, plays the time-over sound
    // and counts a wrong answer.
    rig.run.receiveBatch("[Hnd_9]");
    rig.run.start();
    ASSERT_TRUE(rig.host.ticking);
    for (int i = 0; i < 11; ++i) {
        rig.clock.now += 100;
        rig.run.tick();
    }
    EXPECT_FALSE(rig.host.ticking);
    const std::vector<std::string> expected{"page P1", "send 9 3 0", "post 9 6 1",
        "post 9 6 589834", "post 9 6 524298", "post 9 6 458762", "post 9 6 393226", "post 9 6 327690",
        "post 9 6 262154", "post 9 6 196618", "post 9 6 131082", "post 9 6 65546", "post 9 6 10",
        "sound TIMEOVER", "send 9 2 0"};
    EXPECT_EQ(rig.host.events, expected);
    EXPECT_EQ(rig.book.problems[1].wrongCount, 1) << "running out counts as wrong";
    // An answer given after the time ran out moves on to P2 but does not count as right.
    rig.answer("a");
    EXPECT_EQ(rig.book.problems[1].rightCount, 0) << "after the limit an answer no longer counts";
    EXPECT_EQ(rig.host.pages(), "P1 P2");
}

// Only the memo page gets a countdown post after its send; the plain text page gets none, and $Ok$
// on it still plays the OK sound.
TEST(ExerciseRun, OnlyPlainTextPagesGoWithoutCountdown) {
    TFrage text;
    text.type = kTypeText;
    TFrage memo;
    memo.type = kTypeTextMemo;
    Rig rig(bookOf({text, memo}), settingsFor(kLearningWithoutHelp));
    rig.host.showCountdown = true;
    rig.run.receiveBatch("[Hnd_5]");
    rig.run.start();
    rig.answer("$Ok$");
    const std::vector<std::string> expected{"page P1", "send 5 3 0", "sound OK", "page P2", "send 5 3 0", "post 5 6 0"};
    EXPECT_EQ(rig.host.events, expected);
}

// In kTestWithoutPause with testat set, a break shows the statistics instead of closing, no sound
// is ever played, and answers are stored.
TEST(ExerciseRun, TestCountsWithoutSounds) {
    TKeyBuch book = fiveProblems(modeBit(kTestWithoutPause));
    book.testat = true;
    Rig rig(std::move(book), settingsFor(kTestWithoutPause));
    rig.run.start();
    rig.answer("x $Break$");
    EXPECT_EQ(rig.host.pages(), "P1 P2 S") << "a break inside a test never ends it unasked";
    for (const std::string& e : rig.host.events) EXPECT_FALSE(e.starts_with("sound")) << e;
    EXPECT_EQ(rig.book.problems[1].answer, "x");
    EXPECT_TRUE(rig.run.state().inputPage) << "the statistics of a test ask for the name";
    // $Exc0$ continues from problem 2. The name input goes through receiveBatch because it holds a
    // space; it adds no page and changes no count.
    rig.answer("$Exc0$ y c d e");
    const std::string counts = rig.counts();
    rig.run.receiveBatch("[Inp:studnam_Anna Muster]");
    EXPECT_EQ(rig.host.pages(), "P1 P2 S P2 P3 P4 P5 S") << "the name answers no problem";
    EXPECT_EQ(rig.counts(), counts);
}

TEST(ExerciseRun, HandedInTestShowsItsAnswersJudged) {
    TKeyBuch book = fiveProblems(modeBit(kTestWithPause) | modeBit(kSingleProblems));
    book.correctionDone = true;
    // Preset a answers problem 1 rightly and x answers problem 2 wrongly, so only the second page
    // shows the solution box, with the given answer after the fixed label.
    book.problems[1].preset = "a";
    book.problems[2].preset = "x";
    Rig rig(std::move(book), settingsFor(kTestWithPause));
    rig.run.start();
    EXPECT_NE(rig.host.page.find("Hinweis zu eins"), std::string::npos) << "the hint is shown";
    EXPECT_EQ(rig.host.page.find("\\brdrbtw"), std::string::npos) << "no solution for a right answer";
    rig.answer("$Skip$");
    EXPECT_NE(rig.host.page.find("\\brdrbtw\\box\\shading10000\\cfpat13\\brdrcf6  unbekannt oder falsch: x\\"),
              std::string::npos) << rig.host.page;
    EXPECT_EQ(rig.book.problems[2].answer, "x");
    for (const std::string& e : rig.host.events) EXPECT_FALSE(e.starts_with("sound")) << e;
}

// The cases cover a braced wrapper being removed, escaped braces and backslashes turned back, an
// unclosed wrapper left unchanged, and an empty preset giving an empty result.
TEST(ExerciseRun, PresetBackAsTyped) {
    EXPECT_EQ(presetAsTyped("{\\cchs204 \xEC\\acu \xE0\xEC\xE0}"), "\xEC/\xE0\xEC\xE0");
    EXPECT_EQ(presetAsTyped("\\gra o \\{a\\} \\\\"), "\\o {a} \\");
    EXPECT_EQ(presetAsTyped("{\\cchs204 "), "{\\cchs204 ") << "no closing brace: no wrapper";
    EXPECT_EQ(presetAsTyped(""), "");
}

// After a wrong answer the page comes back with the solution and the answer given, in every
// mode that shows it again; the preset is for a problem not yet answered or back from the queue.
TEST(ExerciseRun, WrongAnswerComesBackInItsField) {
    // Looks for the value written between the field's opening and closing markers in the current
    // page text.
    const auto shows = [](const Rig& rig, const std::string& value) {
        return rig.host.page.find("\\plain}" + value + "\\absw") != std::string::npos;
    };
    for (const int mode : {kSupportedLearning, kLearningWithoutHelp, kLearningWithRepetition,
                           kPracticeWithoutRepetition, kTrainingPractice}) {
        TKeyBuch book = fiveProblems();
        for (int n = 1; n <= book.problemCount; ++n) book.problems[static_cast<std::size_t>(n)].preset = "vor";
        Rig rig(std::move(book), settingsFor(mode));
        rig.run.start();
        EXPECT_TRUE(shows(rig, "vor")) << "mode " << mode << ": the preset first";
        rig.answerRight();
        rig.answer("falsch");
        EXPECT_NE(rig.host.page.find("\\brdrbtw"), std::string::npos) << "mode " << mode << ": solution shown";
        EXPECT_TRUE(shows(rig, "falsch")) << "mode " << mode << ": the wrong answer stays in its field";
        // Modes without the repetition queue stop here. The others are answered rightly, at most
        // five more times, until problem 2 comes back.
        if (!repeatsWrongAnswers(mode)) continue;
        rig.answerRight();
        for (int i = 0; i < 4 && rig.run.state().current != 2; ++i) rig.answerRight();
        ASSERT_EQ(rig.run.state().current, 2) << "mode " << mode << ": the wrong problem comes back";
        EXPECT_TRUE(shows(rig, "vor")) << "mode " << mode << ": back from the queue with its preset";
    }
}

// The x and the unknown $Foo$ count as wrong answers to problem 1, while $Skip$ and $Back$ only
// move between pages; the stored answer ends as $Foo$.
TEST(ExerciseRun, ControlAnswersNeverReplaceTheLearnersAnswer) {
    Rig rig(fiveProblems(), settingsFor(kLearningWithoutHelp));
    rig.run.start();
    rig.answer("x $Skip$ $Back$ $Foo$");
    EXPECT_EQ(rig.book.problems[1].answer, "$Foo$") << "an unknown control answer is an answer";
    EXPECT_EQ(rig.book.problems[1].wrongCount, 2);
    EXPECT_EQ(rig.host.pages(), "P1 P1 P2 P1 P1");
}

// Feeds a megabyte input, NUL bytes, an embedded NUL, empty and bracket-only batches, a button
// macro without a choice page, jumps to 999 and -1, and an empty handle. Afterwards problem 1 is
// still current, no handle is set, three wrong answers are counted, the stored answer is three
// bytes long and every logged line is at most 503 characters.
TEST(ExerciseRun, HostileMacrosAreHandledSafely) {
    RunSettings settings = settingsFor(kLearningWithoutHelp);
    settings.logging = true;
    Rig rig(fiveProblems(), settings);
    rig.run.start();
    const std::string huge = "[Inp:s1_" + std::string(1 << 20, 'q') + "]";
    rig.run.receiveBatch(huge);
    rig.run.receiveBatch(std::string("\0\0\0", 3));
    rig.run.receiveBatch(std::string("[Inp:s1_a\0b]", 12));
    rig.run.receiveBatch("");
    rig.run.receiveBatch("[]");
    rig.run.receiveBatch("[Btn_+-]");  // no choice page: ignored
    rig.run.receiveBatch("[$Qu_999$]");
    rig.run.receiveBatch("[$Qu_-1$]");
    rig.run.receiveBatch("[Hnd_]");
    EXPECT_EQ(rig.run.state().current, 1);
    EXPECT_EQ(rig.run.state().viewerHandle, 0u);
    EXPECT_EQ(rig.book.problems[1].wrongCount, 3) << ::testing::PrintToString(rig.host.events);
    EXPECT_EQ(rig.book.problems[1].answer.size(), 3u);
    ASSERT_FALSE(rig.host.logged.empty());
    for (const std::string& line : rig.host.logged) EXPECT_LE(line.size(), 503u) << "a logged line is cut short";
}

TEST(ExerciseRun, UnwritablePageIsReportedAndStillShown) {
    Rig rig(fiveProblems(), settingsFor(kLearningWithoutHelp));
    // With an unwritable page file, the host gets the message and the break sound first, and the
    // page is still shown by the execute line.
    rig.host.writable = false;
    rig.run.start();
    ASSERT_GE(rig.host.events.size(), 4u);
    EXPECT_EQ(rig.host.events[1], "message Kann Datei /tmp/$GRK0A1F.rrt nicht schreiben!");
    EXPECT_EQ(rig.host.events[2], "sound BREAK");
    EXPECT_TRUE(rig.host.events[3].starts_with("execute ShowPg"));
}

}  // namespace
}  // namespace nerq::player
