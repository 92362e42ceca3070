#pragma once
// A WAV file built piece by piece while sound plays. The pieces go to a work file beside the
// target; finishing writes the header into it and replaces the target by renaming a complete
// copy, so that the target is never seen half written and is made only where the user may
// create files.
#include <cstdint>
#include <memory>
#include <string>

#include "common/stream/temporary_sibling.h"

namespace nerq::audio {

// The sizes in a WAV header have 32 bits: a built file stops short of 4 GiB.
inline constexpr std::uint64_t kMaxWavFileBytes = 0xFFFFFFFFu;

class WavBuilder {
public:
    WavBuilder() = default;
    ~WavBuilder();
    WavBuilder(const WavBuilder&) = delete;
    WavBuilder& operator=(const WavBuilder&) = delete;

    // Drops a build in progress and starts one for `target` with a 44-byte placeholder; false
    // when no work file can be made in the target's folder, or the target is there and is not
    // a plain file. startError() then tells why (an errno value or stream::kNotRegularFile).
    bool start(const std::string& target);
    int startError() const { return startError_; }
    bool active() const { return work_ != nullptr; }
    // False, writing nothing, when the file would grow past kMaxWavFileBytes.
    bool append(const char* data, std::size_t length);
    // `length` bytes of silence for samples of `bits` bits.
    bool appendSilence(std::uint64_t length, int bits);
    // Writes the header for the current length and publishes the file; the build goes on.
    bool finish(int channels, std::uint32_t rate, int bits);
    // Removes the work file; the target stays as last finished.
    void discard();

private:
    bool publish() const;

    bool fits(std::uint64_t length) const { return length <= kMaxWavFileBytes - size_; }

    std::string target_;
    std::unique_ptr<stream::TemporarySibling> work_;
    std::uint64_t size_ = 0;  // of the work file
    int startError_ = 0;
};

}  // namespace nerq::audio
