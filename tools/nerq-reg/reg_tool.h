#pragma once
// nerq-reg: reads, writes, imports and exports registry places from the shell. Values are
// stored and printed as the exact bytes given; only messages are converted for the terminal.
#include <ostream>
#include <string>
#include <vector>

namespace nerq::regtool {

// Exit codes: 0 done, 1 value missing or registry/file failure, 2 wrong call.
int runRegTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nerq::regtool
