/*
 * Keeps the log's last lines in memory and writes all of them to the file after each change.
 * setFileName loads the tail of an existing file (at most 1 MiB, then cut to MaxLines). Each log
 * call appends prefixed lines converted to UTF-8, trims the oldest and rewrites the file, and the
 * destructor adds a closing entry. The ready_ flag gates every write: only a successful
 * setFileName sets it, and a failed rewrite clears it again. Times come from the injected clock,
 * so tests can fix the prefix.
 */
#include "player/results/log_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/stream/regular_file.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"
#include "player/results/date_format.h"

namespace nerq::player {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr off_t kTailBytes = 1 << 20;

// Splits on LF and drops one CR before it, so CRLF and LF files load alike. A final line break
// adds no empty line, but blank lines inside are kept: "a\n\nb" gives "a", "", "b".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// The last `limit` bytes of a regular file, from the first whole line among them; a long log
// is not read whole just to keep its last lines.
std::optional<std::string> readTail(const std::string& path, int& error, off_t limit) {
    const int fd = stream::openRegularFile(path, error);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> tail;
    if (::fstat(fd, &info) == 0) {
        // Reading starts at most `limit` bytes before the end; with the 1 MiB limit, a 3 MiB file
        // is read from its 2 MiB mark.
        const off_t start = info.st_size > limit ? info.st_size - limit : 0;
        std::string bytes(static_cast<size_t>(info.st_size - start), '\0');
        const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), start);
        if (got >= 0) {
            bytes.resize(static_cast<size_t>(got));
            // The line cut off at the start is dropped up to its line break. When the tail holds
            // no line break, find gives npos, npos + 1 wraps to 0, and nothing is erased.
            if (start > 0) bytes.erase(0, std::min(bytes.size(), bytes.find('\n') + 1));
            tail = std::move(bytes);
        }
    }
    // When fstat or pread fails, errno goes to the caller, which uses it to tell a missing file
    // (ENOENT) from other errors.
    if (!tail) error = errno;
    ::close(fd);
    return tail;
}

std::string utf8(std::string_view cp1252) { return text::toDisplayUtf8(cp1252, text::CodePage::Western1252); }

}  // namespace

const char* categoryText(TMsgCategory category) {
    switch (category) {
        case TMsgCategory::mtInfo: return "[Info]";
        case TMsgCategory::mtWarning: return "[Warning]";
        case TMsgCategory::mtError: return "[Error]";
        case TMsgCategory::mtExcept: return "[Except]";
    }
    return "";
}

TLogFile::TLogFile(Clock clock) : clock_(std::move(clock)) {
    // An empty clock falls back to the system clock, so prefix can always call clock_.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

TLogFile::~TLogFile() {
    if (!ready_) return;
    // Only a ready log gets the closing entry; trimming and rewriting then follow as in log().
    lines_.push_back(utf8(prefix(TMsgCategory::mtInfo) + "Logging ended."));
    lines_.emplace_back();  // the message ends in a line break: an empty line parts the runs
    dropOldest();
    writeFile();
}

void TLogFile::setFileName(const std::string& fileName) {
    // Everything is reset first. A failed open therefore leaves an empty log that is not ready,
    // even if another file was open before, and that earlier file gets no closing line.
    ready_ = false;
    lines_.clear();
    fileName_ = fileName;
    if (fileName.empty()) return;
    int error = 0;
    if (const auto content = readTail(fileName, error, kTailBytes)) {
        lines_ = splitLines(*content);
    } else if (error != ENOENT) {
        return;  // a folder, a device or an unreadable file is no log of ours
    }
    // Loaded lines may exceed MaxLines; trimming them before the opening entry keeps the newest
    // ones.
    dropOldest();
    ready_ = true;
    // The opening entry is the first write. If it fails, for example in a folder that does not
    // exist, writeFile leaves the log not ready.
    log("Logging started.");
}

std::int64_t TLogFile::fileSize() const {
    struct stat info {};
    if (fileName_.empty() || ::stat(fileName_.c_str(), &info) != 0) return -1;
    return static_cast<std::int64_t>(info.st_size);
}

void TLogFile::setMaxLines(unsigned maxLines) {
    maxLines_ = maxLines;
    // Lowering the limit rewrites the file at once; raising it changes nothing until the next
    // entry.
    if (ready_ && lines_.size() > maxLines_) {
        dropOldest();
        writeFile();
    }
}

int TLogFile::lines() const { return ready_ ? static_cast<int>(lines_.size()) : -1; }

std::string TLogFile::prefix(TMsgCategory category) const {
    const std::time_t now = std::chrono::system_clock::to_time_t(clock_());
    std::tm local{};
    localtime_r(&now, &local);
    // With the default pattern the prefix reads "[05. Mrz, 2026 14:07:09][Info] ", and logLines
    // indents by its width.
    return "[" + formatDateTime(dateTimeFormat, local) + "]" + categoryText(category) + " ";
}

void TLogFile::log(std::string_view message, TMsgCategory category) {
    if (!ready_) return;
    // The whole entry is split, so only its first line carries the prefix, and each line is
    // converted to UTF-8 on its own.
    for (std::string& line : splitLines(prefix(category) + std::string(message))) lines_.push_back(utf8(line));
    dropOldest();
    writeFile();
}

void TLogFile::logLines(const std::vector<std::string>& list, TMsgCategory category) {
    if (!ready_ || list.empty()) return;
    const std::string head = prefix(category);
    // The indent counts the prefix's bytes before conversion to UTF-8.
    const std::string indent(head.size(), ' ');
    for (size_t i = 0; i < list.size(); ++i) lines_.push_back(utf8((i == 0 ? head : indent) + list[i]));
    dropOldest();
    writeFile();
}

void TLogFile::dropOldest() {
    // Keeps the last maxLines_ lines; a limit of 0 empties the list.
    if (lines_.size() > maxLines_) lines_.erase(lines_.begin(), lines_.end() - maxLines_);
}

void TLogFile::writeFile() {
    std::string content;
    for (const std::string& line : lines_) content += line + "\r\n";
    // A failed replacement clears ready_, so later calls write nothing until setFileName succeeds
    // again.
    if (!stream::replaceFileContent(fileName_, content, kPrivateFile)) ready_ = false;
}

std::string defaultLogFilePath(const std::string& name) {
    std::string base;
    // XDG_STATE_HOME is used only when it is an absolute path; otherwise HOME/.local/state, or the
    // working folder when HOME is unset or empty.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::string(home) + "/.local/state";
    } else {
        base = ".";
    }
    const std::string folder = base + "/nerq";
    std::error_code error;
    // create_directories returns true only when it made the folder, so an existing folder keeps
    // its mode. Errors are ignored and the path is returned anyway.
    if (std::filesystem::create_directories(folder, error)) ::chmod(folder.c_str(), 0700);
    return folder + "/" + name;
}

}  // namespace nerq::player
