#pragma once
// What the keyboard picture shows on each key: an upper and a lower character per key, taken
// from a layout table, from the German keyboard, or edited by dropping characters on keys.
#include <array>

#include "keyboard/german_keyboard.h"
#include "keyboard/layout_tables.h"

namespace nerq::keyboard {

struct KeyPlanes {
    std::array<char, kKeyCount> upper{};  // index = key number - 1
    std::array<char, kKeyCount> lower{};
    bool operator==(const KeyPlanes&) const = default;
};

// The German characters themselves (the German and the IPA view).
KeyPlanes germanPlanes();

// Each key's shifted and unshifted German character translated through `table`.
KeyPlanes translatedPlanes(const Table& table);

// A key shows only its upper character when that is the capital of the lower one.
bool showsUpperOnly(char upper, char lower);

enum class DropResult { Changed, ReservedKey };

// Dropping `character` (CP1251) on a key: a Cyrillic letter takes both planes (capital above,
// small below), anything else only the half it fell on. The accent key takes nothing.
DropResult dropCharacter(KeyPlanes& planes, int key, bool lowerHalf, char character);

// `base` with the entries of every key's German characters set from the planes, as the own
// layout is stored.
Table tableFromPlanes(const KeyPlanes& planes, const Table& base);

}  // namespace nerq::keyboard
