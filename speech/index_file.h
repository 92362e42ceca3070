#pragma once
// Reading one index file of a talking dictionary whole, as a look-up does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_seg.h"

namespace nerq::speech {

// All entries of the data, in file order; the errors of decodeEntry.
std::vector<audio::TAudioSeg> readIndexEntries(std::string_view data);

// All entries of the file; raises NerqError when it cannot be read.
std::vector<audio::TAudioSeg> readIndexFile(const std::string& path);

// The whole file; raises "\"<path>\" kann nicht gelesen werden".
std::string readWholeFile(const std::string& path);

// The whole file, or nothing when it is no regular file or cannot be read, for look-ups that
// fail quietly.
std::optional<std::string> tryReadWholeFile(const std::string& path);

}  // namespace nerq::speech
