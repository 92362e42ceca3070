#pragma once
// A layout as an XKB symbols file, so that the desktop itself types Cyrillic in every program:
// the German layout with the letters of the layout on the keys that type them here.
#include <string>
#include <string_view>

#include "keyboard/layout_tables.h"

namespace nerq::keyboard {

// The XKB name of a key of the German keyboard: key 1 is <TLDE>, key 14 <AD01>, key 37 <BKSL>.
std::string xkbKeyName(int key);

// The symbols file: one section `name`, based on "de(basic)", with the unshifted and shifted
// translation of every key the table changes, as Unicode keysyms. `description` (UTF-8) is
// the name the desktop shows.
std::string xkbSymbols(const Table& table, std::string_view name, std::string_view description);

// The German lines that tell how to install the file saved as "<folder>/symbols/<name>".
std::string xkbInstallHint(std::string_view folder, std::string_view name);

}  // namespace nerq::keyboard
