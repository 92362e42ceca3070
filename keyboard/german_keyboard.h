#pragma once
// The German keyboard as the layout tool draws it: 48 keys in four rows, each with its shifted,
// unshifted and AltGr character (Western code page bytes; AltGr 0 where the key has none).
#include <array>
#include <cstddef>

namespace nerq::keyboard {

inline constexpr int kKeyCount = 48;
inline constexpr int kRowCount = 4;
// The accent key (´ and `) stays free for the stress marks: no own layout may take it.
inline constexpr int kAccentKey = 13;

struct GermanKey {
    int number;  // 1..48
    int row;     // 0..3
    int column;  // 0-based within the row
    char shifted;
    char unshifted;
    char altGr;
};

const std::array<GermanKey, kKeyCount>& germanKeys();
const GermanKey& germanKey(int number);

// Where a row's first key begins, in sixths of a key width from the left edge.
int rowStartSixths(int row);
// Number of keys in the row.
int rowLength(int row);

}  // namespace nerq::keyboard
