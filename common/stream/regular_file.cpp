/*
 * Opens files for reading only when they are regular, checking the kind of file with stat before
 * opening and again with fstat after, and reads whole files through that same path.
 * openRegularFile is the gate: readRegularFile builds on it, and fileErrorText names the errno
 * values or kNotRegularFile that the two leave in error.
 */
#include "common/stream/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/text/codepage.h"

namespace nerq::stream {
namespace {

// 0 for a regular file, EISDIR for a directory, kNotRegularFile for anything else such as a FIFO,
// device or socket.
int reasonFor(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return 0;
    return S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFile;
}

}  // namespace

int openRegularFile(const std::string& path, int& error) {
    struct stat info {};
    // A look first, so that a device is not even opened; the look after opening covers a file
    // swapped in between.
    if (::stat(path.c_str(), &info) != 0) {
        error = errno;
        return -1;
    }
    if ((error = reasonFor(info)) != 0) return -1;
    // O_NONBLOCK keeps the opening of a FIFO swapped in after the stat from waiting for a writer;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (::fstat(fd, &info) != 0) error = errno;
    else error = reasonFor(info);
    // Once the descriptor is known to be a regular file, non-blocking mode is taken off again so
    // reads block as usual; any failure closes the descriptor and returns -1.
    if (error == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
    if (error == 0) return fd;
    ::close(fd);
    return -1;
}

std::optional<std::string> readRegularFile(const std::string& path, int& error, std::size_t limit) {
    const int fd = openRegularFile(path, error);
    if (fd < 0) return std::nullopt;
    std::string data;
    char chunk[65536];
    ssize_t n = 0;
    // Each read asks at most the room left under limit, so limit 3 gives exactly three bytes; the
    // loop also ends at end of file (read gives 0) or on an error.
    while (data.size() < limit && (n = ::read(fd, chunk, std::min(sizeof chunk, limit - data.size()))) > 0)
        data.append(chunk, std::size_t(n));
    if (n < 0) error = errno;
    ::close(fd);
    // After a failed read the bytes read so far are dropped and only the errno is kept.
    if (n < 0) return std::nullopt;
    return data;
}

std::string fileErrorText(int error) {
    switch (error) {
        case kNotRegularFile: return text::de("keine gewöhnliche Datei (FIFO, Gerät oder Socket)");
        case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
        case EACCES:
        case EPERM: return "Keine Berechtigung";
        case EISDIR: return "Ist ein Verzeichnis";
        case ENOTDIR: return "Ist kein Verzeichnis";
        case ENOSPC: return text::de("Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
        case EDQUOT: return text::de("Der zugewiesene Plattenplatz ist überschritten");
        case EROFS: return "Das Dateisystem ist nur lesbar";
        case ENAMETOOLONG: return "Der Dateiname ist zu lang";
        case ELOOP: return text::de("Zu viele Ebenen aus symbolischen Verknüpfungen");
        case EFBIG: return text::de("Die Datei ist zu groß");
        case EIO: return "Eingabe-/Ausgabefehler";
        // Any value not listed, such as 4711, gives "Systemfehler 4711".
        default: return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace nerq::stream
