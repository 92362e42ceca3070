#pragma once
// Where the files of one dictionary lie: index files WBName + hex byte + ".AIX" and sound
// files WBName + two-character code + ".rso", all in one folder.
#include <optional>
#include <string>
#include <vector>

namespace nerq::speech {

struct IndexFileName {
    std::string dir;
    std::string wbName;
};

// Splits "DIR/WBNAME??.AIX" or the name of one index file ("DIR/WBNAME3F.AIX") into folder
// and dictionary name; nothing for other names.
std::optional<IndexFileName> splitIndexFileName(const std::string& path);

// The index byte an index file's name gives, -1 when it has no two hex digits before ".AIX".
int indexByteOf(const std::string& indexPath);

// The index files of the dictionary in the folder, ascending by index byte.
std::vector<std::string> findIndexFiles(const std::string& dir, const std::string& wbName);

std::string soundFilePath(const std::string& dir, const std::string& wbName, const char code[2]);

// The characters of dictionary names and sound-file codes: ASCII letters, digits, "_" and "-",
// so that no name read from a file leads out of the folder.
bool isDictionaryNameChar(char c);

}  // namespace nerq::speech
