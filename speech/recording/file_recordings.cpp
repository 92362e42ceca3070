/*
 * Implements the recording port. startRecording opens a WavBuilder on the target, starts the
 * capture device, and sets a repeating loop timer that polls the device for a failure.
 * finishRecording is reached from stopRecording, from a new start and from a failure. It takes the
 * samples, writes them only when they last longer than half a second, and always discards the
 * builder afterwards. Page commands are posted to the loop and run after the call has returned,
 * with pageCommandRunning_ letting only one wait or run at a time.
 */
#include "speech/recording/file_recordings.h"

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "speech/recording/clean_up.h"
#include "speech/recording/page_files.h"

namespace nerq::speech::recording {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 1;
constexpr int kBits = 16;
// 44100 × 1 × 16 / 8 = 88200 bytes per second.
constexpr std::size_t kBytesPerSecond = kRate * kChannels * kBits / 8;
constexpr std::size_t kShortestKeptMs = 500;

void deletePage(const PagePattern& pattern) {
    if (pageFiles(pattern).empty()) return;
    // The learner is asked only when the page has recordings.
    const auto answer = env::messageBox(text::de("Sollen alle bestehenden Aufnahmen dieser Seite gelöscht werden?"),
                                        env::BoxButtons::YesNo);
    if (answer == env::BoxAnswer::Yes) deletePageFiles(pattern);
}

// Protocol lines are shown in the Cyrillic code page: ASCII only.
std::string busyText(char requested, char running) {
    // Names the command that blocks, not the one refused.
    const char* what = running == 'X' ? "ein Loeschen" : "ein Import oder Export";
    return std::string("Aufnahmen (") + requested + "): " + what + " laeuft noch; nicht ausgefuehrt";
}

// "3,2" for 3250 ms: tenths are enough to recognise a recording.
std::string seconds(std::size_t milliseconds) {
    // Truncates, so 3250 and 3299 ms both give "3,2".
    return std::to_string(milliseconds / 1000) + "," + std::to_string(milliseconds % 1000 / 100);
}

}  // namespace

FileRecordings::FileRecordings(audio::CaptureDevice& capture, loop::EventLoop& loop, FolderChooser chooseFolder,
                               Clock clock)
    : capture_(capture), loop_(loop), chooseFolder_(std::move(chooseFolder)), clock_(std::move(clock)) {}

// Stops the timer, whose callback captures this, before the object goes.
FileRecordings::~FileRecordings() { stopWatch(); }

std::string FileRecordings::startRecording(const std::string& file) {
    // A recording still running is finished first, and kept by the half-second rule.
    stopRecording();
    target_ = env::windowsPathToLocal(file);
    // The error text is returned to the caller, and the device is never started.
    if (target_.empty() || !wav_.start(target_))  // no work file: recording stays off, silently
        return "Aufnahme nach " + target_ + " nicht m\xF6glich: " + stream::fileErrorText(wav_.startError());
    // A device that cannot start leaves no file behind. The learner sees the problem in a box, and
    // the caller gets an empty answer.
    if (const std::string problem = capture_.start(kRate); !problem.empty()) {
        wav_.discard();
        env::messageBox(problem);
        return {};
    }
    // The repeating timer calls checkCapture every 250 ms until stopWatch.
    watch_ = loop_.startTimer(kCaptureCheckInterval, [this] { checkCapture(); }, true);
    return {};
}

void FileRecordings::stopRecording() {
    if (wav_.active()) finishRecording();
}

std::optional<std::size_t> FileRecordings::finishRecording() {
    stopWatch();
    const std::vector<std::uint8_t> samples = capture_.stop();
    // 44100 bytes give 500 ms, which is not kept, because it must exceed 500.
    const std::size_t milliseconds = samples.size() * 1000 / kBytesPerSecond;
    std::optional<std::size_t> kept = 0;
    if (milliseconds > kShortestKeptMs) {
        const bool saved = wav_.append(reinterpret_cast<const char*>(samples.data()), samples.size()) &&
                           wav_.finish(kChannels, kRate, kBits);
        if (saved) kept = milliseconds;
        else kept.reset();
        if (!saved) env::messageBox(text::de("Die Aufnahme kann nicht gespeichert werden.") + "\r" + target_);
    }
    // Runs in every outcome, so the builder is inactive afterwards and recording() turns false.
    wav_.discard();
    return kept;
}

void FileRecordings::checkCapture() {
    const std::string failure = capture_.failure();
    if (failure.empty()) return;
    const auto kept = finishRecording();
    std::string message = text::de("Die Aufnahme nach ") + target_ + text::de(" ist abgebrochen: ") + failure + ".";
    // Saved, too short, or not saved at all; in the last case finishRecording has already shown
    // its box.
    if (kept && *kept > 0)
        message += text::de("\rGespeichert sind die ersten ") + seconds(*kept) + " Sekunden.";
    else if (kept)
        message += text::de("\rSie war nicht länger als eine halbe Sekunde und ist nicht gespeichert.");
    env::messageBox(message);
}

void FileRecordings::stopWatch() {
    // 0 stands for no timer, so a second call does nothing.
    if (watch_ != 0) loop_.stopTimer(watch_);
    watch_ = 0;
}

std::string FileRecordings::deleteOld(const std::string& argument) {
    // An unparsable argument does nothing. The deleted count is dropped, and the answer is always
    // empty.
    if (const auto request = parseCleanUp(argument)) cleanUpRecordings(*request, clock_());
    return {};
}

std::string FileRecordings::pageCommand(char letter, const std::string& path) {
    // Other letters are ignored without a message.
    if (letter != 'I' && letter != 'E' && letter != 'X') return {};
    if (pageCommandRunning_ != 0) return busyText(letter, pageCommandRunning_);
    // Deleting needs no folder chooser, but import and export do.
    if (letter != 'X' && !chooseFolder_) return std::string("Aufnahmen (") + letter + "): keine Ordnerauswahl vorhanden";
    pageCommandRunning_ = letter;
    // The pattern is split now, while the posted task runs later on the loop.
    loop_.post([this, letter, page = splitPagePattern(path)] {
        // Its destructor clears pageCommandRunning_ however the task ends, so the next command is
        // accepted.
        struct Done {
            char& running;
            ~Done() { running = 0; }
        } done{pageCommandRunning_};
        if (letter == 'X') deletePage(page);
        else if (letter == 'I') importPageRecordings(page, chooseFolder_);
        else exportPageRecordings(page, chooseFolder_);
    });
    return {};
}

}  // namespace nerq::speech::recording
