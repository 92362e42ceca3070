#include "tools/quorel-host/terminal.h"

#include <iostream>

#include "common/text/marked_utf8.h"

namespace nerq::quorelhost {

// Russian typed with stress marks (a combining acute after the vowel) reaches the peer in the
// programs' own notation, "\acu " before the vowel.
std::string toPeer(const Options& options, const std::string& terminalText) {
    if (options.raw) return terminalText;
    if (options.codePage == text::CodePage::Cyrillic1251) return text::markedFromUtf8(terminalText);
    return text::fromUtf8(terminalText, options.codePage);
}

std::string toTerminal(const Options& options, const std::string& peerBytes) {
    return options.raw ? peerBytes : text::toUtf8(peerBytes, options.codePage);
}

void printLine(const std::string& line) { std::cout << line << std::endl; }

void printError(const std::string& utf8) { std::cerr << "quorel-host: " << utf8 << std::endl; }

std::string errorText(const std::exception& error) {
    return text::toUtf8(error.what(), text::CodePage::Western1252);
}

std::string readBatchFromStdin() {
    std::string batch;
    std::string line;
    for (bool first = true; std::getline(std::cin, line); first = false) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        batch += (first ? "" : "\r\n") + line;
    }
    return batch;
}

}  // namespace nerq::quorelhost
