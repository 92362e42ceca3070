#pragma once
// Reads .reg text: our own hive files as well as files that users, install scripts and other
// tools wrote. Nothing in the text can make it fail: comments, blank lines, CRLF line ends and
// lines it does not understand are skipped, a damaged line is dropped and the rest is kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/value.h"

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

struct RegDocument {
    bool hasHeader = false;  // first line "REGEDIT4" or "Windows Registry Editor Version 5.00"
    std::vector<RegSection> sections;
};

// UTF-16LE text (with its byte order mark) is read as UTF-8.
RegDocument parseRegText(std::string_view text);

}  // namespace nerq::registry
