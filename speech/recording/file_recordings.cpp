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
constexpr std::size_t kBytesPerSecond = kRate * kChannels * kBits / 8;
constexpr std::size_t kShortestKeptMs = 500;

std::string notYet(char letter) {
    return std::string("Aufnahmen (") + letter + "): in dieser Version nicht vorhanden";
}

void deletePage(const std::string& path) {
    const PagePattern pattern = splitPagePattern(path);
    if (pageFiles(pattern).empty()) return;
    const auto answer = env::messageBox(text::de("Sollen alle bestehenden Aufnahmen dieser Seite gelöscht werden?"),
                                        env::BoxButtons::YesNo);
    if (answer == env::BoxAnswer::Yes) deletePageFiles(pattern);
}

}  // namespace

std::string FileRecordings::startRecording(const std::string& file) {
    stopRecording();
    target_ = env::windowsPathToLocal(file);
    if (target_.empty() || !wav_.start(target_))  // no work file: recording stays off, silently
        return "Aufnahme nach " + target_ + " nicht m\xF6glich: " + stream::fileErrorText(wav_.startError());
    if (const std::string problem = capture_.start(kRate); !problem.empty()) {
        wav_.discard();
        env::messageBox(problem);
    }
    return {};
}

void FileRecordings::stopRecording() {
    if (!wav_.active()) return;
    const std::vector<std::uint8_t> samples = capture_.stop();
    const auto milliseconds = samples.size() * 1000 / kBytesPerSecond;
    if (milliseconds > kShortestKeptMs) {
        const bool saved = wav_.append(reinterpret_cast<const char*>(samples.data()), samples.size()) &&
                           wav_.finish(kChannels, kRate, kBits);
        if (!saved) env::messageBox(text::de("Die Aufnahme kann nicht gespeichert werden.") + "\r" + target_);
    }
    wav_.discard();
}

std::string FileRecordings::deleteOld(const std::string& argument) {
    if (const auto request = parseCleanUp(argument)) cleanUpRecordings(*request, clock_());
    return {};
}

std::string FileRecordings::pageCommand(char letter, const std::string& path) {
    if (letter != 'X') return notYet(letter);
    deletePage(path);
    return {};
}

}  // namespace nerq::speech::recording
