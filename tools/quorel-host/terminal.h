#pragma once
// Text between the terminal (UTF-8) and the programs (CP1251/CP1252 bytes), and printing one
// line at a time so that a script reading the output sees each line as it comes.
#include <string>

#include "tools/quorel-host/options.h"

namespace nerq::quorelhost {

std::string toPeer(const Options& options, const std::string& terminalText);
std::string toTerminal(const Options& options, const std::string& peerBytes);

void printLine(const std::string& line);
void printError(const std::string& utf8);
// A NerqError's CP1252 text, for printError.
std::string errorText(const std::exception& error);

// Standard input's lines joined with CR LF, as the viewer sends a batch.
std::string readBatchFromStdin();

}  // namespace nerq::quorelhost
