#pragma once
// The talking dictionary of the registered course: the index files "WBNAME??.AIX" in the
// course's folder "WB".
#include <string>

namespace nerq::say {

struct DictionaryChoice {
    std::string fileName;  // "FOLDER/WBNAME??.AIX"; empty when none can be chosen
    std::string problem;   // UTF-8: why, and how to mend it
};

// The one dictionary in the course's "WB" folder (found ignoring case); several or none are a
// problem that asks for --dict.
DictionaryChoice courseDictionary();

// What is wrong with a dictionary named "FOLDER/WBNAME??.AIX" before it is opened: a missing
// folder or no index file of that name in it. Empty when there is at least one index file.
std::string dictionaryFilesProblem(const std::string& fileName);

}  // namespace nerq::say
