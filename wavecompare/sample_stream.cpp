/*
 * Decodes raw frames of every format into one signed 16-bit value per point and builds the stream
 * reads on top of Access. A derived stream hands out runs of bytes through Access; Sample and
 * Samples decode them with decodeFrames and zero every point outside 0..Count()-1.
 * TSampleStreamBuf keeps the bytes in memory and serves both runs and play segments from them.
 * Derived constructors call setFormat before they divide by the frame size.
 */
#include "wavecompare/sample_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/env/message_box.h"
#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {
namespace {

// A 16-bit little-endian value; on little-endian hosts one load, which lets the loops below
// be vectorised.
std::int16_t le16(const unsigned char* p) {
    // memcpy avoids an unaligned load; on other hosts the two bytes are assembled by hand.
    if constexpr (std::endian::native == std::endian::little) {
        std::int16_t value;
        std::memcpy(&value, p, sizeof value);
        return value;
    } else {
        // 0x00, 0x80 gives 0x8000, which narrows to -32768.
        return std::int16_t(p[0] | p[1] << 8);
    }
}

}  // namespace

void TSampleStream::ScaleBlock(std::int64_t, std::int64_t, int, int) {
    // The levels and block are ignored; only a message is shown.
    env::messageBox("Lautst\xE4rke\xE4nderung f\xFCr diesen Sample-Typ nicht implementiert");
}

void TSampleStream::Samples(std::int64_t first, std::int64_t n, std::int16_t* out) {
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t i = first + k;
        // One virtual Sample call per point.
        out[k] = i >= 0 && i < count_ ? Sample(i) : std::int16_t(0);
    }
}

void decodeFrames(int formatIndex, const unsigned char* b, std::int64_t n, std::int16_t* out) {
    switch (formatIndex) {
    case 2:  // both channels of 8 bits, summed and scaled
        // Unsigned 8-bit with 128 as zero: 255 + 255 - 256 = 254, times 128 gives 32512; 0 + 0
        // gives -32768.
        for (std::int64_t k = 0; k < n; ++k) out[k] = std::int16_t((b[2 * k] + b[2 * k + 1] - 256) * 128);
        break;
    case 3:
    case 4:  // one channel of an 8-bit pair
        // formatIndex - 3 selects byte 0 for format 3 and byte 1 for format 4.
        for (std::int64_t k = 0; k < n; ++k) out[k] = std::int16_t((b[2 * k + formatIndex - 3] - 128) * 256);
        break;
    case 5:
        for (std::int64_t k = 0; k < n; ++k) out[k] = le16(b + 2 * k);
        break;
    case 6:  // the mean of both channels, truncated toward zero
        // Integer division truncates, so (-3 + 0) / 2 is -1.
        for (std::int64_t k = 0; k < n; ++k) out[k] = std::int16_t((le16(b + 4 * k) + le16(b + 4 * k + 2)) / 2);
        break;
    case 7:
    case 8:
        // Format 7 takes the first 16-bit value, format 8 the second.
        for (std::int64_t k = 0; k < n; ++k) out[k] = le16(b + 4 * k + 2 * (formatIndex - 7));
        break;
    default:  // 8-bit mono, and the unknown format read as such
        // 255 gives 127 * 256 = 32512.
        for (std::int64_t k = 0; k < n; ++k) out[k] = std::int16_t((b[k] - 128) * 256);
        break;
    }
}

void TSampleStreamWav::setFormat(int formatIndex, std::uint32_t rate) {
    // An invalid index becomes 0, which has a frame size of 1, so callers dividing by frameSize_
    // never divide by zero.
    format_ = formatIndex >= 0 && formatIndex < kFormatCount ? formatIndex : 0;
    frameSize_ = sampleFormat(format_).frameSize();
    rate_ = rate;
}

std::int16_t TSampleStreamWav::Sample(std::int64_t i) {
    if (i < 0 || i >= count_) return 0;
    const SampleRun run = Access(i, 1);
    // Access may hand out nothing, e.g. for a file stream that cannot be read.
    if (run.points < 1) return 0;
    std::int16_t value = 0;
    decodeFrames(format_, run.bytes, 1, &value);
    return value;
}

void TSampleStreamWav::Samples(std::int64_t first, std::int64_t n, std::int16_t* out) {
    while (n > 0) {
        // Points before or after the stream are written as zero one by one until the range reaches
        // data.
        if (first < 0 || first >= count_) {
            *out++ = 0;
            ++first;
            --n;
            continue;
        }
        // Access may return fewer points than asked, e.g. at a window's end, so the loop continues
        // from there.
        const SampleRun run = Access(first, std::min(n, count_ - first));
        if (run.points < 1) {
            // Without this fill a run of zero points would loop forever.
            std::fill(out, out + n, std::int16_t(0));
            return;
        }
        decodeFrames(format_, run.bytes, run.points, out);
        out += run.points;
        first += run.points;
        n -= run.points;
    }
}

TSampleStreamBuf::TSampleStreamBuf(int formatIndex, std::uint32_t rate, std::vector<unsigned char> bytes)
    : bytes_(std::move(bytes)) {
    setFormat(formatIndex, rate);
    source_ = kSourceBuffer;
    // A trailing partial frame is dropped: 43 bytes at 4 bytes per frame give 10 points.
    count_ = std::int64_t(bytes_.size()) / frameSize_;
}

SampleRun TSampleStreamBuf::Access(std::int64_t first, std::int64_t count) {
    if (first < 0 || first >= count_) return {};
    // The run reaches to the buffer's end, capped at `count`.
    return {bytes_.data() + first * frameSize_, std::min(count, count_ - first)};
}

void TSampleStreamBuf::PrepareSegment(std::int64_t first, std::int64_t last, audio::TPlaySeg& segment) {
    const SampleFormat& format = sampleFormat(format_);
    // Clamping makes a reversed or out-of-range request an empty segment; points 2..5 at 4 bytes
    // copy bytes 8..20, 12 bytes.
    first = std::clamp<std::int64_t>(first, 0, count_);
    last = std::clamp<std::int64_t>(last, first, count_);
    segment.kind = audio::SegKind::Memory;
    segment.bits = format.bits;
    segment.channels = format.channels;
    segment.rate = rate_;
    const char* data = reinterpret_cast<const char*>(bytes_.data());
    segment.data.assign(data + first * frameSize_, data + last * frameSize_);
    segment.length = std::int64_t(segment.data.size());
}

}  // namespace nerq::wavecompare
