#pragma once
// A hive file: "REGEDIT4", then one "[path]" section per key, paths relative to the hive's root.
#include <string>
#include <string_view>

#include "common/registry/hive.h"
#include "common/registry/reg_parser.h"

namespace nerq::registry {

// The keys of a hive file; `skipped` receives the lines that could not be read.
Hive hiveFromText(std::string_view text, std::vector<SkippedLine>* skipped = nullptr);
std::string hiveToText(const Hive& hive);

// Applies one parsed section at `path` of `hive`; a path beyond the limits is skipped.
void applySection(Hive& hive, const KeyPath& path, const RegSection& section);

}  // namespace nerq::registry
