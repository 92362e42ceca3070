/*
 * Checks closeTest against a recording message sink whose queued answers stand in for the
 * learner's clicks. A table crosses whether the results were already saved with the answer to the
 * question box. For each case it checks whether the program closes, how often the save callback
 * runs, the saved flag afterwards, and the question's icon, buttons and text. It also checks that
 * a second box with the preliminary result follows only a close. Two more tests cover a returned
 * correction, which is handed in like a test, and a plain exercise, which closes without any box.
 */
#include "player/run/closing.h"

#include <gtest/gtest.h>

#include "player/run/test_book.h"

namespace nerq::player {
namespace {

// Problems are addressed from index 1 here. Problem 1 holds a right answer and problem 2 a wrong
// one, so the preliminary result has both kinds to report.
TKeyBuch testBook() {
    TKeyBuch book = testing::bookOf({testing::shortProblem("eins", "A"), testing::shortProblem("zwei", "B")});
    book.testat = true;
    book.problems[1].answer = "A";
    book.problems[1].lastResult = 1;
    book.problems[2].answer = "x";
    book.problems[2].lastResult = 2;
    return book;
}

TEST(Closing, TestAsksAndHandsIn) {
    struct Case {
        const char* what;
        bool savedBefore;
        env::BoxAnswer answer;
        bool closes;
        int saves;
        bool savedAfter;
    };
    // Once the results are saved, Yes closes without calling save again. Cancel keeps the program
    // open in either state and leaves the saved flag as it was.
    const Case cases[] = {
        {"unsaved, yes: saved and closed", false, env::BoxAnswer::Yes, true, 1, true},
        {"unsaved, no: closed without saving", false, env::BoxAnswer::No, true, 0, false},
        {"unsaved, cancel: stays", false, env::BoxAnswer::Cancel, false, 0, false},
        {"saved, yes: closed", true, env::BoxAnswer::Yes, true, 0, true},
        {"saved, cancel: stays", true, env::BoxAnswer::Cancel, false, 0, true},
    };
    for (const Case& c : cases) {
        const TKeyBuch book = testBook();
        env::RecordingSink boxes;
        boxes.answers = {c.answer};
        int saves = 0;
        bool saved = c.savedBefore;
        const auto save = [&] {
            ++saves;
            SavedResults results;
            results.saved = true;
            results.counts = {2, 1, 1};
            return results;
        };
        EXPECT_EQ(closeTest(book, saved, boxes, save, HandIn{"anna", "pc", {}, 0}), c.closes) << c.what;
        EXPECT_EQ(saves, c.saves) << c.what;
        EXPECT_EQ(saved, c.savedAfter) << c.what;
        ASSERT_FALSE(boxes.messages.empty()) << c.what;
        EXPECT_EQ(boxes.messages[0].icon, env::BoxIcon::Question) << c.what;
        // An unsaved book offers No, to close without saving, so it gets the extra button.
        EXPECT_EQ(boxes.messages[0].buttons, c.savedBefore ? env::BoxButtons::YesCancel : env::BoxButtons::YesNoCancel)
            << c.what;
        const bool unsaved = !c.savedBefore;
        // Only the unsaved question names the file to be saved again.
        EXPECT_EQ(boxes.messages[0].text.find("/kurs/KEY/lekt3.key neu speichern?") != std::string::npos, unsaved)
            << c.what;
        // A case that stays open shows just the question; a close adds the preliminary-result box
        // as the second message.
        EXPECT_EQ(boxes.messages.size(), c.closes ? 2u : 1u) << "the preliminary result follows a close: " << c.what;
        if (c.closes) {
            EXPECT_NE(boxes.messages[1].text.find("vorl\xE4ufiges Ergebnis zum Testat lekt3 von anna"), std::string::npos);
        }
    }
}

TEST(Closing, ReturnedCorrectionIsHandedInToo) {
    TKeyBuch book = testBook();
    book.testat = false;
    book.correctionReturned = true;
    env::RecordingSink boxes;
    boxes.answers = {env::BoxAnswer::Yes};
    bool saved = false;
    int saves = 0;
    // Only a Yes answer may call this callback, once; its results only set the saved flag.
    EXPECT_TRUE(closeTest(book, saved, boxes, [&] {
        ++saves;
        SavedResults results;
        results.saved = true;
        return results;
    }, {}));
    EXPECT_EQ(saves, 1);
}

TEST(Closing, ExerciseClosesWithoutAsking) {
    TKeyBuch book = testBook();
    book.testat = false;
    env::RecordingSink boxes;
    bool saved = false;
    // No answers are queued, so any box shown would find nothing to answer; none is expected.
    EXPECT_TRUE(closeTest(book, saved, boxes, [] { return SavedResults{}; }, {}));
    EXPECT_TRUE(boxes.messages.empty());
}

}  // namespace
}  // namespace nerq::player
