#pragma once
// The defaults of a section file: the value lines of a first section named "_default_", up to
// a line whose key is "°". Every later section gets each default line whose key it lacks.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::sections {

class SectionDefaults {
public:
    static constexpr std::string_view kSectionName = "_default_";

    // Takes the value lines of the "_default_" section's body, keys lower-cased with the
    // Western rule.
    void collect(std::string_view body);
    // Appends to a section's body every default line whose key (compared case-insensitively) no
    // line of the body has. Raises the addDefaults overflow error when the section's text
    // (header, CR, body) would exceed kMaxSectionBytes.
    void addTo(std::string& body, std::size_t headerSize, const std::string& fileName) const;
    void clear() { lines_.clear(); }
    bool empty() const { return lines_.empty(); }

private:
    // The default lines whose keys the body lacks, each ended by CR.
    std::string missingFrom(std::string_view body) const;

    struct Line {
        std::string key;
        std::string text;  // key "=" value
    };
    std::vector<Line> lines_;
};

}  // namespace nerq::sections
