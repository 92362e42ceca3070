#include "speech/recording/page_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "common/env/message_box.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"
#include "speech/recording/page_files.h"

namespace nerq::speech::recording {
namespace {

constexpr std::size_t kBlockBytes = 65536;

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// What stands in the target folder under the name a copy is to get.
enum class Existing { None, Readable, Unreadable, NotAFile };

Existing existingAt(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return Existing::None;
    if (!S_ISREG(info.st_mode)) return Existing::NotAFile;  // a link or a folder is never replaced
    return ::access(path.c_str(), R_OK) == 0 ? Existing::Readable : Existing::Unreadable;
}

enum class Choice { Copy, Keep, Cancel };

// Asks whether an existing file may be replaced; "All" stops the asking for the rest.
Choice askReplace(const std::string& target, Existing existing, bool& ask) {
    const bool readable = existing == Existing::Readable;
    const std::string question = target + text::de(readable ? " jünger!" : " jünger!!") + "\rTrotzdem kopieren?";
    switch (env::messageBox(question, readable ? env::BoxButtons::YesNoCancelAll : env::BoxButtons::YesNoCancel)) {
        case env::BoxAnswer::All: ask = false; return Choice::Copy;
        case env::BoxAnswer::Yes: return Choice::Copy;
        case env::BoxAnswer::No: return Choice::Keep;
        default: return Choice::Cancel;
    }
}

// The source when it still is the regular file it was listed as, not a link put there since.
int openSource(const std::string& path, struct stat& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    ::close(fd);
    return -1;
}

bool readAll(int in, stream::TemporarySibling& copy) {
    std::vector<char> block(kBlockBytes);
    for (;;) {
        const ssize_t n = ::read(in, block.data(), block.size());
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || !copy.append(block.data(), std::size_t(n))) return false;
    }
}

// The copy takes the source's modification time, so that a later import can tell old from new,
// and the mode of a new recording: a file it replaces may have been unreadable.
bool writeCopy(int in, const struct stat& source, const std::string& target) {
    stream::TemporarySibling copy(target, stream::userFileMode());
    if (!copy.valid() || copy.target() != target) return false;  // a link put in its place meanwhile
    const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    return readAll(in, copy) && ::futimens(copy.fd(), times) == 0 && copy.commitAs(target) &&
           ::fchmod(copy.fd(), stream::userFileMode()) == 0;
}

bool copyFile(const std::string& source, const std::string& target) {
    struct stat info {};
    const int in = openSource(source, info);
    if (in < 0) return false;
    const bool copied = writeCopy(in, info, target);
    ::close(in);
    return copied;
}

}  // namespace

PageCopy copyPageRecordings(const std::string& sourceFolder, const std::string& targetFolder,
                            const std::string& namePattern) {
    const std::string from = withSlash(sourceFolder);
    const std::string to = withSlash(targetFolder);
    const std::vector<std::string> files = pageFiles({sourceFolder, namePattern});
    if (files.empty()) {
        env::messageBox("from: " + from + "\r" + namePattern + " nicht kopiert!");
        return {};
    }
    PageCopy result{true, 0};
    bool ask = true;
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).filename().string();
        const std::string target = to + name;
        const Existing existing = existingAt(target);
        const Choice choice =
            ask && (existing == Existing::Readable || existing == Existing::Unreadable) ? askReplace(target, existing, ask)
                                                                                         : Choice::Copy;
        if (choice == Choice::Cancel) return {false, result.count};
        if (choice == Choice::Copy && (existing == Existing::NotAFile || !copyFile(file, target))) {
            env::messageBox("from: " + from + "\rto: " + to + "\r" + name + " not copied");
            result.ok = false;
            continue;
        }
        ++result.count;
    }
    return result;
}

}  // namespace nerq::speech::recording
