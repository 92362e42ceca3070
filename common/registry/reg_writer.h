#pragma once
// Writes keys as .reg text that the parser reads back byte for byte.
#include <string>

#include "common/registry/hive.h"

namespace nerq::registry {

// @="...", "name"=dword:0000002a, "name"=hex:..  or  "name"=hex(N):..
std::string formatValueLine(const NamedValue& value);
// The part after "=".
std::string formatValueData(const Value& value);

// One "[path]" section per key of the tree below `key`, every key included so that empty keys
// survive. `key` gets its own section only when it has values: it stands for a root.
void appendKeyTree(std::string& out, const Key& key, const std::string& pathText);

}  // namespace nerq::registry
