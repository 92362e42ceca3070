// Import and export of a page's recordings on fixture folders, the learner's answers given by
// the test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "common/registry/registry_test_folder.h"
#include "platform/loop/simple_loop.h"
#include "speech/recording/file_recordings.h"
#include "speech/recording/page_copy.h"
#include "speech/recording/recording_test_util.h"

namespace nerq::speech::recording {
namespace {

using namespace testing;
using env::BoxAnswer;
using env::BoxButtons;

// Extends the recording folder with an export target, usb. Tests put the learner's replies into
// boxes.answers() in the order they are to be given, and read what was shown from boxes.messages()
// or boxes.texts().
class PageCopyTest : public RecordingFolder {
protected:
    // Lies under root, so the base TearDown's remove_all of root takes it along.
    fs::path usb = root / "usb";  // where the learner exports to
    env::RecordedMessages boxes;

    void SetUp() override {
        RecordingFolder::SetUp();
        fs::create_directories(usb);
    }
    // Owner rights come back before the removal, because one test makes usb read-only; without
    // them its entries could not be deleted.
    void TearDown() override {
        fs::permissions(usb, fs::perms::owner_all, fs::perm_options::add);
        RecordingFolder::TearDown();
    }
    // The pattern holds the page's name only; the folders come separately, unlike the page path
    // the engine receives below.
    PageCopy exportPage() { return copyPageRecordings(rec.string(), usb.string(), "p12*.wav"); }
};

TEST_F(PageCopyTest, CopiesThePagesRegularFilesWithTheirTimes) {
    write(rec / "p12_1.wav", 1700000000, "eins");
    write(rec / "P12_2.WAV", 1700000100, "zwei");
    // A time of 0 makes write leave the file's time as the system set it.
    write(rec / "p13_1.wav", 0, "andere Seite");
    fs::create_directory(rec / "p12_ordner.wav");
    write(outside / "geheim.wav", 0, "geheim");
    // This link leads out of the recording folder; copying it would carry geheim.wav onto the
    // stick.
    fs::create_symlink(outside / "geheim.wav", rec / "p12_link.wav");

    const PageCopy copy = exportPage();
    EXPECT_TRUE(copy.ok);
    EXPECT_EQ(copy.count, 2);
    EXPECT_TRUE(boxes.messages().empty());
    // The names are sorted by bytes, so "P12_2.WAV" comes before "p12_1.wav"; a temporary file
    // would show up as an extra name.
    EXPECT_EQ(namesIn(usb), (std::vector<std::string>{"P12_2.WAV", "p12_1.wav"}));  // nothing half written left
    EXPECT_EQ(fileText(usb / "p12_1.wav"), "eins");
    EXPECT_EQ(fileText(usb / "P12_2.WAV"), "zwei");
    struct stat info {};
    ASSERT_EQ(::stat((usb / "P12_2.WAV").c_str(), &info), 0);
    // The copy keeps the source's modification time, 1700000100, and not the time it was written.
    EXPECT_EQ(info.st_mtime, 1700000100);
}

// When no regular file matches, or the source folder does not exist, the copy fails with a single
// box. Its text is "from: ", the folder, "/", a "\r", then the pattern and " nicht kopiert!".
TEST_F(PageCopyTest, NothingToCopyIsReportedAsFailure) {
    write(rec / "p13_1.wav");
    fs::create_directory(rec / "p12_ordner.wav");
    const PageCopy copy = exportPage();
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"from: " + rec.string() + "/\rp12*.wav nicht kopiert!"});
    EXPECT_TRUE(fs::is_empty(usb));

    boxes.clear();  // a folder that is not there has nothing to copy either
    EXPECT_FALSE(copyPageRecordings((root / "fehlt").string(), usb.string(), "p12*.wav").ok);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"from: " + (root / "fehlt").string() + "/\rp12*.wav nicht kopiert!"});
}

// Both files are there already: each answer to the question before replacing them.
TEST_F(PageCopyTest, TheLearnerDecidesAboutFilesThatAreThereAlready) {
    // Each row gives the replies in order, how many questions come, and ok. It also gives count,
    // the number of files dealt with, declined ones included, and replaced, the number of targets
    // that now hold the new text.
    const struct {
        std::vector<BoxAnswer> answers;
        std::size_t questions;
        bool ok;
        int count;
        int replaced;
    } cases[] = {
        {{BoxAnswer::Yes, BoxAnswer::Yes}, 2, true, 2, 2},
        {{BoxAnswer::No, BoxAnswer::No}, 2, true, 2, 0},
        {{BoxAnswer::All}, 1, true, 2, 2},
        {{BoxAnswer::Cancel}, 1, false, 0, 0},
        {{BoxAnswer::No, BoxAnswer::Cancel}, 2, false, 1, 0},
    };
    // Both sides are written again for every row, undoing the replacements of the row before.
    for (const auto& c : cases) {
        for (const char* name : {"p12_1.wav", "p12_2.wav"}) {
            write(rec / name, 0, "neu");
            write(usb / name, 0, "alt");
        }
        boxes.clear();
        boxes.answers() = c.answers;
        const PageCopy copy = exportPage();
        EXPECT_EQ(copy.ok, c.ok);
        EXPECT_EQ(copy.count, c.count);
        // All answers every remaining file at once, so it ends the questions after one. Cancel
        // stops the copy: after No then Cancel, count is 1 for the declined first file, and ok is
        // false.
        ASSERT_EQ(boxes.messages().size(), c.questions);
        // Which of the two files is asked about first is not fixed, so the text check accepts
        // either name.
        const env::BoxMessage& question = boxes.messages()[0];
        // An existing readable target offers All as well; compare the unreadable case further
        // down.
        EXPECT_EQ(question.buttons, BoxButtons::YesNoCancelAll);
        EXPECT_EQ(question.icon, env::BoxIcon::Question);
        EXPECT_TRUE(question.text == (usb / "p12_1.wav").string() + " j\xFCnger!\rTrotzdem kopieren?" ||
                    question.text == (usb / "p12_2.wav").string() + " j\xFCnger!\rTrotzdem kopieren?")
            << question.text;
        EXPECT_EQ(int(fileText(usb / "p12_1.wav") == "neu") + int(fileText(usb / "p12_2.wav") == "neu"), c.replaced);
        // Whatever was answered, no temporary file remains beside the two targets.
        EXPECT_EQ(namesIn(usb), (std::vector<std::string>{"p12_1.wav", "p12_2.wav"}));
    }
}

// A link or a folder of the recording's name in the target is never written through or
// replaced; the other files are still copied.
TEST_F(PageCopyTest, OnlyPlainFilesInTheTargetAreReplaced) {
    write(rec / "p12_1.wav", 0, "neu");
    write(rec / "p12_2.wav", 0, "neu");
    write(rec / "p12_3.wav", 0, "neu");
    write(outside / "p12_1.wav", 0, "geheim");
    // The target of that name is a link leading outside; writing through it would change the
    // outside file.
    fs::create_symlink(outside / "p12_1.wav", usb / "p12_1.wav");
    fs::create_directory(usb / "p12_2.wav");
    // All is given, so no question holds up the copy; only p12_3.wav can still arrive, which gives
    // count 1.
    boxes.answers() = {BoxAnswer::All};

    const PageCopy copy = exportPage();
    // One copied file does not make the copy succeed while two others were refused.
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(copy.count, 1);
    EXPECT_EQ(fileText(outside / "p12_1.wav"), "geheim");
    EXPECT_EQ(namesIn(outside), std::vector<std::string>{"p12_1.wav"});
    EXPECT_TRUE(fs::is_symlink(usb / "p12_1.wav"));
    EXPECT_TRUE(fs::is_directory(usb / "p12_2.wav"));
    EXPECT_EQ(fileText(usb / "p12_3.wav"), "neu");
    const std::string from = "from: " + rec.string() + "/\rto: " + usb.string() + "/\r";
    std::vector<std::string> told = boxes.texts();
    // Each refused file gets its own box, naming both folders. The order is not fixed, so the
    // texts are sorted before they are compared.
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{from + "p12_1.wav not copied", from + "p12_2.wav not copied"}));
}

TEST_F(PageCopyTest, ATargetFolderThatIsMissingOrReadOnlyTakesNothing) {
    write(rec / "p12_1.wav");
    const fs::path missing = root / "fehlt";
    // A missing target folder is not created. Each matching file gets its own "not copied" box,
    // naming the source and target folders.
    EXPECT_FALSE(copyPageRecordings(rec.string(), missing.string(), "p12*.wav").ok);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"from: " + rec.string() + "/\rto: " + missing.string() + "/\rp12_1.wav not copied"});
    EXPECT_FALSE(fs::exists(missing));

    // Owner read and execute only: entries can be listed but not added.
    fs::permissions(usb, fs::perms::owner_read | fs::perms::owner_exec);
    // If access still reports the folder as writable, for example when the test runs as root, the
    // read-only case proves nothing.
    if (rightsIgnoreModes(usb)) GTEST_SKIP() << "running with rights that ignore a read-only folder";
    boxes.clear();
    EXPECT_FALSE(exportPage().ok);
    // A single box, and not one per file or a question.
    EXPECT_EQ(boxes.texts().size(), 1u);
    EXPECT_TRUE(fs::is_empty(usb));
}

// A target that cannot be read is still asked about. The text then carries "!!" instead of "!",
// and only Yes, No and Cancel are offered.
TEST_F(PageCopyTest, AnUnreadableFileInTheTargetIsAskedAboutWithoutAll) {
    write(rec / "p12_1.wav", 0, "neu");
    write(usb / "p12_1.wav", 0, "alt");
    fs::permissions(usb / "p12_1.wav", fs::perms::none);
    // Where the file stays readable despite having no mode bits, as for root, the case cannot be
    // shown.
    if (::access((usb / "p12_1.wav").c_str(), R_OK) == 0) GTEST_SKIP() << "running with rights that read every file";
    boxes.answers() = {BoxAnswer::Yes};
    EXPECT_TRUE(exportPage().ok);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, (usb / "p12_1.wav").string() + " j\xFCnger!!\rTrotzdem kopieren?");
    EXPECT_EQ(boxes.messages()[0].buttons, BoxButtons::YesNoCancel);
    // After Yes the target is replaced and can be read again, with the content of the new
    // recording.
    EXPECT_EQ(fileText(usb / "p12_1.wav"), "neu");  // readable now, as a new recording is
}

// The engine's import and export: the page path as the viewer sends it, the folder as the
// learner chooses it.
class PageTransferTest : public PageCopyTest {
protected:
    registry::testing::RegistryTestFolder registry;
    loop::SimpleLoop loop;
    FakeCapture capture;
    // One entry for each time the folder chooser is opened.
    std::vector<std::pair<std::string, std::string>> shown;  // caption, start folder
    // What the chooser returns; an empty optional stands for the learner cancelling.
    std::optional<std::string> choice;
    FileRecordings recordings{capture, loop, [this](const std::string& caption, const std::string& start) {
                                  shown.emplace_back(caption, start);
                                  return choice;
                              }};

    // The page as the viewer sends it: the folder and the name pattern in one path.
    std::string page() const { return (rec / "p12*.wav").string(); }
    // Runs what the command left for after the call.
    std::string command(char letter) {
        const std::string reply = recordings.pageCommand(letter, page());
        // processEvents is called until it returns false, so all work the command left for the
        // loop has run.
        while (loop.processEvents()) {
        }
        return reply;
    }
};

TEST_F(PageTransferTest, ExportCopiesIntoTheChosenFolderAndRemembersIt) {
    write(rec / "p12_1.wav");
    write(rec / "p12_2.wav");
    choice = usb.string() + "/";
    EXPECT_EQ(command('E'), "");
    ASSERT_EQ(shown.size(), 1u);
    // Nothing is remembered the first time, so the chooser opens with an empty start folder.
    EXPECT_EQ(shown[0], std::make_pair(std::string("Aufnahmen der Seite exportieren nach..."), std::string()));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"2 Aufnahmen exportiert."});
    EXPECT_EQ(namesIn(usb), (std::vector<std::string>{"p12_1.wav", "p12_2.wav"}));
    EXPECT_EQ(env::readString(kTransferPlace, "ExDir"), usb.string() + "/");

    // The next chooser starts at the stored ExDir. A cancelled choice shows no box, and the import
    // folder ImDir stays unset.
    choice.reset();  // the next time the chooser opens there; cancelled, nothing happens
    boxes.clear();
    command('E');
    EXPECT_EQ(shown.back().second, usb.string() + "/");
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(env::readString(kTransferPlace, "ImDir"), "");
}

TEST_F(PageTransferTest, ExportWithoutRecordingsFails) {
    choice = usb.string();
    command('E');
    // The copy's own failure box comes first, then the summary box of the export.
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"from: " + rec.string() + "/\rp12*.wav nicht kopiert!",
                                                       "Exportieren gescheitert."}));
}

// The page's own recordings first: deleted, overwritten, or the import does not start.
TEST_F(PageTransferTest, ImportAsksAboutThePagesRecordingsFirst) {
    const std::string deleteQuestion =
        "Zu dieser Seite existieren bereits Aufnahmen.\rSollen alle bestehenden Aufnahmen dieser Seite gel\xF6scht werden?";
    const std::string overwriteQuestion = "D\xFCrfen bestehende Aufnahmen dieser Seite \xFC" "berschrieben werden?";
    const std::string replaceQuestion = (rec / "p12_1.wav").string() + " j\xFCnger!\rTrotzdem kopieren?";
    // Each row gives the learner's replies, the texts shown in order, and whether the chooser
    // opened. It also gives what p12_1.wav and p12_9.wav hold afterwards, with an empty text
    // meaning the file is gone.
    const struct {
        std::vector<BoxAnswer> answers;
        std::vector<std::string> asked;
        bool chooserShown;
        const char* p12_1;  // afterwards; empty: gone
        const char* p12_9;
    } cases[] = {
        {{BoxAnswer::Yes}, {deleteQuestion, "2 Aufnahmen importiert."}, true, "neu", ""},
        {{BoxAnswer::No, BoxAnswer::Yes, BoxAnswer::Yes}, {deleteQuestion, overwriteQuestion, replaceQuestion, "2 Aufnahmen importiert."}, true, "neu", "alt"},
        {{BoxAnswer::No, BoxAnswer::Yes, BoxAnswer::No}, {deleteQuestion, overwriteQuestion, replaceQuestion, "2 Aufnahmen importiert."}, true, "alt", "alt"},
        {{BoxAnswer::No, BoxAnswer::Yes, BoxAnswer::Cancel}, {deleteQuestion, overwriteQuestion, replaceQuestion, "Importieren gescheitert."}, true, "alt", "alt"},
        {{BoxAnswer::No, BoxAnswer::No}, {deleteQuestion, overwriteQuestion}, false, "alt", "alt"},
    };
    for (const auto& c : cases) {
        // The recording folder is rebuilt for each row, undoing the deletes and imports of the row
        // before.
        fs::remove_all(rec);
        fs::create_directory(rec);
        write(rec / "p12_1.wav", 0, "alt");
        write(rec / "p12_9.wav", 0, "alt");
        write(usb / "p12_1.wav", 0, "neu");
        write(usb / "p12_2.wav", 0, "neu");
        write(usb / "p13_1.wav", 0, "neu");
        choice = usb.string();
        shown.clear();
        boxes.clear();
        boxes.answers() = c.answers;
        command('I');
        const std::vector<std::string> asked = boxes.texts();
        EXPECT_EQ(asked, c.asked);
        // The chooser opens only after the page's own recordings have been dealt with.
        EXPECT_EQ(shown.size(), c.chooserShown ? 1u : 0u);
        if (c.chooserShown) {
            EXPECT_EQ(shown[0].first, "Aufnahmen der Seite importieren von...");
        }
        EXPECT_EQ(fs::exists(rec / "p12_1.wav") ? fileText(rec / "p12_1.wav") : "", c.p12_1);
        EXPECT_EQ(fs::exists(rec / "p12_9.wav") ? fileText(rec / "p12_9.wav") : "", c.p12_9);
        EXPECT_FALSE(fs::exists(rec / "p13_1.wav"));
    }
}

// The command answers the call at once; the questions and the chooser come after it, one
// import or export at a time.
TEST_F(PageTransferTest, TransfersRunAfterTheCallOneAtATime) {
    write(rec / "p12_1.wav");
    choice = usb.string();
    // The command returns at once with an empty reply; the chooser has not been opened yet.
    EXPECT_EQ(recordings.pageCommand('E', page()), "");
    EXPECT_TRUE(shown.empty());
    // A second import or export is refused while one is pending; the reply names the letter and
    // tells why.
    EXPECT_EQ(recordings.pageCommand('I', page()), "Aufnahmen (I): ein Import oder Export laeuft noch; nicht ausgefuehrt");
    while (loop.processEvents()) {
    }
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"1 Aufnahmen exportiert."});
    // Once the loop has finished the first export, a new command is taken again.
    EXPECT_EQ(command('E'), "");  // done: the next one runs
    EXPECT_EQ(shown.size(), 2u);
}

// Deleting a page's recordings asks as well: after the call, and not while another page
// command waits for the learner.
TEST_F(PageTransferTest, DeletingAsksAfterTheCall) {
    write(rec / "p12_1.wav");
    boxes.answers() = {BoxAnswer::Yes};
    // The delete question does not come during the call; the files stay until the loop runs.
    EXPECT_EQ(recordings.pageCommand('X', page()), "");
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_TRUE(fs::exists(rec / "p12_1.wav"));
    // While a delete waits, the export is refused, and the reply names the delete that is still
    // running.
    EXPECT_EQ(recordings.pageCommand('E', page()), "Aufnahmen (E): ein Loeschen laeuft noch; nicht ausgefuehrt");
    while (loop.processEvents()) {
    }
    // The question here lacks the "already existing" line the import's delete question starts
    // with.
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Sollen alle bestehenden Aufnahmen dieser Seite gel\xF6scht werden?"});
    EXPECT_FALSE(fs::exists(rec / "p12_1.wav"));
    EXPECT_TRUE(shown.empty());  // the refused export never ran

    choice = usb.string();  // done: the next command runs
    command('E');
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace nerq::speech::recording
