/*
 * Turns a layout table into the text of an XKB symbols file and names the keys of the German
 * keyboard in XKB terms. xkbSymbols takes both planes of the translated keyboard from
 * translatedPlanes. It writes a key line only for keys whose lower or upper character differs from
 * the German one, and it encodes each character as a Unicode keysym. xkbInstallHint builds the
 * German instructions for X11 and Wayland.
 */
#include "keyboard/xkb_symbols.h"

#include <cstdio>

#include "common/text/codepage.h"
#include "keyboard/german_keyboard.h"
#include "keyboard/key_planes.h"

namespace nerq::keyboard {
namespace {

std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The Unicode keysym of a plane character: Cyrillic code page where the table changed the key,
// the German one where it left it as typed.
std::string keysym(char byte, char german) {
    // A byte equal to the German key's own character is read as Western 1252, and any other byte
    // is read as Cyrillic 1251, so one byte value can become different code points.
    const auto page = byte == german ? text::CodePage::Western1252 : text::CodePage::Cyrillic1251;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U%04X", unsigned(text::toUnicode(static_cast<unsigned char>(byte), page)));
    return buffer;
}

}  // namespace

std::string xkbKeyName(int key) {
    const GermanKey& k = germanKey(key);
    switch (k.row) {
        // Row 0, column 0 is <TLDE>, and columns 1 to 12 give <AE01> to <AE12>; key 13 gives
        // <AE12>.
        case 0: return k.column == 0 ? "<TLDE>" : "<AE" + twoDigits(k.column) + ">";
        // The XKB names of the top letter row start at 01 for column 0, hence the +1; key 14 gives
        // <AD01>.
        case 1: return "<AD" + twoDigits(k.column + 1) + ">";
        // In the home row, column 11 is <BKSL> and the other columns give <ACnn>, counted from 01.
        case 2: return k.column == 11 ? "<BKSL>" : "<AC" + twoDigits(k.column + 1) + ">";
        default: return k.column == 0 ? "<LSGT>" : "<AB" + twoDigits(k.column) + ">";
    }
}

std::string xkbSymbols(const Table& table, std::string_view name, std::string_view description) {
    std::string out = "// Written by Klavimo: the German keyboard with the Cyrillic letters of a course layout.\n";
    out += "default partial alphanumeric_keys\nxkb_symbols \"" + std::string(name) + "\" {\n";
    out += "    include \"de(basic)\"\n";
    out += "    name[Group1] = \"" + std::string(description) + "\";\n";
    const KeyPlanes planes = translatedPlanes(table);
    for (const GermanKey& key : germanKeys()) {
        // Key numbers start at 1 while the plane arrays start at 0.
        const char upper = planes.upper[key.number - 1], lower = planes.lower[key.number - 1];
        // Keys the table leaves German are not written, so the included de(basic) keeps them as
        // they are.
        if (upper == key.shifted && lower == key.unshifted) continue;
        out += "    key " + xkbKeyName(key.number) + " { [ " + keysym(lower, key.unshifted) + ", " +
               keysym(upper, key.shifted) + " ] };\n";
    }
    return out + "};\n";
}

std::string xkbInstallHint(std::string_view folder, std::string_view name) {
    const std::string f(folder), n(name);
    return "X11: setxkbmap -I" + f + " -layout de," + n + " -option grp:alt_shift_toggle -print | xkbcomp -I" + f +
           " - $DISPLAY\n"
           "Wayland: die Datei liegt in $XDG_CONFIG_HOME/xkb/symbols/" + n + " (sonst ~/.config/xkb/symbols/" + n +
           "); als zweite Tastaturbelegung \"" + n + "\" in den Einstellungen des Desktops hinzufügen, z. B. "
           "gsettings set org.gnome.desktop.input-sources sources \"[('xkb', 'de'), ('xkb', '" + n + "')]\"\n";
}

}  // namespace nerq::keyboard
