#pragma once
// Whether the entries of an index file address sound that is really there.
#include <string>
#include <vector>

namespace nerq::dict {

// One German line per entry whose range is reversed or reaches beyond its sound file, whose
// sound file is missing, or whose sound the engine cannot play as recorded (no sound, stereo
// or other-rate PCM, an MP3 the decoder is not set up for); empty when all is well. Sets `count` to the entries read.
std::vector<std::string> checkIndexFile(const std::string& indexPath, std::size_t& count);

}  // namespace nerq::dict
