#pragma once
// TIniList: a section file held in memory as whole lines. Section names and keys compare with
// letter case; a value is the rest of the first line of its section that begins with the key
// and "=". Lines before the first section are ignored; empty lines are dropped.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::animation {

class TIniList {
public:
    static constexpr std::size_t kMaxLineBytes = 32767;  // the rest of a longer line is dropped
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // Reads the file when it exists; a file too large to be a section file raises an error.
    explicit TIniList(std::string fileName);
    // A modified list writes its file back; a failure cannot be raised here and is dropped.
    ~TIniList();
    TIniList(const TIniList&) = delete;
    TIniList& operator=(const TIniList&) = delete;

    void parse(std::string_view text);
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    std::vector<std::string> sectionNames() const;
    // The lines of the section, whole; empty for a missing section.
    std::vector<std::string> sectionLines(std::string_view section) const;
    // Raises "[" name "] doesn't exist." for a missing section.
    void eraseSection(std::string_view section);
    // Each section as "[" name "]", its lines and an empty line, through a temporary file.
    void write() const;

    bool modified() const { return modified_; }
    const std::string& fileName() const { return fileName_; }

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };
    const Section* find(std::string_view name) const;

    std::string fileName_;
    std::vector<Section> sections_;
    bool modified_ = false;
};

}  // namespace nerq::animation
