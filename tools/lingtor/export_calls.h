#pragma once
// The library's exports as string functions, with buffers that grow until the answer fits.
#include <cstdint>
#include <string>

namespace nerq::lingtor {

std::string russIpa(const std::string& text, const std::string& options);
std::string russAvanesov(const std::string& text, const std::string& options);
std::string adaptIpa(const std::string& code, std::int32_t kind);
std::string russPtModify(const std::string& code, const std::string& options, std::int32_t flags);

struct SectionAnswer {
    std::int32_t result;
    std::string name;
};
SectionAnswer sectionNames(const std::string& name, bool noLookup);
std::string ruNameParts();
std::string ruNameText(const std::string& name, const std::string& options);

}  // namespace nerq::lingtor
