#include "audio/wav_builder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "audio/wav_file.h"

namespace nerq::audio {
namespace {

namespace fs = std::filesystem;

// A new empty file "<folder>/.<name>.XXXXXX" beside `target`; empty when none can be made.
std::string makeSibling(const std::string& target) {
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return {};
    ::close(fd);
    return pattern;
}

mode_t modeFor(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool syncFile(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

WavBuilder::~WavBuilder() { discard(); }

bool WavBuilder::start(const std::string& target) {
    discard();
    std::error_code error;
    // Only a plain file is ever replaced.
    const fs::file_status status = fs::symlink_status(target, error);
    startError_ = fs::is_directory(status) ? EISDIR : EINVAL;
    if (fs::exists(status) && !fs::is_regular_file(status)) return false;
    work_ = makeSibling(target);
    startError_ = errno;
    if (work_.empty()) return false;
    startError_ = 0;
    target_ = target;
    size_ = 0;
    const char placeholder[kWavHeaderSize] = {};
    if (append(placeholder, sizeof placeholder)) return true;
    startError_ = ENOSPC;
    discard();
    return false;
}

bool WavBuilder::append(const char* data, std::size_t length) {
    if (!active() || !fits(length) || !appendToFile(work_, data, length)) return false;
    size_ += length;
    return true;
}

bool WavBuilder::appendSilence(std::uint64_t length, int bits) {
    if (!active() || !fits(length)) return false;
    const std::string chunk(std::size_t(std::min<std::uint64_t>(length, 65536)), bits == 8 ? char(0x80) : '\0');
    for (std::uint64_t left = length; left > 0;) {
        const auto part = std::size_t(std::min<std::uint64_t>(left, chunk.size()));
        if (!append(chunk.data(), part)) return false;
        left -= part;
    }
    return true;
}

bool WavBuilder::finish(int channels, std::uint32_t rate, int bits) {
    return active() && writeWavHeader(work_, channels, rate, bits) && publish();
}

bool WavBuilder::publish() const {
    const std::string copy = makeSibling(target_);
    if (copy.empty()) return false;
    std::error_code error;
    const bool done = fs::copy_file(work_, copy, fs::copy_options::overwrite_existing, error) &&
                      ::chmod(copy.c_str(), modeFor(target_)) == 0 && syncFile(copy) &&
                      ::rename(copy.c_str(), target_.c_str()) == 0;
    if (!done) ::unlink(copy.c_str());
    return done;
}

void WavBuilder::discard() {
    if (!work_.empty()) ::unlink(work_.c_str());
    work_.clear();
}

}  // namespace nerq::audio
