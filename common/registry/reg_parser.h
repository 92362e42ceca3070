#pragma once
// Reads .reg text: our own hive files as well as files that users, install scripts and other
// tools wrote. Nothing in the text can make it fail: comments (";" or "#"), blank lines and CRLF
// line ends are read over; a line it does not understand is listed as skipped and the rest is
// kept, so a caller can refuse to write back a file that would lose it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/registry/value.h"

namespace nerq::registry {

struct RegEntry {
    std::string name;            // empty: the default value ("@")
    std::optional<Value> value;  // nothing: delete the value ("name"=-)
};

struct RegSection {
    std::vector<std::string> path;  // the decoded elements of "[...]", the root name included
    bool remove = false;            // "[-...]": delete the key with its subkeys
    std::vector<RegEntry> entries;
};

struct SkippedLine {
    std::size_t number = 0;  // counted from 1
    std::string text;
};

struct RegDocument {
    bool hasHeader = false;  // first line "REGEDIT4" or "Windows Registry Editor Version 5.00"
    std::vector<RegSection> sections;
    std::vector<SkippedLine> skipped;
};

// "<file>, Zeile <n>: <the line as a quoted .reg string, shortened>" (UTF-8, ASCII only).
std::string describeSkippedLine(const std::string& file, const SkippedLine& line);

// UTF-16LE text (with its byte order mark) is read as UTF-8.
RegDocument parseRegText(std::string_view text);

}  // namespace nerq::registry
