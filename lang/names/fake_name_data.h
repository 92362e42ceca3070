#pragma once
// Test support: names data held in memory, written in UTF-8 and kept in CP1251.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_test_util.h"
#include "lang/names/name_data.h"

namespace nerq::names::testing {

class FakeSections : public NameSections {
public:
    void set(const std::string& utf8Section, const std::string& key, const std::string& utf8Value) {
        sections_[text::testing::cp(utf8Section)][key] = text::testing::cp(utf8Value);
    }

    std::string value(std::string_view section, std::string_view key) override {
        const auto found = sections_.find(std::string(section));
        if (found == sections_.end()) return {};
        const auto value = found->second.find(std::string(key));
        return value == found->second.end() ? std::string() : value->second;
    }

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

// Sections and lists in one place, so a test can hand out NameData.
struct FakeNameData {
    FakeSections names;
    FakeSections stems;
    std::vector<std::string> descriptions;
    std::vector<std::string> chains;  // in the order the sorted list would hold them
    std::vector<std::string> notes;

    NameData data() { return {names, stems, {descriptions, chains, notes}}; }
};

}  // namespace nerq::names::testing
