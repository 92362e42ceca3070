#pragma once
// Why the dictionary named at start cannot be used, in the words the learner sees.
#include <string>

#include "speech/pron_dict.h"

namespace nerq::speech::engine {

// For a dictionary that did not open as version 2: not found (no index file matches the name),
// not a dictionary's name, or of the old version. `given` is the name as the command line had it.
std::string startDictionaryProblem(const TPronDict& dictionary, const std::string& given);

}  // namespace nerq::speech::engine
