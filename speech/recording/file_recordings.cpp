#include "speech/recording/file_recordings.h"

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "speech/recording/clean_up.h"
#include "speech/recording/page_files.h"

namespace nerq::speech::recording {
namespace {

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

std::string FileRecordings::startRecording(const std::string&) { return notYet('R'); }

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
