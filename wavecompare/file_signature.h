#pragma once
// Noticing that a shown file changed on disk, and waiting until its writer is done: a file is
// loaded again only after it has looked the same for a quiet time, so a recording still being
// written is never shown half-written.
#include <cstdint>
#include <optional>
#include <string>

namespace nerq::wavecompare {

struct FileSignature {
    bool exists = false;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t size = 0;
    std::uint64_t inode = 0;
    std::uint32_t dataSize = 0;  // the number at byte 40, where a WAV header keeps its data length
    bool operator==(const FileSignature&) const = default;
};

// Never blocks: a FIFO or device gives a signature from its status alone.
FileSignature fileSignature(const std::string& fileName);

class ReloadDebounce {
public:
    static constexpr std::int64_t kQuietMs = 300;

    // The signature of the file as it was loaded (or found missing).
    void Loaded(const FileSignature& signature);
    // Called with the signature seen now: true when the file differs from the loaded one and
    // has not changed for the quiet time.
    bool Due(const FileSignature& now, std::int64_t nowMs);

private:
    std::optional<FileSignature> loaded_;
    std::optional<FileSignature> seen_;
    std::int64_t seenSince_ = 0;
};

}  // namespace nerq::wavecompare
