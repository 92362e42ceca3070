#pragma once
// The sample stream over the data part of a sound file. Single points come through a window
// of 16384 bytes that is read on demand; runs of points are read in large pieces straight from
// the file. Bytes the file no longer has (it was cut short while shown) read as silence.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "wavecompare/sample_stream.h"

namespace nerq::wavecompare {

class TSampleStreamFile final : public TSampleStreamWav {
public:
    static constexpr int kWindowSize = 16384;

    // The data of `dataLength` bytes from byte `dataOffset` of the file. Raises NerqError
    // "Extension <ext> nicht unterstützt." for a name that does not end in .WAV or .RSO (any case).
    TSampleStreamFile(int formatIndex, std::uint32_t rate, std::int64_t dataLength, std::int64_t dataOffset,
                      const std::string& fileName);
    ~TSampleStreamFile() override;
    TSampleStreamFile(const TSampleStreamFile&) = delete;
    TSampleStreamFile& operator=(const TSampleStreamFile&) = delete;

    SampleRun Access(std::int64_t first, std::int64_t count) override;
    void PrepareSegment(std::int64_t first, std::int64_t last, audio::TPlaySeg& segment) override;
    void Samples(std::int64_t first, std::int64_t n, std::int16_t* out) override;

    // 16-bit mono files only (the others keep what the base class does): a point changed in
    // the window, clipped to -32767..32767, written to the file with the window; the peak of a
    // block; and the volume of a block changed in the file itself, points first .. last, after
    // the learner agreed (no question for a name beginning with "$").
    void SetSample(std::int64_t i, std::int16_t value) override;
    int PeakOfBlock(std::int64_t first, std::int64_t last) override;
    void ScaleBlock(std::int64_t first, std::int64_t last, int oldLevel, int newLevel) override;

    const std::string& FileName() const { return fileName_; }
    bool IsOpen() const { return fd_ >= 0; }

private:
    void loadWindow(std::int64_t point);
    void writeWindowBack();
    std::pair<std::int16_t, std::int16_t> blockRange(std::int64_t first, std::int64_t last);
    // Reads the frames from `first` into `bytes` (room for n frames); what the file lacks is zero.
    void readFrames(std::int64_t first, std::int64_t n, unsigned char* bytes) const;

    std::string fileName_;
    int fd_ = -1;
    std::int64_t dataOffset_ = 0;
    std::vector<unsigned char> window_;
    std::int64_t windowFirst_ = 0;
    std::int64_t windowLast_ = -1;  // the window holds no point
    bool windowModified_ = false;
    int writeFd_ = -1;  // open only while a block is scaled
};

}  // namespace nerq::wavecompare
