#pragma once
// The name information behind the library's name exports.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lang/engines/language_engines.h"
#include "lang/names/name_tables.h"

namespace nerq::names {

class NamesEngine : public api::NameEngine {
public:
    // Loads the names files from dataDir on the first call, later reloads those whose time
    // changed. Raises NerqError for a names or stems file that is missing or malformed.
    void refresh(const std::string& dataDir) override;
    // The near look-up in the names file, an exact entry first.
    std::int32_t lookup(std::string& name) override;
    // The splitting of a name into parts is not defined: always the empty list.
    std::vector<std::string> nameParts() override { return {}; }
    std::string nameText(std::string_view name, std::string_view options) override;

private:
    NameTables tables_;
};

}  // namespace nerq::names
