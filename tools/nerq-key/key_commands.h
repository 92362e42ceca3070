#pragma once
// The three commands of nerq-key. Each returns the exit code.
#include <string>
#include <vector>

namespace nerq::keytool {

enum ExitCode { kOk = 0, kFailed = 1, kUsage = 2 };

// Reads each file; a fault is printed as "FILE:LINE: Fehler N: <text>", a clean file as its
// number of problems per type. 1 when any file has a fault.
int checkCommand(const std::vector<std::string>& files);

// One line per problem: number, line, header (weight, type, options), the question's first
// paragraph as plain text, the mask.
int showCommand(const std::string& file);

// Evaluates `answerUtf8` against problem `number` as the player would and prints the result
// code, its meaning and the messages.
int answerCommand(const std::string& file, const std::string& number, const std::string& answerUtf8);

}  // namespace nerq::keytool
