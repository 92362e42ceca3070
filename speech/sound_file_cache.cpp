#include "speech/sound_file_cache.h"

#include <sys/stat.h>

namespace nerq::speech {
namespace {

SoundFileCache::Found lookAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {path, false, -1};
    return {path, true, std::int64_t(info.st_size)};
}

}  // namespace

const SoundFileCache::Found& SoundFileCache::locate(const std::string& first, const std::string& second) {
    // Taken before anything is looked at: a change seen from now on makes the count differ.
    const std::uint64_t count = watch_.changeCount();
    if (const auto known = files_.find(first); known != files_.end()) {
        const Cached& cached = known->second;
        if (cached.followed && cached.changeCount == count && cached.second == second) return cached.found;
    }
    if (files_.size() >= kMaxFiles) clear();
    // Watched before they are looked at: a change made from now on is seen by the next call.
    watch_.watch(first);
    watch_.watch(second);
    Found found = lookAt(first);
    if (!found.exists) found = lookAt(second);
    Cached& cached = files_[first];
    cached = {second, std::move(found), count, watch_.follows(first) && watch_.follows(second)};
    return cached.found;
}

void SoundFileCache::clear() {
    files_.clear();
    watch_.clear();
}

}  // namespace nerq::speech
