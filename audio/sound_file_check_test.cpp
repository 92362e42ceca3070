/*
 * Checks soundFileProblem's wording case by case. Each file in a table is made in a temporary
 * folder, and its message must equal the quoted path followed by the expected suffix, or be absent
 * for a playable file. A second test covers an unreadable file by clearing every permission bit.
 */
#include "audio/sound_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "audio/audio_test_util.h"

namespace nerq::audio {
namespace {

// One precise message per problem, and none for files that play.
TEST(SoundFileCheck, EachProblemHasItsOwnMessage) {
    stream::TestFolder folder;
    ::mkfifo(folder.path("pipe.wav").c_str(), 0600);  // must be refused without blocking
    // An empty message marks a file that must come out playable. Every other case is compared in
    // full, including the quoted path.
    const struct {
        std::string file;
        std::string message;  // empty: playable
    } cases[] = {
        {folder.write("ok.wav", wavFile(1, 22050, 16, pattern(100))), ""},
        {fixture("tone_22050_mono_32k.mp3"), ""},
        {folder.path("missing.wav"), ": Datei nicht gefunden"},
        {folder.path(""), " ist ein Verzeichnis, keine Sound-Datei"},
        {folder.path("pipe.wav"), " ist keine gewöhnliche Datei"},
        {folder.write("text.txt", "plain text, long enough to be a header of forty-four bytes"),
         " ist weder eine WAV-Datei noch eine MP3-Datei (*.mp3)"},
        {folder.write("bits24.wav", wavFile(1, 22050, 24, pattern(99))),
         ": dieses WAV-Format wird nicht unterstützt (Formatkennung 1, 24 Bit, Kanäle: 1, 22050 Hz); abspielbar "
         "ist PCM mit 8 oder 16 Bit, 1 oder 2 Kanälen, 1000 bis 192000 Hz"},
        {folder.write("nodata.wav", riff(chunk("fmt ", fmtBody(1, 22050, 16)) + chunk("LIST", pattern(20)))),
         " enthält keine Klangdaten"},
        {folder.write("short.mp3", "\xFF\xFB\x30"), " ist zu kurz für eine MP3-Datei"},
        {folder.write("layer0.mp3", std::string("\xFF\xF9\x90\x00", 4) + pattern(400)),
         ": am Anfang steht kein MP3-Rahmenkopf"},
        {folder.write("nosync.mp3", pattern(400)), ": am Anfang steht kein MP3-Rahmenkopf"},
    };
    // All cases run even after a failure, so one run shows every wrong message.
    for (const auto& c : cases) {
        const auto problem = soundFileProblem(c.file);
        if (c.message.empty()) {
            // gtest evaluates the streamed *problem only when the expectation fails, that is, only
            // when problem holds a value.
            EXPECT_FALSE(problem) << *problem;
        } else {
            // A missing problem becomes "(none)", so the comparison fails visibly instead of
            // throwing on value().
            EXPECT_EQ(problem.value_or("(none)"), "„" + c.file + "“" + c.message);
        }
    }
}

TEST(SoundFileCheck, AnUnreadableFileNamesTheReason) {
    // Mode 0 does not stop root from opening the file, so the check would find no problem.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    stream::TestFolder folder;
    const std::string file = folder.write("locked.wav", wavFile(1, 22050, 16, pattern(100)));
    ::chmod(file.c_str(), 0);
    // After the fixed prefix comes the system's reason for the refused open, here the German text
    // for missing permission.
    EXPECT_EQ(soundFileProblem(file).value_or(""), "„" + file + "“ kann nicht gelesen werden: Keine Berechtigung");
}

}  // namespace
}  // namespace nerq::audio
