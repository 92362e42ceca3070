/*
 * Takes a file's status and, for regular files, the little-endian 32-bit value at byte 40.
 * ReloadDebounce compares each new signature with the loaded one and with the last one seen, and
 * reports a reload only when a differing signature has held for kQuietMs.
 */
#include "wavecompare/file_signature.h"

#include <sys/stat.h>
#include <unistd.h>

#include "audio/bytes.h"
#include "common/stream/regular_file.h"

namespace nerq::wavecompare {

FileSignature fileSignature(const std::string& fileName) {
    struct stat st {};
    // A file that cannot be stat'ed gives the default signature, with exists false.
    if (::stat(fileName.c_str(), &st) != 0) return {};
    FileSignature signature{true, std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                            std::int64_t(st.st_size), std::uint64_t(st.st_ino), 0};
    if (!S_ISREG(st.st_mode)) return signature;
    int error = 0;
    const int fd = stream::openRegularFile(fileName, error);
    if (fd < 0) return signature;
    char value[4];
    // A short or failed read leaves dataSize at 0.
    if (::pread(fd, value, 4, 40) == 4) signature.dataSize = audio::readLe32(value);
    ::close(fd);
    return signature;
}

void ReloadDebounce::Loaded(const FileSignature& signature) {
    loaded_ = signature;
    seen_.reset();
}

bool ReloadDebounce::Due(const FileSignature& now, std::int64_t nowMs) {
    // A file back in its loaded state cancels any pending change.
    if (loaded_ && now == *loaded_) {
        seen_.reset();
        return false;
    }
    // Any new difference restarts the quiet time: first seen at 1000 ms and unchanged, it is due
    // from 1300 ms.
    if (!seen_ || !(now == *seen_)) {
        seen_ = now;
        seenSince_ = nowMs;
        return false;
    }
    return nowMs - seenSince_ >= kQuietMs;
}

}  // namespace nerq::wavecompare
