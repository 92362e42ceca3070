#pragma once
// Where the keys of the picture lie for a key size of u pixels, and which key a point hits.
#include <optional>

namespace nerq::keyboard {

// The key size for a picture of `clientHeight` pixels: four rows and a margin of 2 above and below.
int keySize(int clientHeight);
int rowTop(int row, int u);
int keyLeft(int key, int u);

struct KeyHit {
    int key;         // 1..48
    bool lowerHalf;  // the unshifted half
    bool operator==(const KeyHit&) const = default;
};

// The key under (x, y), or none. A point right of a row's last key but within one key width
// still belongs to it.
std::optional<KeyHit> hitKey(int x, int y, int u);

}  // namespace nerq::keyboard
