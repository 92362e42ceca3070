#pragma once
// The IPA key list: which IPA signs a German key stands for in the IPA view. One line per key
// character, the German character first, then its IPA signs; UTF-8, empty lines dropped.
#include <optional>
#include <string>
#include <vector>

namespace nerq::keyboard {

class IpaKeyList {
public:
    // Nothing, or the German reason (CP1252) why the file cannot be read; the list is then empty.
    std::optional<std::string> load(const std::string& path);
    // Nothing, or the German reason (CP1252); written through a temporary file and a rename.
    std::optional<std::string> save(const std::string& path) const;

    // The IPA signs of the key character `german` (a Unicode character), or "".
    std::u32string ipaFor(char32_t german) const;
    // A sign dropped on a key: appended to the key's line, or replacing its signs; a key
    // without a line gets one.
    void drop(char32_t german, char32_t ipa, bool append);

    const std::vector<std::u32string>& lines() const { return lines_; }

private:
    std::vector<std::u32string> lines_;
};

// The list's file: "E\_IPAKlavimo", else "R\_IPAKlavimo", else "IPAkey.txt" in the program's folder.
std::string ipaKeyListFile();
// Remembers a saved list's file for the next start.
void rememberIpaKeyListFile(const std::string& path);

}  // namespace nerq::keyboard
