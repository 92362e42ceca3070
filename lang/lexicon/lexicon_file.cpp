/*
 * Opens a lexicon file once and keeps its descriptor, its size and whether it is position-keyed.
 * Ranges are served through pread, so calls never move a shared file offset. read clips a range to
 * the size taken at open, retries interrupted reads and removes the keying by each byte's absolute
 * offset, so any range decodes on its own. blocks scans the whole file through read in fixed
 * pieces and cuts it into ranges that end after a "_" line, or before a "[" line once a block has
 * grown to maxBytes. Open failures and read errors raise NerqError with the reason and the path.
 */
#include "lang/lexicon/lexicon_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::lexicon {
namespace {

// Bytes blocks reads per scan step: 4 << 20 = 4 194 304.
constexpr std::size_t kScanPiece = std::size_t(4) << 20;

[[noreturn]] void fail(const std::string& path, int error) {
    // The message, the error text, a CR, then the path: the same CR-separated shape
    // LexiconReader::fail uses.
    throw NerqError(text::de("Wörterbuchdatei nicht lesbar: ") + stream::fileErrorText(error) + "\r" + path);
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

LexiconFile::LexiconFile(std::string path) : path_(std::move(path)) {
    int error = 0;
    fd_ = stream::openRegularFile(path_, error);
    if (fd_ < 0) fail(path_, error);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error = errno;
        ::close(fd_);
        fail(path_, error);
    }
    // Fixed at open: read clips every range to it, so bytes appended later are never seen.
    size_ = info.st_size;
    char first = 0;
    // The file is keyed only if one byte is read and it is 'Z'; an empty file or a failed read
    // leaves it plain.
    keyed_ = ::pread(fd_, &first, 1, 0) == 1 && first == 'Z';
}

LexiconFile::~LexiconFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string LexiconFile::read(ByteRange range) const {
    range.end = std::min(range.end, size_);
    // A range that begins at or beyond the clipped end, such as {10, 5}, yields an empty string.
    if (range.end <= range.begin) return {};
    std::string bytes(std::size_t(range.end - range.begin), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, off_t(range.begin) + off_t(got));
        // An interrupted read is retried at the same offset; any other error raises.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(path_, errno);
        if (n == 0) break;  // the file shrank since it was opened: what is there is read
        got += std::size_t(n);
    }
    bytes.resize(got);
    // The key is the low 8 bits of offset + 1, so byte 0 is XORed with 1 and byte 255 with 0 (256
    // wraps to 0); this is why a range can start anywhere.
    if (keyed_)
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned char>(range.begin + std::int64_t(i) + 1));
    return bytes;
}

std::vector<ByteRange> LexiconFile::blocks(std::size_t maxBytes) const {
    std::vector<ByteRange> found;
    std::int64_t blockBegin = 0;
    bool lineStart = true;
    // Set while the current line began with "_"; the block closes at that line's end.
    bool inBlockEndLine = false;
    for (std::int64_t pieceBegin = 0; pieceBegin < size_; pieceBegin += std::int64_t(kScanPiece)) {
        const std::string piece = read({pieceBegin, pieceBegin + std::int64_t(kScanPiece)});
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const char c = piece[i];
            const std::int64_t at = pieceBegin + std::int64_t(i);
            if (isLineEnd(c)) {
                // A CR followed by LF in the same piece waits for the LF, so "_\r\n" at offsets
                // 10..12 ends the block at 13; a lone CR or an LF ends it at once.
                if (inBlockEndLine && (c == '\n' || i + 1 >= piece.size() || piece[i + 1] != '\n')) {
                    found.push_back({blockBegin, at + 1});
                    blockBegin = at + 1;
                    inBlockEndLine = false;
                }
                lineStart = true;
                continue;
            }
            if (lineStart && c == '_') inBlockEndLine = true;
            // With maxBytes 100, a "[" line at 130 when the block began at 0 gives {0, 130}, and
            // the next block starts at the "[".
            if (lineStart && c == '[' && !inBlockEndLine && std::size_t(at - blockBegin) >= maxBytes) {
                found.push_back({blockBegin, at});
                blockBegin = at;
            }
            lineStart = false;
        }
    }
    // Whatever follows the last cut becomes the final block; an empty file yields no ranges.
    if (blockBegin < size_) found.push_back({blockBegin, size_});
    return found;
}

}  // namespace nerq::lexicon
