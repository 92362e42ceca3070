#pragma once
// Sample streams: random access to the sample points of a sound, each point read as one signed
// 16-bit value (stereo points as the mean of both channels). A stream over a memory buffer, and
// one over the data part of a WAV file that reads the file through a small window and never
// holds it whole.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "audio/play_queue.h"

namespace nerq::wavecompare {

class TSampleStream {
public:
    virtual ~TSampleStream() = default;

    std::int64_t Count() const { return count_; }
    // Sample point i as a signed 16-bit value.
    virtual std::int16_t Sample(std::int64_t i) {
        (void)i;
        return 0;
    }
    virtual void SetSample(std::int64_t i, std::int16_t value) {
        (void)i;
        (void)value;
    }
    // Changes the volume of a block; this kind of stream cannot and says so.
    virtual void ScaleBlock(std::int64_t first, std::int64_t last, int oldLevel, int newLevel);
    virtual int PeakOfBlock(std::int64_t first, std::int64_t last) {
        (void)first;
        (void)last;
        return 1;
    }
    // The values of the points first .. first + n - 1 into `out`; points outside the stream give 0.
    // The streams below may be asked from several threads at once (they read without a window).
    virtual void Samples(std::int64_t first, std::int64_t n, std::int16_t* out);

protected:
    std::int64_t count_ = 0;
};

// A run of points found by Access: where its bytes are and how many points it holds.
struct SampleRun {
    const unsigned char* bytes = nullptr;
    std::int64_t points = 0;
};

// Source codes of the streams.
constexpr int kSourceBuffer = 8;
constexpr int kSourceWav = 2;
constexpr int kSourceRso = 4;

class TSampleStreamWav : public TSampleStream {
public:
    std::uint32_t Rate() const { return rate_; }
    int FormatIndex() const { return format_; }
    int FrameSize() const { return frameSize_; }
    int SourceCode() const { return source_; }

    // The bytes of point `first` and how many points follow there, at most `count` (at least one
    // for a point inside the stream).
    virtual SampleRun Access(std::int64_t first, std::int64_t count) = 0;
    // A play segment for the points first .. last - 1.
    virtual void PrepareSegment(std::int64_t first, std::int64_t last, audio::TPlaySeg& segment) = 0;

    std::int16_t Sample(std::int64_t i) override;
    void Samples(std::int64_t first, std::int64_t n, std::int16_t* out) override;

protected:
    void setFormat(int formatIndex, std::uint32_t rate);

    std::uint32_t rate_ = 0;
    int format_ = 0;
    int frameSize_ = 1;
    int source_ = 0;
};

// The points of `n` frames of format `formatIndex` as the oscillogram shows them.
void decodeFrames(int formatIndex, const unsigned char* bytes, std::int64_t n, std::int16_t* out);

class TSampleStreamBuf final : public TSampleStreamWav {
public:
    // The stream keeps its own copy of the bytes.
    TSampleStreamBuf(int formatIndex, std::uint32_t rate, std::vector<unsigned char> bytes);

    SampleRun Access(std::int64_t first, std::int64_t count) override;
    void PrepareSegment(std::int64_t first, std::int64_t last, audio::TPlaySeg& segment) override;

private:
    std::vector<unsigned char> bytes_;
};

}  // namespace nerq::wavecompare
