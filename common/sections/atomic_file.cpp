#include "common/sections/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

// A name beside the target that no other writer, in this process or another, uses at once.
std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".~" + std::to_string(::getpid()) + '.' + std::to_string(counter++);
}

[[noreturn]] void raiseUnwritable(const std::string& path) {
    throw NerqError('"' + path + "\" kann nicht geschrieben werden");
}

bool syncToDisk(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void writeTemporary(const std::string& path, const std::string& temporary,
                    const std::function<void(stream::TFStream&)>& write) {
    stream::TFStream out;
    try {
        out.openWrite(temporary);
    } catch (const NerqError&) {
        raiseUnwritable(path);  // the user knows the target, not our temporary name
    }
    write(out);
    out.close();
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0) ::chmod(temporary.c_str(), target.st_mode & 07777);
    if (!syncToDisk(temporary) || std::rename(temporary.c_str(), path.c_str()) != 0) raiseUnwritable(path);
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::function<void(stream::TFStream&)>& write) {
    const std::string temporary = temporaryName(path);
    try {
        writeTemporary(path, temporary, write);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}

}  // namespace nerq::sections
