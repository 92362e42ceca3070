#include "speech/dictionary_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace nerq::speech {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kSuffixLength = 6;  // two index characters and ".AIX"

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The caller must leave two characters at `at`; both must be "?" or both hex, so "?3" is refused.
bool isIndexPart(const std::string& name, std::size_t at) {
    const bool wildcards = name[at] == '?' && name[at + 1] == '?';
    return wildcards || (isHex(name[at]) && isHex(name[at + 1]));
}

}  // namespace

int indexByteOf(const std::string& indexPath) {
    const std::string name = fs::path(indexPath).filename().string();
    // Only the two characters before the last four are checked, not the ".AIX" itself.
    if (name.size() < kSuffixLength || !isHex(name[name.size() - kSuffixLength]) ||
        !isHex(name[name.size() - kSuffixLength + 1]))
        return -1;
    // "TESTDE3F.AIX" gives "3F", which is 63.
    return std::stoi(name.substr(name.size() - kSuffixLength, 2), nullptr, 16);
}

std::optional<IndexFileName> splitIndexFileName(const std::string& path) {
    const fs::path p(path);
    const std::string name = p.filename().string();
    // The name part before the six suffix characters must not be empty, and ".AIX" must be upper
    // case.
    if (name.size() <= kSuffixLength || name.substr(name.size() - 4) != ".AIX") return std::nullopt;
    if (!isIndexPart(name, name.size() - kSuffixLength)) return std::nullopt;
    const std::string dir = p.parent_path().string();
    // A bare file name gets "." as its folder.
    return IndexFileName{dir.empty() ? "." : dir, name.substr(0, name.size() - kSuffixLength)};
}

std::vector<std::string> findIndexFiles(const std::string& dir, const std::string& wbName) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(dir, error)) {
        const std::string name = item.path().filename().string();
        if (name.size() != wbName.size() + kSuffixLength || name.compare(0, wbName.size(), wbName) != 0)
            continue;
        const auto split = splitIndexFileName(item.path().string());
        if (split && split->wbName == wbName && name[wbName.size()] != '?')
            found.push_back(item.path().string());
    }
    // By the byte the two hex digits stand for, whatever their letter case.
    std::sort(found.begin(), found.end(),
              [&](const std::string& a, const std::string& b) { return indexByteOf(a) < indexByteOf(b); });
    return found;
}

std::string soundFilePath(const std::string& dir, const std::string& wbName, const char code[2]) {
    // ("d", "TESTDE", "01") gives "d/TESTDE01.rso".
    return (fs::path(dir) / (wbName + code[0] + code[1] + ".rso")).string();
}

bool isDictionaryNameChar(char c) {
    // The cast keeps bytes above 127 valid for isalnum.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

}  // namespace nerq::speech
