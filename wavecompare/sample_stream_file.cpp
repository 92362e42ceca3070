#include "wavecompare/sample_stream_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/stream/regular_file.h"
#include "common/text/nerq_error.h"
#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {
namespace {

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
    throw NerqError("Extension " + ext + " nicht unterst\xFCtzt.");
}

}  // namespace

TSampleStreamFile::TSampleStreamFile(int formatIndex, std::uint32_t rate, std::int64_t dataLength,
                                     std::int64_t dataOffset, const std::string& fileName)
    : fileName_(fileName), dataOffset_(dataOffset), window_(kWindowSize) {
    setFormat(formatIndex, rate);
    source_ = sourceCodeFor(fileName);
    count_ = std::max<std::int64_t>(dataLength, 0) / frameSize_;
    int error = 0;
    fd_ = stream::openRegularFile(fileName, error);  // a file that cannot be opened shows zeros
    loadWindow(0);
}

TSampleStreamFile::~TSampleStreamFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TSampleStreamFile::readFrames(std::int64_t first, std::int64_t n, unsigned char* bytes) const {
    const std::size_t wanted = std::size_t(n * frameSize_);
    std::size_t got = 0;
    while (fd_ >= 0 && got < wanted) {
        const ssize_t r = ::pread(fd_, bytes + got, wanted - got, off_t(dataOffset_ + first * frameSize_ + std::int64_t(got)));
        if (r <= 0) break;
        got += std::size_t(r);
    }
    std::memset(bytes + got, 0, wanted - got);
}

void TSampleStreamFile::loadWindow(std::int64_t point) {
    const std::int64_t points = std::min<std::int64_t>(kWindowSize / frameSize_, std::max<std::int64_t>(count_ - point, 1));
    readFrames(point, points, window_.data());
    windowFirst_ = point;
    windowLast_ = point + points - 1;
}

SampleRun TSampleStreamFile::Access(std::int64_t first, std::int64_t count) {
    if (first < 0 || first >= count_ || count < 1) return {};
    if (first < windowFirst_ || first > windowLast_) loadWindow(first);
    return {window_.data() + (first - windowFirst_) * frameSize_, std::min(count, windowLast_ - first + 1)};
}

void TSampleStreamFile::Samples(std::int64_t first, std::int64_t n, std::int16_t* out) {
    constexpr std::int64_t kPiece = 1 << 18;  // frames per read: large reads, bounded memory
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
    segment.fileOffset = first * frameSize_ + dataOffset_;
    segment.length = (last - first) * frameSize_;
    segment.first = true;
}

}  // namespace nerq::wavecompare
