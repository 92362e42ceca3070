/*
 * A buffered stream over a POSIX descriptor that reads or writes one block at a time. Block bytes
 * sit at buffer_[1..count_], with index_ pointing at the next byte. position_ is the logical
 * offset, counted after any three-byte mark skipped at the file start (dataStart_), and is capped
 * at the largest int32. Reading goes through openRead, readBlockAt, advance, seek and pushBack;
 * writing fills the buffer and writeOut empties it. Errors raise NerqError with the message, a CR
 * and the file name. The optional onBlock_ hook runs before each block transfer, onEnd_ supplies a
 * character for a read past the end, and position-keyed mode decodes each block.
 */
#include "common/stream/fstream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::stream {
namespace {

// The largest position, since positions are int32.
constexpr std::int64_t kMaxPosition = std::numeric_limits<std::int32_t>::max();
constexpr const char* kDiskFull = "Datenträger voll oder schreibgeschützt";

// Bytes read; fewer than asked only at the end of the file; -1 on a read error.
std::int64_t preadFull(int fd, char* to, std::size_t count, std::int64_t offset) {
    // Retries on EINTR and continues after short reads, so a result below count only means the
    // file ended.
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, to + done, count - done, off_t(offset + std::int64_t(done)));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += std::size_t(got);
    }
    return std::int64_t(done);
}

// Stops at an error or a zero-byte write; the caller compares the result with count.
std::size_t writeFull(int fd, const char* from, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(fd, from + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += std::size_t(put);
    }
    return done;
}

bool startsWithByteOrderMark(int fd) {
    char head[3];
    // A file shorter than three bytes has no mark.
    return preadFull(fd, head, 3, 0) == 3 && std::memcmp(head, "\xEF\xBB\xBF", 3) == 0;
}

// The byte at file offset k was stored XOR ((k + 1) mod 256).
void decodePositionKeyed(char* block, std::size_t count, std::int64_t offset) {
    // The key is the low byte of k + 1. Offset 0 uses 1, and offset 255 uses 0, so that byte is
    // unchanged.
    for (std::size_t i = 0; i < count; ++i)
        block[i] = char(static_cast<unsigned char>(block[i]) ^
                        static_cast<unsigned char>(offset + std::int64_t(i) + 1));
}

std::int32_t usableBufferSize(std::int32_t asked) {
    // A size of zero or less falls back to the minimum, and a larger size is capped at the
    // maximum.
    if (asked < 1) return TFStream::kMinBufferSize;
    return std::min(asked, TFStream::kMaxBufferSize);
}

}  // namespace

TFStream::TFStream(std::int32_t bufferSize, std::string fileName)
    : fileName_(std::move(fileName)), bufferSize_(usableBufferSize(bufferSize)) {}

TFStream::~TFStream() {
    // A destructor cannot report a refused write; close() does.
    try {
        closeFile();
    } catch (...) {
        // onBlock_ may throw from writeOut before closeFile reaches close(), so the descriptor is
        // closed here.
        if (fd_ >= 0) ::close(fd_);
    }
}

std::unique_ptr<char[]> TFStream::allocate(std::size_t bytes) {
    // The non-throwing new returns null on failure, letting the caller try a smaller size.
    return std::unique_ptr<char[]>(new (std::nothrow) char[bytes]);
}

void TFStream::allocateBuffer() {
    // The asked size is always tried, then halved while at least kMinBufferSize. The two extra
    // bytes hold the unused slot 0 and a spare past the end.
    for (std::int32_t size = bufferSize_; size == bufferSize_ || size >= kMinBufferSize;
         size /= 2) {
        if (auto block = allocate(std::size_t(size) + 2)) {
            buffer_ = std::move(block);
            bufferSize_ = size;
            return;
        }
    }
    ::close(fd_);
    fd_ = -1;
    eof_ = true;
    raise("Speichermangel");
}

void TFStream::raise(std::string_view text) const {
    throw NerqError(text::de(text) + '\r' + fileName_);
}

bool TFStream::closeFile() {
    // With no file open there is nothing to write and no failure.
    if (fd_ < 0) return true;
    const bool written = writeOut();
    ::close(fd_);
    fd_ = -1;
    return written;
}

void TFStream::closePrevious() {
    // Opening over a stream whose buffered bytes could not be written raises instead of losing
    // them silently.
    if (!closeFile()) raise(kDiskFull);
}

void TFStream::resetState() {
    // index_ 1 with count_ 0 means an empty buffer, so the first read loads a block.
    index_ = 1;
    count_ = 0;
    position_ = 0;
    dataStart_ = 0;
    writing_ = false;
    eof_ = false;
    dirty_ = false;
    crLf_ = false;
    endCharAnswered_ = false;
}

bool TFStream::openRead(std::string name) {
    closePrevious();
    fileName_ = std::move(name);
    return openRead();
}

bool TFStream::openRead() {
    closePrevious();
    resetState();
    int refusal = 0;
    const int fd = openRegularFile(fileName_, refusal);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) != 0) refusal = errno;
    else if (fd >= 0 && info.st_size > kMaxPosition) refusal = EFBIG;
    if (refusal != 0) {
        if (fd >= 0) ::close(fd);
        openResult_ = refusal;
        // A refused open leaves the stream at its end so reads stop at once, and openResult_ keeps
        // the error code.
        eof_ = true;  // nothing to read
        return false;
    }
    fd_ = fd;
    // The mark is checked only when a buffer is first allocated here.
    const bool freshBuffer = !buffer_;
    if (freshBuffer) allocateBuffer();
    if (freshBuffer && startsWithByteOrderMark(fd_)) dataStart_ = 3;
    // An empty file, or one holding only the mark, starts at end of file.
    eof_ = fileBytes() == 0;
    openResult_ = 0;
    return true;
}

void TFStream::openWrite(std::string name, mode_t permissions) {
    closePrevious();
    fileName_ = std::move(name);
    openWrite(permissions);
}

void TFStream::openWrite(mode_t permissions) {
    closePrevious();
    resetState();
    // An existing file is truncated to zero length.
    fd_ = ::open(fileName_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, permissions);
    if (fd_ < 0) {
        openResult_ = errno;
        eof_ = true;
        throw NerqError('"' + fileName_ + "\" kann nicht geschrieben werden");
    }
    if (!buffer_) allocateBuffer();
    writing_ = true;
    openResult_ = 0;
}

void TFStream::close() {
    const bool written = closeFile();
    buffer_.reset();
    // State is reset before the possible raise, so the stream is closed even when the last write
    // failed.
    resetState();
    eof_ = true;
    if (!written) raise(kDiskFull);
}

std::int64_t TFStream::fileBytes() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
    // Subtracting dataStart_ makes the size match logical positions, and the clamp keeps it inside
    // 0..kMaxPosition.
    return std::clamp<std::int64_t>(info.st_size - dataStart_, 0, kMaxPosition);
}

std::int32_t TFStream::size() const { return std::int32_t(fileBytes()); }

bool TFStream::atFileEnd() const { return position_ >= fileBytes(); }

void TFStream::noteBufferUsedUp() { eof_ = atFileEnd(); }

bool TFStream::refill() {
    // A closed or writing stream has nothing to read.
    if (fd_ < 0 || writing_) {
        eof_ = true;
        return false;
    }
    readBlockAt(position_);
    return count_ > 0;
}

void TFStream::readBlockAt(std::int64_t blockPosition) {
    // Never more than positions can count.
    const auto wanted = std::size_t(std::min<std::int64_t>(bufferSize_, kMaxPosition - blockPosition));
    const std::int64_t offset = dataStart_ + blockPosition;
    if (onBlock_) onBlock_();
    // A stream at the position cap reads nothing instead of calling pread with zero bytes.
    const std::int64_t got = wanted == 0 ? 0 : preadFull(fd_, &buffer_[1], wanted, offset);
    index_ = 1;
    count_ = 0;
    // index_ and count_ are already reset, so the buffer counts as empty if the read fails.
    if (got < 0) raise("Lesefehler");
    // Decoding uses the raw file offset, mark included, since that is where the bytes were stored.
    if (readMode_ == kPositionKeyedMode) decodePositionKeyed(&buffer_[1], std::size_t(got), offset);
    count_ = std::int32_t(got);
    endCharAnswered_ = false;
    if (got == 0) eof_ = true;
}

char TFStream::endOfData() {
    eof_ = true;
    // Without onEnd_, a read past the end is an error. With it, the returned character is
    // remembered, so pushBack can undo it.
    if (!onEnd_) raise("Leseversuch nach Dateiende");
    endCharAnswered_ = true;
    return onEnd_();
}

void TFStream::pushBack() {
    if (endCharAnswered_) {
        // Pushing back the end character only forgets it; the position never moved.
        endCharAnswered_ = false;
        return;
    }
    if (position_ == 0) raise("TFStream:Charback bei Zeichen 0");
    // Inside the block a step back just moves the index. At the block start, seek reloads around
    // the earlier position.
    if (index_ > 1) {
        --index_;
        --position_;
        eof_ = false;
    } else {
        seek(position_ - 1);
    }
}

void TFStream::seek(std::int32_t target) {
    if (target < 0) raise("TFStream.Seek( <0 )");
    // A closed stream that still has a name is reopened for reading first.
    if (fd_ < 0 && !fileName_.empty()) openRead();
    if (fd_ < 0) {
        eof_ = true;
        return;
    }
    if (target == position_) return;
    endCharAnswered_ = false;
    if (writing_) {
        // The next bytes go to the new place; what is buffered belongs to the old one.
        flush();
        ::lseek(fd_, target, SEEK_SET);
        position_ = target;
        return;
    }
    const std::int64_t bytes = fileBytes();
    if (position_ > bytes) {
        // The file has shrunk: the buffered bytes no longer match it.
        position_ = std::int32_t(bytes);
        index_ = 1;
        count_ = 0;
    }
    // inBuffer is the target's slot in the current block. Example: index_ 10, position_ 100,
    // target 95 gives slot 5, used only when it lies between 2 and count_ - 2.
    const std::int64_t inBuffer = std::int64_t(index_) + target - position_;
    if (inBuffer >= 2 && inBuffer <= count_ - 2) {
        index_ = std::int32_t(inBuffer);
    } else {
        // Going back, most of the block lies before the target so that further small steps
        // back stay inside it.
        const std::int64_t start =
            target < position_ ? std::max<std::int64_t>(0, target - bufferSize_ * 7 / 8) : target;
        readBlockAt(start);
        index_ = std::int32_t(target - start + 1);
    }
    position_ = target;
    // eof_ follows the file size, not the buffer contents.
    eof_ = position_ >= bytes;
}

void TFStream::advance(std::int32_t count) {
    index_ += count;
    position_ += count;
    // Once the block is used up, eof_ is set only if the position has reached the file size.
    if (index_ > count_) noteBufferUsedUp();
}

std::int32_t TFStream::readLine(char* line, std::int32_t capacity) {
    // One slot is kept for the zero. A capacity of 4 stores at most three bytes, and a capacity of
    // 0 or less stores nothing and writes no terminator.
    const std::size_t room = std::size_t(std::max(capacity, 1) - 1);
    std::size_t stored = 0;
    readLinePieces([&](const char* from, std::size_t length) {
        const std::size_t taken = std::min(length, room - stored);
        if (taken == 0) return;
        std::memcpy(line + stored, from, taken);
        stored += taken;
    });
    if (capacity > 0) line[stored] = '\0';
    return std::int32_t(stored);
}

std::string TFStream::readLine() {
    std::string line;
    readLinePieces([&](const char* from, std::size_t length) { line.append(from, length); });
    return line;
}

void TFStream::writeByte(char c) {
    if (!writing_) throw NerqError('"' + fileName_ + "\" kann nicht geschrieben werden");
    // A write that would pass the largest position raises kDiskFull.
    if (position_ == kMaxPosition) raise(kDiskFull);
    buffer_[index_++] = c;
    ++position_;
    dirty_ = true;
    // A full buffer (index_ past bufferSize_) is written out at once.
    if (index_ > bufferSize_) flush();
}

void TFStream::writeBlock(const char* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) writeByte(data[i]);
}

void TFStream::writeLine(std::string_view text) {
    writeString(text);
    writeString("\r\n");
}

bool TFStream::writeOut() {
    if (!dirty_) return true;
    const auto count = std::size_t(index_ - 1);
    // index_ and dirty_ are reset before the write, so the buffer counts as empty whatever
    // writeFull returns.
    index_ = 1;
    dirty_ = false;
    if (onBlock_) onBlock_();
    return writeFull(fd_, &buffer_[1], count) == count;
}

void TFStream::flush() {
    if (!writeOut()) raise(kDiskFull);
}

void TFStream::setReadMode(int mode) {
    if (mode == readMode_) return;
    readMode_ = mode;
    // Written bytes are not encoded, so a writing stream only records the mode.
    if (writing_) return;
    // The next read starts a new block, decoded in the new mode, at the same position.
    index_ = 1;
    count_ = 0;
}

}  // namespace nerq::stream
