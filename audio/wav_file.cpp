/*
 * Reads and writes WAV files through raw descriptors. findWavData walks the RIFF chunk list to
 * find the format and the data range, coping with missing pad bytes and with lengths that run past
 * the file. wavHeader builds a 44-byte PCM header for a given file length, and the write helpers
 * put that header or a zero placeholder at offset 0, or append bytes. Fd closes its descriptor
 * when it goes out of scope, and every read uses pread at an explicit offset.
 */
#include "audio/wav_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "audio/bytes.h"
#include "common/stream/regular_file.h"

namespace nerq::audio {
namespace {

class Fd {
public:
    // O_CLOEXEC keeps the descriptor from staying open in processes started by exec.
    Fd(const std::string& name, int flags) : fd_(::open(name.c_str(), flags | O_CLOEXEC)) {}
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Gives -1 when fstat fails or the file is not regular. Callers compare it with the header
    // size, so -1 is rejected there.
    std::int64_t size() const {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) ? std::int64_t(st.st_size) : -1;
    }

private:
    int fd_;
};

bool readAt(const Fd& fd, std::int64_t offset, char* out, size_t count) {
    // A short read counts as failure, so a chunk header cut off by the end of the file ends the
    // chunk walk.
    return ::pread(fd.get(), out, count, off_t(offset)) == ssize_t(count);
}

bool writeAllAt(const Fd& fd, std::int64_t offset, const char* data, size_t count) {
    while (count > 0) {
        const ssize_t n = ::pwrite(fd.get(), data, count, off_t(offset));
        // A write that makes no progress stops the loop with false instead of spinning.
        if (n <= 0) return false;
        data += n;
        count -= size_t(n);
        offset += n;
    }
    return true;
}

// An ID is accepted only if all four bytes are printable ASCII.
bool looksLikeChunkId(const char* id) {
    for (int i = 0; i < 4; ++i)
        if (id[i] < 0x20 || id[i] > 0x7E) return false;
    return true;
}

// Where the chunk after the one at `pos` starts: RIFF pads odd chunks to even length, but some
// writers forget the pad byte.
std::int64_t nextChunk(const Fd& fd, std::int64_t pos, std::uint32_t length) {
    // An odd-length chunk at 36 with length 3 ends unpadded at 47; with the pad byte the next
    // chunk is at 48.
    const std::int64_t unpadded = pos + 8 + std::int64_t(length);
    if ((length & 1) == 0) return unpadded;
    char id[4];
    // Order of preference: the unpadded position if "data" or "fmt " is there, then the padded
    // position if it looks like an ID, then the unpadded one if it does, and otherwise the padded
    // position.
    const bool unpaddedWanted = readAt(fd, unpadded, id, 4) &&
                                (std::memcmp(id, "data", 4) == 0 || std::memcmp(id, "fmt ", 4) == 0);
    if (unpaddedWanted) return unpadded;
    if (readAt(fd, unpadded + 1, id, 4) && looksLikeChunkId(id)) return unpadded + 1;
    if (readAt(fd, unpadded, id, 4) && looksLikeChunkId(id)) return unpadded;
    return unpadded + 1;
}

void readFormat(const char* fmt, WavInfo& info) {
    // Fields are taken at the standard fmt offsets 0, 2, 4 and 14. Block align and byte rate are
    // not read.
    info.formatTag = readLe16(fmt);
    info.channels = readLe16(fmt + 2);
    info.rate = readLe32(fmt + 4);
    info.bits = readLe16(fmt + 14);
}

}  // namespace

std::optional<WavInfo> findWavData(const std::string& fileName) {
    int error = 0;
    const Fd fd(stream::openRegularFile(fileName, error));
    if (!fd.ok()) return std::nullopt;
    const std::int64_t fileSize = fd.size();
    char head[kWavHeaderSize];
    // A size of -1 from a non-regular file also fails this test.
    if (fileSize < kWavHeaderSize || !readAt(fd, 0, head, sizeof head)) return std::nullopt;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return std::nullopt;
    WavInfo info;
    info.riffLength = readLe32(head + 4);
    bool haveFormat = false;
    // Chunks start after the 12-byte RIFF head.
    std::int64_t pos = 12;
    char chunk[8];
    while (readAt(fd, pos, chunk, sizeof chunk)) {
        const std::uint32_t length = readLe32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            // A data length above 2^31-1 rejects the whole file.
            if (length > 0x7FFFFFFFu) return std::nullopt;
            info.dataOffset = pos + 8;
            // The data is cut to the bytes actually present. A declared length of 100000 with 40
            // bytes after offset 44 gives 40.
            info.dataLength = std::min<std::int64_t>(length, fileSize - info.dataOffset);
            // A data chunk found before any fmt chunk rejects the file. Chunks after data are
            // never read.
            return haveFormat ? std::optional(info) : std::nullopt;
        }
        char fmt[16];
        // A fmt chunk shorter than 16 bytes is skipped, and a later valid fmt chunk overwrites an
        // earlier one.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16 && readAt(fd, pos + 8, fmt, sizeof fmt)) {
            readFormat(fmt, info);
            haveFormat = true;
        }
        pos = nextChunk(fd, pos, length);
    }
    // With no data chunk, the offset is where the walk stopped, capped at the file size, and the
    // length is 0.
    info.dataOffset = std::min(pos, fileSize);
    info.dataLength = 0;
    return haveFormat ? std::optional(info) : std::nullopt;
}

bool isPlayableWav(const WavInfo& info) {
    constexpr int kPcm = 1;
    constexpr int kExtensible = 0xFFFE;
    // Extensible format is accepted by its tag alone; its subformat is not read.
    return (info.formatTag == kPcm || info.formatTag == kExtensible) && (info.bits == 8 || info.bits == 16) &&
           (info.channels == 1 || info.channels == 2) && info.rate >= 1000 && info.rate <= 192000;
}

std::string wavHeader(int channels, std::uint32_t rate, std::int64_t fileLength, int bits) {
    std::string h;
    h.reserve(kWavHeaderSize);
    // A file with no samples gets "RIFF" followed by zeros, so no sizes or format are claimed.
    if (fileLength <= kWavHeaderSize) {
        h = "RIFF";
        h.resize(kWavHeaderSize, '\0');
        return h;
    }
    // Stereo 16-bit gives 2×2=4 bytes per frame, and at 22050 Hz that is 88200 bytes a second.
    const auto blockAlign = std::uint32_t(channels * (bits / 8));
    h += "RIFF";
    // The RIFF size leaves out the 8 bytes of "RIFF" and the size field itself.
    appendLe32(h, std::uint32_t(fileLength - 8));
    h += "WAVEfmt ";
    appendLe32(h, 16);
    appendLe16(h, 1);
    appendLe16(h, std::uint32_t(channels));
    appendLe32(h, rate);
    appendLe32(h, rate * blockAlign);
    appendLe16(h, blockAlign);
    appendLe16(h, std::uint32_t(bits));
    h += "data";
    appendLe32(h, std::uint32_t(fileLength - kWavHeaderSize));
    return h;
}

bool writeWavPlaceholder(const std::string& fileName) {
    Fd fd(fileName, O_WRONLY);
    const char zeros[kWavHeaderSize] = {};
    return fd.ok() && writeAllAt(fd, 0, zeros, sizeof zeros);
}

bool writeWavHeader(const std::string& fileName, int channels, std::uint32_t rate, int bits) {
    Fd fd(fileName, O_RDWR);
    if (!fd.ok()) return false;
    // A size of -1 from a failed fstat falls under the 44-byte limit and gives the zero header.
    const std::string header = wavHeader(channels, rate, fd.size(), bits);
    return writeAllAt(fd, 0, header.data(), header.size());
}

bool appendToFile(const std::string& fileName, const char* data, std::size_t length) {
    // O_APPEND makes every write land at the current end, however far earlier writes got.
    Fd fd(fileName, O_WRONLY | O_APPEND);
    if (!fd.ok()) return false;
    while (length > 0) {
        const ssize_t n = ::write(fd.get(), data, length);
        if (n <= 0) return false;
        data += n;
        length -= size_t(n);
    }
    return true;
}

}  // namespace nerq::audio
