#pragma once
// The five translation tables of the shared keyboard layout file, and the translation of one
// typed character through them. The file is reread whenever the layout tool saves it anew.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/env/keyboard_layout_file.h"

namespace nerq::env {

constexpr std::size_t kLayoutTableSize = 256;
constexpr std::size_t kLayoutCount = kLastLayout + 1;
constexpr std::size_t kLayoutFileSize = kLayoutCount * kLayoutTableSize;

// The accented vowels of the Western code page (À Á È É Ì Í Ò Ó Ù Ú Ý and their small forms)
// reduced to the plain vowel; every other byte unchanged.
char plainVowel(char typed);

class KeyboardLayout {
public:
    using Table = std::array<unsigned char, kLayoutTableSize>;
    using PathSource = std::function<std::string()>;

    // The file's path is asked for at every use, so a changed setting takes effect at once.
    explicit KeyboardLayout(PathSource path = keyboardLayoutFile);

    // Table `layout` (0..4) of the file as it is now. A file that is missing, unreadable or not
    // exactly 1280 bytes long gives tables of zeros: every character stays as typed.
    const Table& table(int layout);

    // The layout selected for typing: "E\_kyrKeySel" when it holds 0..4, else the one before.
    int selectedLayout();

    // The character typed (Western code page) as the layout turns it into Cyrillic (CP1251):
    // accented vowels are reduced first; a table entry 0 keeps the typed character.
    char translate(char typed, int layout);
    char translate(char typed) { return translate(typed, selectedLayout()); }

private:
    struct Stamp {
        std::string path;
        std::optional<std::filesystem::file_time_type> time;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(std::string path);
    void refresh();

    PathSource path_;
    std::optional<Stamp> loaded_;
    std::array<Table, kLayoutCount> tables_{};
    int selected_ = 0;
};

}  // namespace nerq::env
