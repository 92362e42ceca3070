#pragma once
// The three commands of nerq-dict. Each returns the exit code: 0 done, 1 failed.
#include <string>
#include <vector>

namespace nerq::dict {

enum ExitCode { kOk = 0, kFailed = 1, kUsage = 2 };

// `source` is the list, or with `fromFolder` the folder of recordings.
int buildCommand(const std::string& wbName, const std::string& outDir, const std::string& source, bool fromFolder);
int listCommand(const std::vector<std::string>& indexNames);
int checkCommand(const std::vector<std::string>& indexNames);

// The index files an argument names: a "??" name stands for all of them.
std::vector<std::string> expandIndexNames(const std::vector<std::string>& names);

}  // namespace nerq::dict
