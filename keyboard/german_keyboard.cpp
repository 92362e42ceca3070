/*
 * Builds the 48-key German keyboard once, from four rows of UTF-8 text and a list of AltGr
 * characters, each converted through text::de into code-page bytes. Keys are numbered row by row
 * from 1, so rows begin at keys 1, 14, 26 and 38. germanKeys keeps the result in a function-local
 * static built on first use. germanKey, rowStartSixths and rowLength read that static or the row
 * list.
 */
#include "keyboard/german_keyboard.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::keyboard {
namespace {

struct RowText {
    // The row offsets 0, 9, 11 and 7 sixths put row 1 one and a half key widths in, row 2 11/6 and
    // row 3 7/6.
    int startSixths;
    std::string_view shifted;    // UTF-8, one character per key
    std::string_view unshifted;
};

constexpr std::array<RowText, kRowCount> kRows{{
    {0, "°!\"§$%&/()=?`", "^1234567890ß´"},
    {9, "QWERTZUIOPÜ*", "qwertzuiopü+"},
    {11, "ASDFGHJKLÖÄ'", "asdfghjklöä#"},
    {7, ">YXCVBNM;:_", "<yxcvbnm,.-"},
}};

struct AltGrText {
    int key;
    std::string_view character;
};

// Key numbers are 1-based, as in the GermanKey table: 14 is q, 16 is e, 38 is <.
constexpr std::array<AltGrText, 12> kAltGr{{{3, "²"}, {4, "³"}, {8, "{"}, {9, "["}, {10, "]"}, {11, "}"},
                                            {12, "\\"}, {14, "@"}, {16, "€"}, {25, "~"}, {38, "|"}, {45, "µ"}}};

std::array<GermanKey, kKeyCount> buildKeys() {
    std::array<GermanKey, kKeyCount> keys{};
    int number = 1;
    for (int row = 0; row < kRowCount; ++row) {
        const std::string shifted = text::de(kRows[row].shifted);
        const std::string unshifted = text::de(kRows[row].unshifted);
        // Columns are counted over the converted shifted row, and unshifted is indexed at the same
        // positions. Both rows must therefore convert to one byte per key and to equal lengths.
        for (std::size_t column = 0; column < shifted.size(); ++column, ++number)
            keys[number - 1] = {number, row, int(column), shifted[column], unshifted[column], 0};
    }
    // Keys not listed keep the 0 from value-initialisation, meaning no AltGr character.
    for (const AltGrText& altGr : kAltGr) keys[altGr.key - 1].altGr = text::de(altGr.character).at(0);
    return keys;
}

}  // namespace

const std::array<GermanKey, kKeyCount>& germanKeys() {
    static const std::array<GermanKey, kKeyCount> keys = buildKeys();
    return keys;
}

const GermanKey& germanKey(int number) {
    // Valid numbers run from 1 to kKeyCount. Anything else throws instead of indexing the array.
    if (number < 1 || number > kKeyCount) throw std::out_of_range("key number " + std::to_string(number));
    return germanKeys()[number - 1];
}

// at() throws for rows outside 0 to 3.
int rowStartSixths(int row) { return kRows.at(row).startSixths; }

// Counted by scanning all keys, which gives 13, 12, 12 and 11.
int rowLength(int row) {
    int length = 0;
    for (const GermanKey& key : germanKeys()) length += key.row == row;
    return length;
}

}  // namespace nerq::keyboard
