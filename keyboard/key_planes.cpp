/*
 * Builds and edits the two characters shown on each key, and writes them back into a layout table.
 * Characters are single code-page bytes. A table entry of 0 leaves the typed character as it is.
 * translatedPlanes reads the table at each German key character, and tableFromPlanes writes the
 * planes back at those same indices over a copy of `base`. dropCharacter edits one key, treating
 * Cyrillic letters as a capital and small pair.
 */
#include "keyboard/key_planes.h"

#include "common/text/case_map.h"

namespace nerq::keyboard {
namespace {

bool isCyrillicLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The CP1251 bytes of А to я, plus those of Ё and ё.
    return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

char translated(const Table& table, char typed) {
    // The typed character first goes through env::plainVowel, so in the tests á ('\xE1')
    // translates as a would.
    const unsigned char result = table[static_cast<unsigned char>(env::plainVowel(typed))];
    return result != 0 ? static_cast<char>(result) : typed;
}

}  // namespace

KeyPlanes germanPlanes() {
    KeyPlanes planes;
    for (const GermanKey& key : germanKeys()) {
        planes.upper[key.number - 1] = key.shifted;
        planes.lower[key.number - 1] = key.unshifted;
    }
    return planes;
}

KeyPlanes translatedPlanes(const Table& table) {
    KeyPlanes planes;
    for (const GermanKey& key : germanKeys()) {
        planes.upper[key.number - 1] = translated(table, key.shifted);
        planes.lower[key.number - 1] = translated(table, key.unshifted);
    }
    return planes;
}

bool showsUpperOnly(char upper, char lower) {
    // Equal characters, such as digits that translate to themselves, show both halves.
    if (upper == lower) return false;
    const auto u = static_cast<unsigned char>(upper);
    const bool latin = u >= 'A' && u <= 'Z';
    // Only a Latin A to Z or a Cyrillic capital over its own small letter counts. '!' over '1'
    // does not.
    return (latin || isCyrillicLetter(upper)) && text::cyrUpper(lower) == upper;
}

DropResult dropCharacter(KeyPlanes& planes, int key, bool lowerHalf, char character) {
    // The accent key is refused before germanKey, so its planes stay untouched. germanKey throws
    // for numbers outside 1 to 48.
    if (key == kAccentKey) return DropResult::ReservedKey;
    const GermanKey& target = germanKey(key);
    // A Cyrillic letter ignores the half it fell on. Dropping ж or Ж on key 26 both give Ж above
    // and ж below.
    if (isCyrillicLetter(character)) {
        planes.lower[target.number - 1] = text::cyrLower(character);
        planes.upper[target.number - 1] = text::cyrUpper(character);
    } else {
        (lowerHalf ? planes.lower : planes.upper)[target.number - 1] = character;
    }
    return DropResult::Changed;
}

Table tableFromPlanes(const KeyPlanes& planes, const Table& base) {
    Table table = base;
    for (const GermanKey& key : germanKeys()) {
        // Both German characters of every key are rewritten. Entries of `base` for characters on
        // no key are kept.
        table[static_cast<unsigned char>(key.shifted)] = static_cast<unsigned char>(planes.upper[key.number - 1]);
        table[static_cast<unsigned char>(key.unshifted)] = static_cast<unsigned char>(planes.lower[key.number - 1]);
    }
    return table;
}

}  // namespace nerq::keyboard
