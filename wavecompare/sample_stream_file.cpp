/*
 * Reads the sample data of a .WAV or .RSO file by position, without loading the file whole. Single
 * points go through Access and a window of kWindowSize bytes that is reloaded at the requested
 * point when that point lies outside it. Samples instead reads large pieces with pread and leaves
 * the window alone. For 16-bit mono files ScaleBlock opens a second descriptor, SetSample edits
 * bytes in the window, and writeWindowBack stores a modified window before the window moves and
 * when scaling ends. Bytes that cannot be read decode as zero, so a missing or shortened file
 * shows silence.
 */
#include "wavecompare/sample_stream_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/env/message_box.h"
#include "common/stream/regular_file.h"
#include "common/text/nerq_error.h"
#include "wavecompare/mul_div.h"
#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {
namespace {

// Only a dot after the last slash counts; "e.wav.d/x" has no extension. ASCII letters are
// uppercased.
std::string upperExtension(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    const auto dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = fileName.substr(dot);
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return ext;
}

int sourceCodeFor(const std::string& fileName) {
    const std::string ext = upperExtension(fileName);
    if (ext == ".WAV") return kSourceWav;
    if (ext == ".RSO") return kSourceRso;
    // Every other extension, including none, is rejected; the message carries the uppercased
    // extension.
    throw NerqError("Extension " + ext + " nicht unterst\xFCtzt.");
}

}  // namespace

TSampleStreamFile::TSampleStreamFile(int formatIndex, std::uint32_t rate, std::int64_t dataLength,
                                     std::int64_t dataOffset, const std::string& fileName)
    : fileName_(fileName), dataOffset_(dataOffset), window_(kWindowSize) {
    setFormat(formatIndex, rate);
    source_ = sourceCodeFor(fileName);
    // Negative lengths count as 0 and partial frames are dropped: 100 bytes of 16-bit mono give 50
    // points.
    count_ = std::max<std::int64_t>(dataLength, 0) / frameSize_;
    int error = 0;
    // On failure fd_ stays negative and readFrames then yields zeros; the error code is not used.
    fd_ = stream::openRegularFile(fileName, error);  // a file that cannot be opened shows zeros
    loadWindow(0);
}

TSampleStreamFile::~TSampleStreamFile() {
    if (fd_ >= 0) ::close(fd_);
    if (writeFd_ >= 0) ::close(writeFd_);
}

void TSampleStreamFile::readFrames(std::int64_t first, std::int64_t n, unsigned char* bytes) const {
    const std::size_t wanted = std::size_t(n * frameSize_);
    std::size_t got = 0;
    // pread may return less than asked; 0 at the file's end or an error stops the loop.
    while (fd_ >= 0 && got < wanted) {
        const ssize_t r = ::pread(fd_, bytes + got, wanted - got, off_t(dataOffset_ + first * frameSize_ + std::int64_t(got)));
        if (r <= 0) break;
        got += std::size_t(r);
    }
    // The unread rest becomes zero bytes, which decode as silence.
    std::memset(bytes + got, 0, wanted - got);
}

void TSampleStreamFile::writeWindowBack() {
    if (!windowModified_ || writeFd_ < 0) return;
    // The window is written only when it was changed and a write descriptor is open; the flag
    // clears only after a complete write.
    const std::size_t bytes = std::size_t((windowLast_ - windowFirst_ + 1) * frameSize_);
    if (::pwrite(writeFd_, window_.data(), bytes, off_t(dataOffset_ + windowFirst_ * frameSize_)) == ssize_t(bytes))
        windowModified_ = false;
}

void TSampleStreamFile::loadWindow(std::int64_t point) {
    // The window buffer is overwritten next, so pending edits go out first.
    writeWindowBack();
    // A window holds kWindowSize / frameSize points, fewer near the end but at least one: 8192
    // points for 16-bit mono, so point 8192 forces a reload.
    const std::int64_t points = std::min<std::int64_t>(kWindowSize / frameSize_, std::max<std::int64_t>(count_ - point, 1));
    readFrames(point, points, window_.data());
    windowFirst_ = point;
    windowLast_ = point + points - 1;
}

SampleRun TSampleStreamFile::Access(std::int64_t first, std::int64_t count) {
    if (first < 0 || first >= count_ || count < 1) return {};
    // The new window starts at the requested point.
    if (first < windowFirst_ || first > windowLast_) loadWindow(first);
    // A run ends at the window's end; callers ask again for the rest.
    return {window_.data() + (first - windowFirst_) * frameSize_, std::min(count, windowLast_ - first + 1)};
}

void TSampleStreamFile::Samples(std::int64_t first, std::int64_t n, std::int16_t* out) {
    // 1 << 18 frames per piece.
    constexpr std::int64_t kPiece = 1 << 18;  // frames per read: large reads, bounded memory
    // The buffer is reallocated only when a piece needs more room than the last one.
    std::unique_ptr<unsigned char[]> bytes;  // not zeroed: every byte is read or set
    std::int64_t room = 0;
    while (n > 0) {
        if (first < 0 || first >= count_) {
            *out++ = 0;
            ++first;
            --n;
            continue;
        }
        const std::int64_t piece = std::min({n, count_ - first, kPiece});
        if (room < piece) {
            bytes.reset(new unsigned char[std::size_t(piece * frameSize_)]);
            room = piece;
        }
        readFrames(first, piece, bytes.get());
        decodeFrames(format_, bytes.get(), piece, out);
        out += piece;
        first += piece;
        n -= piece;
    }
}

void TSampleStreamFile::PrepareSegment(std::int64_t first, std::int64_t last, audio::TPlaySeg& segment) {
    const SampleFormat& format = sampleFormat(format_);
    segment.kind = audio::SegKind::FilePart;
    segment.bits = format.bits;
    segment.channels = format.channels;
    segment.rate = rate_;
    segment.fileName = fileName_;
    // No clamping here: points 10..30 of 16-bit stereo after a 44-byte header give offset 84 and
    // length 80.
    segment.fileOffset = first * frameSize_ + dataOffset_;
    segment.length = (last - first) * frameSize_;
    segment.first = true;
}

void TSampleStreamFile::SetSample(std::int64_t i, std::int16_t value) {
    // Other formats ignore the call.
    if (format_ != kFormat16Mono) return;
    // Access loads the window that holds i, so the edit below lands in the window.
    const SampleRun run = Access(i, 1);
    if (run.points < 1) return;
    // -32768 is raised to -32767; the two's-complement value is stored low byte first.
    const auto clipped = std::uint16_t(std::clamp<int>(value, -32767, 32767));
    unsigned char* bytes = window_.data() + (i - windowFirst_) * frameSize_;
    bytes[0] = std::uint8_t(clipped & 0xFF);
    bytes[1] = std::uint8_t(clipped >> 8);
    windowModified_ = true;
}

std::pair<std::int16_t, std::int16_t> TSampleStreamFile::blockRange(std::int64_t first, std::int64_t last) {
    // Callers pass first <= last, so the vector is never empty and the min/max dereference is
    // valid.
    std::vector<std::int16_t> values(static_cast<std::size_t>(last - first + 1));
    Samples(first, last - first + 1, values.data());
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return {*lo, *hi};
}

int TSampleStreamFile::PeakOfBlock(std::int64_t first, std::int64_t last) {
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, count_ - 1);
    // Other formats and empty blocks get the base value 1.
    if (format_ != kFormat16Mono || first > last) return TSampleStreamWav::PeakOfBlock(first, last);
    const auto [lo, hi] = blockRange(first, last);
    // Negating in int keeps -(-32768) from overflowing.
    return std::max<int>(hi, -int(lo));
}

void TSampleStreamFile::ScaleBlock(std::int64_t first, std::int64_t last, int oldLevel, int newLevel) {
    if (format_ != kFormat16Mono) return TSampleStreamWav::ScaleBlock(first, last, oldLevel, newLevel);
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, count_ - 1);
    // oldLevel is a divisor below, so zero or negative levels do nothing.
    if (oldLevel <= 0 || first > last) return;
    const std::string baseName = fileName_.substr(fileName_.find_last_of('/') + 1);
    // Names starting with "$" skip the question; for all others only Yes goes on.
    if (!baseName.starts_with("$") &&
        env::messageBox("Lautst\xE4rke\xE4nderung kann nicht r\xFC" "ckg\xE4ngig gemacht werden!\rTrotzdem ausf\xFChren?",
                        env::BoxButtons::YesNo) != env::BoxAnswer::Yes)
        return;
    // A separate read-write descriptor, open only for the length of this call.
    writeFd_ = ::open(fileName_.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    // A failed open or a non-regular file ends the call without a message.
    if (writeFd_ < 0 || ::fstat(writeFd_, &st) != 0 || !S_ISREG(st.st_mode)) {  // silently, as asked
        if (writeFd_ >= 0) ::close(writeFd_);
        writeFd_ = -1;
        return;
    }
    std::int64_t level = newLevel;
    if (newLevel > oldLevel) {  // never louder than the samples can hold
        const auto [lo, hi] = blockRange(first, last);
        // When the gain would push the block's peak past 32766, level is first cut with mulDiv and
        // then lowered one step at a time until the highest sample times level / oldLevel fits in
        // 32767.
        const std::int64_t scaled = std::int64_t(std::max<int>(hi, -int(lo))) * level / oldLevel;
        if (scaled > 32766) level = mulDiv(level, 32767, scaled);
        while (level > 0 && std::int64_t(hi) * level / oldLevel > 32767) --level;
    }
    // Reads and writes both go through the window, and each window move writes the edited window
    // back.
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t value = std::int64_t(Sample(i)) * level / oldLevel;
        SetSample(i, std::int16_t(std::clamp<std::int64_t>(value, -32767, 32767)));
    }
    // The last window is written before the write descriptor closes, since later moves no longer
    // write.
    writeWindowBack();
    ::close(writeFd_);
    writeFd_ = -1;
}

}  // namespace nerq::wavecompare
