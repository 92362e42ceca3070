#pragma once
// Handing in a test: the learner's answers are written back into a copy of the KEY file, with a
// verdict per problem, a correction page in front and a summary with the grade at the end, so a
// teacher can open it as a correction file. The copy is "<name>1.key" for a test and
// "<name>3.key" for a returned correction (the character before the extension replaced); it goes
// to the save folder's subfolder named after the user when that exists, else to the save folder,
// else to the temporary folder. It is written to a temporary file and renamed, mode 0600.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/mail/send_mail.h"
#include "player/settings/prog_params.h"

namespace nerq::player {

class TKeyBuch;

// The questions and messages of saving, answered by the program's dialogs or by a test.
class ResultsDialogs {
public:
    virtual ~ResultsDialogs() = default;
    // An information box (CP1252 text).
    virtual void inform(const std::string& text) = 0;
    // A warning with OK and Cancel; true for OK.
    virtual bool confirm(const std::string& text) = 0;
    // A save dialog opened in `dir` with the proposed file name; the chosen full path, or
    // nothing when cancelled.
    virtual std::optional<std::string> chooseSaveFile(const std::string& dir, const std::string& fileName) = 0;
};

// Who hands in, where and when.
struct HandIn {
    std::string userName;      // the login name
    std::string computerName;  // the host name
    std::tm now{};             // local time of the hand-in
    long elapsedSeconds = 0;   // since the start of the run
};

// The user and computer names and the current local time of this machine.
HandIn handInNow(std::time_t startTime);

struct ResultCounts {
    int asked = 0;
    int right = 0;
    int wrong = 0;
    int unanswered() const { return asked - right - wrong; }
    // 6 - right × 5 / asked, 5 instead of 6; an empty test counts as one unanswered problem.
    int grade() const;
};

struct SavedResults {
    bool saved = false;
    std::string fileName;  // "lekt31.key"
    std::string dir;       // the folder tried first, with "/"
    std::string path;      // where the file was written, empty when it was not
    std::string text;      // the whole results file as written (CP1252 and CP1251 bytes)
    ResultCounts counts;
    bool mailed = false;
};

// Sends a mail; sendMail in the program, a recorder in tests.
using MailSender = std::function<MailResult(const MailServer&, std::string_view recipient, std::string_view subject,
                                            std::string_view body)>;

// "lekt3" gives "lekt31.key"; a returned correction "lekt32" gives "lekt33.key".
std::string resultsFileName(const TKeyBuch& book);
// The save folder's subfolder named after the user when it exists, else the save folder; the
// temporary folder when no save folder is set. With a final "/".
std::string resultsFolder(const TProgParams& params, const std::string& userName);

// The whole hand-in: builds the results text, saves it (telling the learner where, or offering
// another place when that fails), and mails it when params.mailAddress is set.
SavedResults saveResults(const TKeyBuch& book, const TProgParams& params, const HandIn& handIn,
                         ResultsDialogs& dialogs, const MailSender& mail);

// The text of the preliminary result box, shown when a test is closed; empty when no problem
// was counted.
std::string preliminaryResultText(const std::string& bookName, const HandIn& handIn, const ResultCounts& counts);

}  // namespace nerq::player
