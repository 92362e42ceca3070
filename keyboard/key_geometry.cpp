/*
 * Maps key numbers to pixel positions for a key size u, and points back to keys. Rows are u pixels
 * high and start 2 pixels down. A key's left edge is its row's offset in sixths of u, plus a
 * 2-pixel margin, plus its column times u. hitKey finds the row from y and then walks left from
 * that row's last key.
 */
#include "keyboard/key_geometry.h"

#include "keyboard/german_keyboard.h"

namespace nerq::keyboard {
namespace {

int firstKeyOfRow(int row) {
    int first = 1;
    for (int r = 0; r < row; ++r) first += rowLength(r);
    return first;
}

}  // namespace

// A 244-pixel picture gives (244 - 4) / 4 = 60.
int keySize(int clientHeight) { return (clientHeight - 4) / 4; }

int rowTop(int row, int u) { return u * row + 2; }

int keyLeft(int key, int u) {
    const GermanKey& k = germanKey(key);
    // Key 14 (row 1, column 0) at u = 60 lies at 60 * 9 / 6 + 2 = 92.
    return u * rowStartSixths(k.row) / 6 + 2 + k.column * u;
}

std::optional<KeyHit> hitKey(int x, int y, int u) {
    // Only y from 2 up to 4u + 2 (242 for u = 60) lies on a row. A zero u would divide by zero
    // below.
    if (u <= 0 || y < rowTop(0, u) || y >= rowTop(kRowCount, u)) return std::nullopt;
    const int row = (y - 2) / u;
    // At u = 60 a point 38 pixels into its row is past 30, so it hits the lower, unshifted half.
    const bool lowerHalf = y - rowTop(row, u) > u / 2;
    const int first = firstKeyOfRow(row);
    const int last = first + rowLength(row) - 1;
    // The last key's bound is two widths past its left edge. For row 0 at u = 60 that is 722 + 120
    // = 842, so x = 792 hits key 13 and x = 847 hits nothing.
    if (x < keyLeft(first, u) || x >= keyLeft(last, u) + 2 * u) return std::nullopt;
    int key = last;
    while (x < keyLeft(key, u)) --key;
    return KeyHit{key, lowerHalf};
}

}  // namespace nerq::keyboard
