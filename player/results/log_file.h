#pragma once
// TLogFile: the exercise player's log. It keeps at most MaxLines lines; each entry is written
// with the time and its category, and the whole file is rewritten after every entry through a
// temporary file renamed over it, so a crash leaves the old log or the new one, never half.
//
// Messages come in as CP1252 bytes (the player's texts); the file is UTF-8, as logs are read
// in a terminal. Lines are ended by CR LF. A new log file gets mode 0600: it holds answers.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::player {

enum class TMsgCategory { mtInfo, mtWarning, mtError, mtExcept };

// "[Info]", "[Warning]", "[Error]", "[Except]".
const char* categoryText(TMsgCategory category);

// A message kept with the log for callers that log fixed texts by number.
struct TStdMessage {
    std::string text;
    TMsgCategory category = TMsgCategory::mtInfo;
};

class TLogFile {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr unsigned kDefaultMaxLines = 100;

    // `clock` gives the current time (the system clock when empty).
    explicit TLogFile(Clock clock = {});
    // Logs "Logging ended." (followed by an empty line) when ready.
    ~TLogFile();
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;

    // Opens the log: an existing file's lines are loaded, else the file is created; then
    // "Logging started." is logged. Any failure leaves the log not ready. An empty name closes
    // it without a closing line.
    void setFileName(const std::string& fileName);
    const std::string& fileName() const { return fileName_; }
    // The file's size in bytes, -1 when it cannot be found.
    std::int64_t fileSize() const;

    unsigned maxLines() const { return maxLines_; }
    // Drops the oldest lines at once when there are more.
    void setMaxLines(unsigned maxLines);
    // Number of lines, -1 when not ready.
    int lines() const;
    bool ready() const { return ready_; }

    // The program's unhandled errors go to the log instead of a box (the caller acts on it).
    bool logExceptions = true;
    // Patterns: d dd ddd dddd, m mm mmm mmmm (minutes after h or hh), yy yyyy, h hh, n nn, s ss,
    // text in double or single quotes as it stands; month and day names in German.
    std::string dateTimeFormat = "dd. mmm, yyyy hh:mm:ss";
    std::vector<TStdMessage> stdMessages;

    // One line "[<time>]<category> <message>"; nothing when not ready.
    void log(std::string_view message, TMsgCategory category = TMsgCategory::mtInfo);
    // The first line as log() writes it, the others indented under it by the width of that
    // prefix; nothing when not ready or when the list is empty.
    void logLines(const std::vector<std::string>& list, TMsgCategory category = TMsgCategory::mtInfo);

    // The lines kept (UTF-8), oldest first.
    const std::vector<std::string>& keptLines() const { return lines_; }

private:
    void append(std::string line);
    void dropOldest();
    void writeFile();
    std::string prefix(TMsgCategory category) const;

    Clock clock_;
    std::string fileName_;
    std::vector<std::string> lines_;
    unsigned maxLines_ = kDefaultMaxLines;
    bool ready_ = false;
};

// "testara.log" in the log folder ($XDG_STATE_HOME/nerq/, default ~/.local/state/nerq/), the
// folder made with mode 0700 when missing.
std::string defaultLogFilePath(const std::string& name = "testara.log");

}  // namespace nerq::player
