#pragma once
// The command line of quorel-host: a command word, options anywhere after it, positionals.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "platform/dde/bus_names.h"

namespace nerq::quorelhost {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string command;
    std::vector<std::string> positionals;
    bool raw = false;                 // texts are bytes, passed and printed unchanged
    bool keep = false;                // exec: leave the conversation open (no Disconnect)
    bool exitOnClose = false;         // serve: end on QuorelCmd 1
    bool printPages = false;          // serve: print the text of each page shown
    text::CodePage codePage = text::CodePage::Cyrillic1251;
    // Seconds on the command line. Calls default to 5 s; listen and serve run until ended.
    std::optional<std::chrono::milliseconds> timeout;
    std::optional<dde::HostId> window;
    std::optional<std::string> program;  // post, send: the running instance of this program
    std::optional<std::string> message;
    std::optional<std::int64_t> wParam;
    std::optional<std::int64_t> lParam;
    std::optional<long> count;         // listen: end after this many messages
    std::int64_t result = 0;           // listen: the answer to a send
    std::string idFile;                // listen, wait, serve: where to write the owned id
    std::string service = "Quorel_";  // serve
    std::string topic = "Quorel_";    // serve
};

// Throws UsageError. "--help" anywhere gives command "help".
Options parseOptions(const std::vector<std::string>& arguments);

// A whole decimal number given for `what`; throws UsageError.
std::int64_t parseInteger(const std::string& what, const std::string& text);

// The positionals a command takes, checked; throws UsageError.
void requirePositionals(const Options& options, size_t count);

extern const char* const kHelpText;

}  // namespace nerq::quorelhost
