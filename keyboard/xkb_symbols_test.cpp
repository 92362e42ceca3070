// The exported symbols file, compiled by the X server's own keymap compiler: each key of the
// layout gives the Cyrillic keysyms the layout types, and the keys it leaves stay German.
#include "keyboard/xkb_symbols.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "common/stream/test_folder.h"

namespace nerq::keyboard {
namespace {

TEST(XkbKeyNames, RowsOfTheGermanKeyboard) {
    const std::pair<int, const char*> names[] = {{1, "<TLDE>"}, {2, "<AE01>"}, {13, "<AE12>"}, {14, "<AD01>"},
                                                 {25, "<AD12>"}, {26, "<AC01>"}, {36, "<AC11>"}, {37, "<BKSL>"},
                                                 {38, "<LSGT>"}, {39, "<AB01>"}, {48, "<AB10>"}};
    for (const auto& [key, name] : names) EXPECT_EQ(xkbKeyName(key), name) << key;
}

// Runs xkbcomp on a keymap with the exported layout as its only group and gives its keymap text.
std::string compiledKeymap(const stream::TestFolder& folder, const std::string& symbols) {
    std::filesystem::create_directories(folder.path("xkb/symbols"));
    folder.write("xkb/symbols/nerq", symbols);
    folder.write("keymap.xkb",
                 "xkb_keymap {\n"
                 "  xkb_keycodes { include \"evdev+aliases(qwertz)\" };\n"
                 "  xkb_types { include \"complete\" };\n"
                 "  xkb_compat { include \"complete\" };\n"
                 "  xkb_symbols { include \"pc+nerq\" };\n"
                 "};\n");
    const std::string command = "xkbcomp -w 0 -I" + folder.path("xkb") + " -I/usr/share/X11/xkb -xkb " +
                                folder.path("keymap.xkb") + " " + folder.path("out.xkb") + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    char buffer[512];
    std::string messages;
    while (fgets(buffer, sizeof buffer, pipe)) messages += buffer;
    EXPECT_EQ(pclose(pipe), 0) << messages;
    return stream::TestFolder::read(folder.path("out.xkb"));
}

std::string symbolsOf(const std::string& keymap, const std::string& key) {
    const std::regex line("key " + std::regex_replace(key, std::regex("[<>]"), "\\$&") +
                          R"( \{[^}]*symbols\[Group1\]= \[([^\]]*)\])");
    std::smatch match;
    if (!std::regex_search(keymap, match, line)) return "(kein Eintrag)";
    return std::regex_replace(match[1].str(), std::regex(R"(\s+)"), " ");
}

TEST(XkbExport, CompilesAndGivesTheLayoutsKeysyms) {
    stream::TestFolder folder;
    const std::string keymap =
        compiledKeymap(folder, xkbSymbols(bundledLayouts()[2], "nerq", "Russisch (Original, Nerq)"));
    ASSERT_FALSE(keymap.empty());
    const std::pair<const char*, const char*> expected[] = {
        {"<AD01>", " U0439, U0419, at"},  // й Й, and the German AltGr level stays
        {"<AD06>", " U043D, U041D"},      // н on the German z
        {"<AB01>", " U044F, U042F"},      // я on the German y
        {"<TLDE>", " U0451, U0401"},      // ё
        {"<AB09>", " U044E, U042E"},      // ю on the full stop
        {"<AB10>", " period, comma"},     // the Russian full stop and comma key
        {"<AE01>", " 1, exclam, onesuperior"},  // a key the layout leaves stays German
        {"<AE01>", " 1, exclam, onesuperior, exclamdown"},  // German, with its AltGr level
    };
    for (const auto& [key, symbols] : expected) EXPECT_EQ(symbolsOf(keymap, key).rfind(symbols, 0), 0u) << key << symbolsOf(keymap, key);
}

}  // namespace
}  // namespace nerq::keyboard
