#pragma once
// An input mask read for the page: literal text alternating with fields of a width, "_"
// between them; "__" before a width switches that field to the other character set.
#include <string>
#include <vector>

namespace nerq::player {

struct MaskPiece {
    bool field = false;
    std::string literal;        // for a literal
    int width = 0;              // for a field
    bool otherCharset = false;  // a field written with "__" in front
};

// Pieces in order; a width that is not a number counts as 0.
std::vector<MaskPiece> maskPieces(const std::string& mask);

}  // namespace nerq::player
