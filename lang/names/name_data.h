#pragma once
// What the name generator reads: the names file (one section per name, keys "A", "B", … with
// the base forms), the stems file (one section per base form, keys "V1", "V2", … with the stem
// values) and the three suffix lists.
#include <string>
#include <string_view>

#include "lang/names/suffix_lines.h"

namespace nerq::names {

class NameSections {
public:
    virtual ~NameSections() = default;
    // The value of `key` in the section named `section`; empty when either is missing.
    virtual std::string value(std::string_view section, std::string_view key) = 0;
};

struct NameData {
    NameSections& names;
    NameSections& stems;
    SuffixLines lists;
};

}  // namespace nerq::names
