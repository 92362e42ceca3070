/*
 * Decides what closing a book does. For a test or a returned correction, askBeforeClosing shows a
 * warning: Yes or Cancel when the answers are saved, Yes, No or Cancel when they are not.
 * closeTest turns the answer into a call of the given save function and then shows the preliminary
 * result box; any other book closes without a question.
 */
#include "player/run/closing.h"

#include "player/book/key_buch.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

// The CP1252 bytes shared by both questions, which warn that closing hands the test in.
constexpr const char* kHandInWarning =
    "Wenn Sie jetzt Testara beenden, dann geben Sie Ihr Testat ab,\r\n"
    "d. h. Sie k\xF6nnen keine weiteren \xC4nderungen vornehmen.\r\n\r\n"
    "Wenn Sie noch \xC4nderungen vornehmen wollen,\r\n"
    "dann w\xE4hlen Sie den Schalter                                 [Abbrechen]\r\n";

std::string savedQuestion() {
    return std::string("Beachten Sie bitte:\r\n\r\n") + kHandInWarning +
           "Wenn Sie das Programm beenden wollen,\r\n"
           "dann w\xE4hlen Sie den Schalter                                 [Ja]";
}

std::string unsavedQuestion(const std::string& path) {
    return "Beachten Sie bitte:\r\n\r\nIhre aktuellen Eingaben sind derzeit nicht gespeichert!\r\n"
           "M\xF6" "chten Sie die Datei " + path + " neu speichern?\r\n" + kHandInWarning +
           "Wenn Sie Ihre \xC4nderungen speichern und das Programm beenden wollen,\r\n"
           "dann w\xE4hlen Sie den Schalter                                 [Ja]\r\n"
           "Wenn Sie das Programm beenden wollen, ohne Ihre \xC4nderungen zu speichern,\r\n"
           "dann w\xE4hlen Sie den Schalter                                 [Nein]";
}

// What a test counts, for the preliminary result when nothing was saved.
ResultCounts countsOf(const TKeyBuch& book) {
    ResultCounts counts;
    // Problems run from 1 to problemCount, and text pages are skipped. lastResult 1 counts as
    // right; otherwise a non-empty answer counts as wrong, and an empty one is left to
    // unanswered() as asked − right − wrong.
    for (int n = 1; n <= book.problemCount; ++n) {
        const TFrage& problem = book.problems[static_cast<std::size_t>(n)];
        if (isTextPage(problem.type)) continue;
        ++counts.asked;
        if (problem.lastResult == 1) ++counts.right;
        else if (!problem.answer.empty()) ++counts.wrong;
    }
    return counts;
}

}  // namespace

bool handsInAtClose(const TKeyBuch& book) { return book.testat || book.correctionReturned; }

CloseAnswer askBeforeClosing(const TKeyBuch& book, bool saved, env::MessageSink& boxes) {
    if (!handsInAtClose(book)) return CloseAnswer::Close;
    // Once the answers are saved there is nothing left to decline saving, so the No button is left
    // out.
    env::BoxMessage box{env::ownerlessCaption(), saved ? savedQuestion() : unsavedQuestion(book.filePath),
                        env::BoxIcon::Question, saved ? env::BoxButtons::YesCancel : env::BoxButtons::YesNoCancel};
    switch (boxes.show(box)) {
        // Yes on the saved box only closes; on the unsaved box it saves first. No occurs only on
        // the unsaved box. Any other answer, such as Cancel, keeps the book open.
        case env::BoxAnswer::Yes: return saved ? CloseAnswer::Close : CloseAnswer::SaveAndClose;
        case env::BoxAnswer::No: return CloseAnswer::Close;
        default: return CloseAnswer::Stay;
    }
}

bool closeTest(const TKeyBuch& book, bool& saved, env::MessageSink& boxes,
               const std::function<SavedResults()>& save, const HandIn& handIn) {
    const CloseAnswer answer = askBeforeClosing(book, saved, boxes);
    if (answer == CloseAnswer::Stay) return false;
    // Books that are not handed in close without a result box.
    if (!handsInAtClose(book)) return true;
    std::optional<ResultCounts> counts;
    if (answer == CloseAnswer::SaveAndClose) {
        const SavedResults results = save();
        // The caller's flag takes the outcome of this save, a failed one included.
        saved = results.saved;
        counts = results.counts;
    }
    // After a save attempt its counts are used even if the write failed; when closing without
    // saving, the counts are worked out from the book.
    const std::string text = preliminaryResultText(book.fileName, handIn, counts.value_or(countsOf(book)));
    if (!text.empty()) boxes.show({env::ownerlessCaption(), text, env::BoxIcon::Information, env::BoxButtons::Ok});
    return true;
}

}  // namespace nerq::player
