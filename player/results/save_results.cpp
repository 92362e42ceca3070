/*
 * Hands in a test: it picks the results file name and folder, builds the results text from the KEY
 * text kept in the book, writes it with mode 0600, mails it when an address and a sender are
 * given, and after a failed write offers another place. handInNow collects the login name, host
 * name, local time and elapsed seconds that the results text and the mail subject use. The text is
 * built once, and the same bytes are written, mailed and returned in SavedResults.
 */
#include "player/results/save_results.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/env/course_file.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"
#include "player/book/key_buch.h"
#include "player/results/results_text.h"

namespace nerq::player {
namespace {

constexpr mode_t kPrivateFile = 0600;

// Every line gets CR LF, the last one too, so the file ends with a line end; no lines give an
// empty text.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// False both when stat fails, as for a missing path, and when the path is not a folder.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool writePrivately(const std::string& path, const std::string& text) {
    return stream::replaceFileContent(path, text, kPrivateFile);
}

}  // namespace

// A test "lekt3" gives "lekt3" + "1.key"; a returned correction "lekt32" loses its last character
// and gives "lekt33.key". An empty name takes the first branch and gives "1.key".
std::string resultsFileName(const TKeyBuch& book) {
    if (!book.correctionReturned || book.fileName.empty()) return book.fileName + "1.key";
    return book.fileName.substr(0, book.fileName.size() - 1) + "3.key";
}

// The user's subfolder is never created: it is used only when the user name is not empty and the
// folder already exists, else the save folder itself.
std::string resultsFolder(const TProgParams& params, const std::string& userName) {
    if (params.saveDir.empty()) return env::withTrailingSlash(params.tempDir);
    const std::string saveDir = env::withTrailingSlash(params.saveDir);
    const std::string personal = saveDir + userName;
    return !userName.empty() && isFolder(personal) ? personal + "/" : saveDir;
}

HandIn handInNow(std::time_t startTime) {
    HandIn handIn;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_name != nullptr) {
        handIn.userName = user->pw_name;
    }
    // The buffer starts zeroed and gethostname gets one byte less, so the name stays terminated
    // even when it is cut short.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) handIn.computerName = host;
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &handIn.now);
    // A start time of 0 or less, or a clock that went back, gives 0 seconds rather than a negative
    // time.
    handIn.elapsedSeconds = startTime > 0 && now >= startTime ? static_cast<long>(now - startTime) : 0;
    return handIn;
}

SavedResults saveResults(const TKeyBuch& book, const TProgParams& params, const HandIn& handIn,
                         ResultsDialogs& dialogs, const MailSender& mail) {
    SavedResults saved;
    saved.fileName = resultsFileName(book);
    saved.dir = resultsFolder(params, handIn.userName);
    // With no KEY text, the failure is reported and nothing is written or mailed; the learner is
    // not offered another place, and counts stay zero.
    if (book.fileText.empty()) {
        dialogs.inform("Datei " + saved.fileName + " konnte nicht in " + saved.dir + " gespeichert werden!");
        return saved;  // without the KEY file there is no frame to write the answers into
    }
    // The text comes from the bytes kept at load, not from the file on disk, so edits made to the
    // file during the run cannot move answers onto other problems.
    const ResultsText results = buildResultsText(textLines(book.fileText), book, handIn);
    saved.text = joinedLines(results.lines);
    saved.counts = results.counts;

    if (writePrivately(saved.dir + saved.fileName, saved.text)) {
        saved.saved = true;
        saved.path = saved.dir + saved.fileName;
        dialogs.inform("Datei " + saved.fileName + " wurde in " + saved.dir + " gespeichert!");
    } else {
        dialogs.inform("Datei " + saved.fileName + " konnte nicht in " + saved.dir + " gespeichert werden!");
    }

    // Mail is tried whether or not the save succeeded; an empty MailSender skips it.
    if (!params.mailAddress.empty() && mail) {
        const std::string subject =
            "KeyTestat " + book.fileName + " von " + handIn.userName + " an " + handIn.computerName;
        saved.mailed = mail(params.mail, params.mailAddress, subject, saved.text).sent;
    }

    // Asked only after a failed first write; cancelling either the question or the save dialog
    // leaves saved false and shows no further message.
    if (!saved.saved && dialogs.confirm(text::de(
                            "ACHTUNG!\r\n\r\nIhre Ergebnisse konnten bisher nicht gespeichert werden.\r\n"
                            "Möchten Sie ein Verzeichnis aussuchen, in das die Ergebnisse gespeichert\r\n"
                            "werden sollen (OK) oder möchten Sie abbrechen, also nichts speichern?"))) {
        if (const auto other = dialogs.chooseSaveFile(saved.dir, saved.fileName)) {
            if (writePrivately(*other, saved.text)) {
                saved.saved = true;
                saved.path = *other;
                dialogs.inform("Datei " + saved.fileName + " wurde als " + *other + " gespeichert!");
            } else {
                dialogs.inform("Datei " + *other + " konnte nicht gespeichert werden!");
            }
        }
    }
    return saved;
}

}  // namespace nerq::player
