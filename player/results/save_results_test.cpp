#include "player/results/save_results.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "player/book/key_buch.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

using text::de;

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
        book.filePath = folder.write("lekt3.key", "\xA7  \\s1\r\nKEYFILE TESTAT\r\n\\page\r\n1 s\r\nFrage?\r\n{\\kh\r\n}\\\r\n"
                                                  "{\\ks\r\nja\\\r\n}\\\r\n");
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
        params.tempDir = folder.path("temp") + "/";
        std::filesystem::create_directories(params.tempDir);
    }

    SavedResults save() {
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

TEST_F(SaveResultsTest, FolderChoice) {
    EXPECT_EQ(resultsFolder(params, "anna"), params.tempDir);
    params.saveDir = folder.path("abgabe");
    EXPECT_EQ(resultsFolder(params, "anna"), folder.path("abgabe") + "/");
    std::filesystem::create_directories(folder.path("abgabe/anna"));
    EXPECT_EQ(resultsFolder(params, "anna"), folder.path("abgabe/anna") + "/");
    EXPECT_EQ(resultsFolder(params, ""), folder.path("abgabe") + "/");

    EXPECT_EQ(resultsFileName(book), "lekt31.key");
    book.testat = false;
    book.correctionReturned = true;
    book.fileName = "lekt32";
    EXPECT_EQ(resultsFileName(book), "lekt33.key");
}

TEST_F(SaveResultsTest, AFailedSaveOffersAnotherPlace) {
    params.saveDir = folder.path("fehlt");
    dialogs.chooseAnother = true;
    dialogs.chosen = folder.path("anderswo.key");
    const SavedResults saved = save();
    const std::string dir = folder.path("fehlt") + "/";
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.path, folder.path("anderswo.key"));
    EXPECT_EQ(stream::TestFolder::read(saved.path), saved.text);
    EXPECT_EQ(dialogs.offered, dir + "|lekt31.key");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].rfind("ACHTUNG!\r\n\r\nIhre Ergebnisse konnten bisher nicht gespeichert werden.\r\n", 0), 0u);
    EXPECT_EQ(dialogs.said, (std::vector<std::string>{
                                "Datei lekt31.key konnte nicht in " + dir + " gespeichert werden!",
                                "Datei lekt31.key wurde als " + folder.path("anderswo.key") + " gespeichert!"}));
    EXPECT_TRUE(mails.empty());
}

TEST_F(SaveResultsTest, NothingSavedWhenTheLearnerCancels) {
    params.saveDir = folder.path("fehlt");
    const SavedResults saved = save();
    EXPECT_FALSE(saved.saved);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.offered.empty());

    dialogs = {};
    dialogs.chooseAnother = true;
    dialogs.chosen = folder.path("fehlt/auch.key");
    EXPECT_FALSE(save().saved);
    EXPECT_EQ(dialogs.said.back(), "Datei " + folder.path("fehlt/auch.key") + " konnte nicht gespeichert werden!");
}

TEST_F(SaveResultsTest, AnExistingResultsFileIsReplacedWhole) {
    const std::string target = params.tempDir + "lekt31.key";
    folder.write("temp/lekt31.key", std::string(100000, 'x'));
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(stream::TestFolder::read(target).find('x'), std::string::npos);
}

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
    EXPECT_EQ(preliminaryResultText("lekt3", handIn, {}), "");
}

}  // namespace
}  // namespace nerq::player
