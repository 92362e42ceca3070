#pragma once
// The names data read from a section store.
#include <string>
#include <string_view>

#include "common/sections/ini_data.h"
#include "lang/names/name_data.h"

namespace nerq::names {

class StoreSections : public NameSections {
public:
    explicit StoreSections(sections::TIniData& store) : store_(store) {}
    std::string value(std::string_view section, std::string_view key) override { return store_.value(section, key); }

private:
    sections::TIniData& store_;
};

}  // namespace nerq::names
