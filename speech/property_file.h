#pragma once
// The property file of a talking dictionary (WBName + ".ini"), a section file whose free texts
// are stored as UTF-8 while the rest of the speech engine works in CP1251. Every call opens the
// file anew, so a file changed by another program is always seen as it is now.
#include <string>
#include <string_view>

namespace nerq::speech {

// UTF-8 to CP1251; malformed sequences and characters CP1251 lacks become "?".
std::string ansiFromPropertyText(std::string_view utf8);
// CP1251 to UTF-8, so that ansiFromPropertyText gives the text back unchanged.
std::string propertyTextFromAnsi(std::string_view ansi);

class PropertyFile {
public:
    explicit PropertyFile(std::string path) : path_(std::move(path)) {}

    // The defaults when the file, the section or the key is missing or cannot be read.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // readString converted from UTF-8 to CP1251.
    std::string readText(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Write the value through a temporary file renamed over the file; raise NerqError.
    void writeInteger(std::string_view section, std::string_view key, int value) const;
    void writeString(std::string_view section, std::string_view key, std::string_view value) const;
    // A CP1251 text, stored as UTF-8.
    void writeText(std::string_view section, std::string_view key, std::string_view ansi) const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace nerq::speech
