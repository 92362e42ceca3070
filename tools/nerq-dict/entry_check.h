#pragma once
// Whether the entries of an index file address sound that is really there.
#include <string>
#include <vector>

namespace nerq::dict {

// One German line per entry whose range is reversed or reaches beyond its sound file, or
// whose sound file is missing; empty when all is well. Sets `count` to the entries read.
std::vector<std::string> checkIndexFile(const std::string& indexPath, std::size_t& count);

}  // namespace nerq::dict
