/*
 * Tests saveResults in a temporary folder, with RecordedDialogs recording every message and
 * answering the questions from preset fields, and a lambda recording each mail. The fixture holds
 * a one-problem KEY text answered right. The tests cover the folder and name choice, the file
 * mode, mail, the fallback to a chosen path, replacing an old file, the reader taking the results
 * back, a KEY file changed during the run and a full disk. A last test covers the preliminary
 * result text.
 */
#include "player/results/save_results.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "player/book/key_buch.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

using text::de;

// confirm answers with chooseAnother; chooseSaveFile records what it was offered as "dir|fileName"
// and returns chosen, where nothing stands for a cancelled dialog.
class RecordedDialogs : public ResultsDialogs {
public:
    void inform(const std::string& text) override { said.push_back(text); }
    bool confirm(const std::string& text) override {
        asked.push_back(text);
        return chooseAnother;
    }
    std::optional<std::string> chooseSaveFile(const std::string& dir, const std::string& fileName) override {
        offered = dir + "|" + fileName;
        return chosen;
    }
    std::vector<std::string> said;
    std::vector<std::string> asked;
    bool chooseAnother = false;
    std::string offered;
    std::optional<std::string> chosen;
};

struct SentMail {
    MailServer server;
    std::string recipient, subject, body;
};

class SaveResultsTest : public ::testing::Test {
protected:
    SaveResultsTest() {
        // saveResults builds from this text, not from the file; it is also written to disk so that
        // filePath names an existing file.
        book.fileText = "\xA7  \\s1\r\nKEYFILE TESTAT\r\n\\page\r\n1 s\r\nFrage?\r\n{\\kh\r\n}\\\r\n{\\ks\r\nja\\\r\n}\\\r\n";
        book.filePath = folder.write("lekt3.key", book.fileText);
        book.fileName = "lekt3";
        book.testat = true;
        TFrage frage;
        frage.type = kTypeShort;
        frage.answer = "ja";
        frage.lastResult = 1;
        book.problems.push_back(frage);
        book.sources.push_back(ProblemSource{4, 5, "s", {}, 0});
        book.problemCount = 1;
        handIn.userName = "anna";
        handIn.computerName = "pc7";
        handIn.now.tm_year = 126;
        handIn.now.tm_mday = 1;
        // With no saveDir set, resultsFolder returns this folder, so it is created up front for
        // the write to succeed.
        params.tempDir = folder.path("temp") + "/";
        std::filesystem::create_directories(params.tempDir);
    }

    SavedResults save() {
        // The recording sender always reports the mail as sent.
        return saveResults(book, params, handIn, dialogs,
                           [this](const MailServer& server, std::string_view to, std::string_view subject,
                                  std::string_view body) {
                               mails.push_back({server, std::string(to), std::string(subject), std::string(body)});
                               return MailResult{true, {}};
                           });
    }

    stream::TestFolder folder;
    TKeyBuch book;
    TProgParams params;
    HandIn handIn;
    RecordedDialogs dialogs;
    std::vector<SentMail> mails;
};

// The user's subfolder exists, so it is chosen over the save folder. The write must give one
// success message and no question, and exactly one mail whose body is the saved text.
TEST_F(SaveResultsTest, GoesToTheUsersFolderPrivatelyAndByMail) {
    std::filesystem::create_directories(folder.path("abgabe/anna"));
    params.saveDir = folder.path("abgabe");
    params.mailAddress = "lehrer@schule.example";
    params.mail.port = 2525;
    const SavedResults saved = save();
    const std::string dir = folder.path("abgabe/anna") + "/";
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.path, dir + "lekt31.key");
    EXPECT_EQ(stream::TestFolder::read(saved.path), saved.text);
    EXPECT_NE(saved.text.find("KEYFILE KORREKTUR\r\n"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(saved.path.c_str(), &info), 0);
    // Only the permission bits are compared; the file type bits are masked off.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(dialogs.said, std::vector<std::string>{"Datei lekt31.key wurde in " + dir + " gespeichert!"});
    EXPECT_TRUE(dialogs.asked.empty());
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipient, "lehrer@schule.example");
    EXPECT_EQ(mails[0].subject, "KeyTestat lekt3 von anna an pc7");
    EXPECT_EQ(mails[0].body, saved.text);
    EXPECT_EQ(mails[0].server.port, 2525);
    EXPECT_TRUE(saved.mailed);
}

// The folder steps: no save folder gives the temp folder, then the save folder while the subfolder
// is missing, then the subfolder once created. An empty user name gives the save folder even
// though the subfolder exists.
TEST_F(SaveResultsTest, FolderChoice) {
    EXPECT_EQ(resultsFolder(params, "anna"), params.tempDir);
    params.saveDir = folder.path("abgabe");
    EXPECT_EQ(resultsFolder(params, "anna"), folder.path("abgabe") + "/");
    std::filesystem::create_directories(folder.path("abgabe/anna"));
    EXPECT_EQ(resultsFolder(params, "anna"), folder.path("abgabe/anna") + "/");
    EXPECT_EQ(resultsFolder(params, ""), folder.path("abgabe") + "/");

    EXPECT_EQ(resultsFileName(book), "lekt31.key");
    // A returned correction named "lekt32" replaces its last character: "lekt33.key".
    book.testat = false;
    book.correctionReturned = true;
    book.fileName = "lekt32";
    EXPECT_EQ(resultsFileName(book), "lekt33.key");
}

// The save folder "fehlt" is never created, so the first write fails. The learner then says OK and
// picks a path that can be written. No mail address is set, so no mail is sent.
TEST_F(SaveResultsTest, AFailedSaveOffersAnotherPlace) {
    params.saveDir = folder.path("fehlt");
    dialogs.chooseAnother = true;
    dialogs.chosen = folder.path("anderswo.key");
    const SavedResults saved = save();
    const std::string dir = folder.path("fehlt") + "/";
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.path, folder.path("anderswo.key"));
    EXPECT_EQ(stream::TestFolder::read(saved.path), saved.text);
    // The save dialog opens in the folder that failed, proposing the usual name.
    EXPECT_EQ(dialogs.offered, dir + "|lekt31.key");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].rfind("ACHTUNG!\r\n\r\nIhre Ergebnisse konnten bisher nicht gespeichert werden.\r\n", 0), 0u);
    EXPECT_EQ(dialogs.said, (std::vector<std::string>{
                                "Datei lekt31.key konnte nicht in " + dir + " gespeichert werden!",
                                "Datei lekt31.key wurde als " + folder.path("anderswo.key") + " gespeichert!"}));
    EXPECT_TRUE(mails.empty());
}

// confirm answers false by default, so the save dialog must never open.
TEST_F(SaveResultsTest, NothingSavedWhenTheLearnerCancels) {
    params.saveDir = folder.path("fehlt");
    const SavedResults saved = save();
    EXPECT_FALSE(saved.saved);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.offered.empty());

    // Resets the recorders. The path chosen next lies in the missing folder too, so the second
    // write also fails and that failure is reported.
    dialogs = {};
    dialogs.chooseAnother = true;
    dialogs.chosen = folder.path("fehlt/auch.key");
    EXPECT_FALSE(save().saved);
    EXPECT_EQ(dialogs.said.back(), "Datei " + folder.path("fehlt/auch.key") + " konnte nicht gespeichert werden!");
}

TEST_F(SaveResultsTest, AnExistingResultsFileIsReplacedWhole) {
    const std::string target = params.tempDir + "lekt31.key";
    // A long old file that the new text must replace completely rather than overwrite only at its
    // start.
    folder.write("temp/lekt31.key", std::string(100000, 'x'));
    ASSERT_TRUE(save().saved);
    // The folder's random name may hold an "x"; the old content is a long run of them.
    EXPECT_EQ(stream::TestFolder::read(target).find(std::string(100, 'x')), std::string::npos);
}

// The reader takes a saved test back as a handed-in one, and a returned correction saved again
// as a corrected one.
TEST_F(SaveResultsTest, TheReaderTakesTheResultsFileBack) {
    // Three pages, the middle one of weight 0; the reader counts two problems, numbered 1 and 2.
    const std::string key = folder.write(
        "lekt3.key", text::de("§  \\s1\r\nKEYFILE TESTAT\r\n\\page\r\n1 s\r\nWie heißt das?\r\n{\\kh\r\nEin Tipp.\r\n}\\\r\n"
                              "{\\ks\r\nHaus\\\r\n}\\\r\n\\page\r\n0 s\r\nOhne Gewicht.\r\n{\\kh\r\n}\\\r\n{\\ks\r\nx\\\r\n}\\\r\n"
                              "\\page\r\n1 m\r\nWelche?\r\n.r eins\\\r\n.r zwei\\\r\n{\\kh\r\n}\\\r\n{\\ks\r\n2\\\r\n}\\\r\n"));
    TKeyBuch test;
    ASSERT_EQ(test.load(key), 0);
    ASSERT_EQ(test.problemCount, 2);
    test.problems[1].answer = "Haus";
    test.problems[1].lastResult = 1;
    test.problems[2].answer = "-+";
    test.problems[2].lastResult = 1;
    // An empty MailSender; no mail address is set either.
    const SavedResults handedIn = saveResults(test, params, handIn, dialogs, {});
    ASSERT_TRUE(handedIn.saved);
    EXPECT_EQ(handedIn.counts.right, 2);

    TKeyBuch corrected;
    // In the results file the answers come back as presets one index later, since the correction
    // page stands in front.
    ASSERT_EQ(corrected.load(handedIn.path), 0);
    EXPECT_TRUE(corrected.correctionDone);
    EXPECT_FALSE(corrected.testat);
    EXPECT_EQ(corrected.offeredModes, modeBit(7) | modeBit(9));
    EXPECT_EQ(corrected.problems[2].preset, "Haus");
    EXPECT_EQ(corrected.problems[3].preset, "-+");

    // Copied under the name "lekt32.key", the file loads as a returned correction, and saving it
    // again must give "lekt33.key" in the same folder.
    std::filesystem::copy_file(handedIn.path, params.tempDir + "lekt32.key");
    TKeyBuch returned;
    ASSERT_EQ(returned.load(params.tempDir + "lekt32.key"), 0);
    ASSERT_TRUE(returned.correctionReturned);
    const SavedResults again = saveResults(returned, params, handIn, dialogs, {});
    ASSERT_TRUE(again.saved);
    EXPECT_EQ(again.path, params.tempDir + "lekt33.key");
    TKeyBuch done;
    EXPECT_EQ(done.load(again.path), 0);
    EXPECT_TRUE(done.correctionDone);
}

// The KEY file edited on disk between start and hand-in: the results are written from the bytes
// read at start, so every answer stays on the problem it was given to.
TEST_F(SaveResultsTest, AFileChangedDuringTheRunDoesNotMoveTheAnswers) {
    // Two pages in this order at load; the rewrite below swaps them and puts a new page between
    // them.
    const std::string first = "\\page\r\n1 s\r\nErste?\r\n{\\kh\r\n}\\\r\n{\\ks\r\neins\\\r\n}\\\r\n";
    const std::string second = "\\page\r\n1 s\r\nZweite?\r\n{\\kh\r\n}\\\r\n{\\ks\r\nzwei\\\r\n}\\\r\n";
    const std::string frame = "\xA7  \\s1\r\nKEYFILE TESTAT\r\n";
    const std::string key = folder.write("lekt3.key", frame + first + second);
    TKeyBuch test;
    ASSERT_EQ(test.load(key), 0);
    test.problems[1].answer = "eins";
    test.problems[1].lastResult = 1;
    test.problems[2].answer = "drei";
    // A non-empty answer with lastResult 2; the counts below expect it to be wrong.
    test.problems[2].lastResult = 2;
    folder.write("lekt3.key", frame + second + "\\page\r\n1 s\r\nNeu?\r\n{\\kh\r\n}\\\r\n{\\ks\r\nneu\\\r\n}\\\r\n" + first);

    // The counts and presets must follow the text kept at load: "Neu?" never appears, and each
    // answer stays with its own question.
    const SavedResults saved = saveResults(test, params, handIn, dialogs, {});
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.text.find("Neu?"), std::string::npos);
    EXPECT_EQ(saved.counts.right, 1);
    EXPECT_EQ(saved.counts.wrong, 1);
    TKeyBuch corrected;
    ASSERT_EQ(corrected.load(saved.path), 0);
    std::vector<std::pair<std::string, std::string>> answered;
    // Pairs each reloaded preset with the first line of its question, for problems that have a
    // preset.
    for (int i = 1; i <= corrected.problemCount; ++i) {
        if (!corrected.problems[i].preset.empty()) {
            const std::string& question = corrected.problems[i].questionText;
            answered.emplace_back(question.substr(0, question.find('\r')), corrected.problems[i].preset);
        }
    }
    EXPECT_EQ(answered, (std::vector<std::pair<std::string, std::string>>{{"Erste?", "eins"}, {"Zweite?", "drei"}}));
}

// A disk that takes only a few bytes more: the save fails, is reported, and the results file of
// an earlier hand-in stays whole.
TEST_F(SaveResultsTest, AFullDiskLeavesTheEarlierFileWhole) {
    // The results file of an earlier hand-in, which must survive the failed save.
    const std::string target = folder.write("temp/lekt31.key", "fr\xFChere Abgabe\r\n");
    // The file size limit and the ignored SIGXFSZ are set only in the child, so the test process
    // keeps writing freely. With the signal ignored, writing past 64 bytes fails with an error
    // instead of killing the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child exits 0 only when nothing was saved, the first message reports the failure and
        // exactly one question was asked. _exit skips the child's exit handlers.
        const SavedResults saved = save();
        const bool reported = !dialogs.said.empty() && dialogs.said[0].find("konnte nicht") != std::string::npos;
        ::_exit(!saved.saved && reported && dialogs.asked.size() == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The earlier file is unchanged after the failed write, byte for byte.
    EXPECT_EQ(stream::TestFolder::read(target), "fr\xFChere Abgabe\r\n");
}

// 3 × 3600 + 5 seconds shows as "03:00:05". For the counts {3, 2, 0}, 1 is unanswered; 2 of 3
// gives 66,7%, and the grade is 6 − 2 × 5 / 3 = 6 − 3 = 3 in integers.
TEST(PreliminaryResult, ShowsTheCountsAndTheGrade) {
    HandIn handIn;
    handIn.userName = "anna";
    handIn.elapsedSeconds = 3 * 3600 + 5;
    EXPECT_EQ(preliminaryResultText("lekt3", handIn, {3, 2, 0}),
              de("vorläufiges Ergebnis zum Testat lekt3 von anna\r\n\r\n"
                 "   Insgesamt gestellte Aufgaben\t:    3\r\n"
                 "          davon richtig beantwortet\t:    2 = 66,7%\r\n"
                 "          davon falsch beantwortet\t:    0 = 0,0%\r\n"
                 "          davon gar nicht beantwortet\t:    1 = 33,3%\r\n\r\n"
                 "   Benötigte Zeit:   03:00:05\r\n\r\n"
                 "Dies entspricht der Note  3 !"));
    // With no problem counted, the text is empty and no box is meant to be shown.
    EXPECT_EQ(preliminaryResultText("lekt3", handIn, {}), "");
}

}  // namespace
}  // namespace nerq::player
