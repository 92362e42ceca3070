/*
 * Builds a WAV file through a growing work file beside the target. start writes a 44-byte zero
 * placeholder; append and appendSilence add sample bytes while size_ keeps the total within the
 * 32-bit limit. finish writes the real header into the work file, then copies the whole file into
 * a second temporary sibling that is committed over the target. The work file stays, so finish can
 * be called again as more sound arrives; discard, a new start, or the destructor drops it.
 */
#include "audio/wav_builder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "audio/wav_file.h"
#include "common/stream/regular_file.h"
#include "common/stream/temporary_sibling.h"

namespace nerq::audio {
namespace {

namespace fs = std::filesystem;

// Copies in 64 KiB blocks, and a short last block is still written through gcount. A failed append
// ends the copy with false.
bool copyInto(const std::string& source, stream::TemporarySibling& copy) {
    std::ifstream in(source, std::ios::binary);
    char block[65536];
    while (in) {
        in.read(block, sizeof block);
        if (in.gcount() > 0 && !copy.append(block, std::size_t(in.gcount()))) return false;
    }
    // The loop ends on end of file or on a read error. Only the first sets eof, so a read error
    // gives false.
    return in.eof();
}

}  // namespace

WavBuilder::~WavBuilder() { discard(); }

bool WavBuilder::start(const std::string& target) {
    discard();
    std::error_code error;
    // Only a plain file is ever replaced.
    const fs::file_status existing = fs::symlink_status(target, error);
    // A missing target passes, and so does one whose status cannot be read, since exists is false
    // for both.
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        startError_ = fs::is_directory(existing) ? EISDIR : stream::kNotRegularFile;
        return false;
    }
    auto work = std::make_unique<stream::TemporarySibling>(target, stream::userFileMode());
    if (!work->valid()) {
        // startError_ takes the errno left by the failed construction of the work file.
        startError_ = errno;
        return false;
    }
    work_ = std::move(work);
    startError_ = 0;
    target_ = target;
    size_ = 0;
    // The placeholder goes through append, so size_ counts the header and fits() limits the whole
    // file.
    const char placeholder[kWavHeaderSize] = {};
    if (append(placeholder, sizeof placeholder)) return true;
    // EIO stands in when the failed write left errno at 0, so startError() is never 0 after a
    // failure.
    startError_ = errno != 0 ? errno : EIO;
    discard();
    return false;
}

bool WavBuilder::append(const char* data, std::size_t length) {
    // fits() is checked before writing, so nothing is written past the limit. size_ grows only
    // when the write succeeds.
    if (!active() || !fits(length) || !work_->append(data, length)) return false;
    size_ += length;
    return true;
}

bool WavBuilder::appendSilence(std::uint64_t length, int bits) {
    // The whole length is checked against the limit up front. A write failure partway still leaves
    // the earlier parts appended.
    if (!active() || !fits(length)) return false;
    // One buffer of at most 64 KiB is reused. For example, 150000 bytes are written as 65536,
    // 65536 and 18928. 8-bit silence is 0x80, and 16-bit silence is zero.
    const std::string chunk(std::size_t(std::min<std::uint64_t>(length, 65536)), bits == 8 ? char(0x80) : '\0');
    for (std::uint64_t left = length; left > 0;) {
        const auto part = std::size_t(std::min<std::uint64_t>(left, chunk.size()));
        if (!append(chunk.data(), part)) return false;
        left -= part;
    }
    return true;
}

bool WavBuilder::finish(int channels, std::uint32_t rate, int bits) {
    // The header sizes come from the work file's length at this moment.
    return active() && writeWavHeader(work_->path(), channels, rate, bits) && publish();
}

// The work file goes on growing, so a copy of it replaces the target.
bool WavBuilder::publish() const {
    stream::TemporarySibling copy(target_, stream::userFileMode());
    return copy.valid() && copyInto(work_->path(), copy) && copy.commit();
}

void WavBuilder::discard() { work_.reset(); }

}  // namespace nerq::audio
