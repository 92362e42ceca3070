/*
 * Splits an input mask into literal pieces and field pieces with a width, kept in mask order.
 */
#include "player/run/mask_fields.h"

namespace nerq::player {
namespace {

// Any non-digit makes the width 0; the cap at 10000 keeps the long from overflowing on long digit
// runs.
int widthOf(const std::string& digits) {
    long width = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        width = width * 10 + (c - '0');
        if (width > 10000) return 10000;  // far wider than any page
    }
    return static_cast<int>(width);
}

}  // namespace

// For "ab_3_cd" the pieces are "ab", a field of width 3 and "cd". "x__12_" gives "x" and a
// width-12 field in the other character set, and a mask ending in a single "_" adds a field of
// width 0.
std::vector<MaskPiece> maskPieces(const std::string& mask) {
    std::vector<MaskPiece> pieces;
    std::size_t at = 0;
    while (true) {
        const std::size_t bar = mask.find('_', at);
        const std::string literal = mask.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (!literal.empty()) pieces.push_back({false, literal, 0, false});
        if (bar == std::string::npos) break;
        at = bar + 1;
        MaskPiece field{true, {}, 0, false};
        if (at < mask.size() && mask[at] == '_') {
            field.otherCharset = true;
            ++at;
        }
        const std::size_t end = mask.find('_', at);
        field.width = widthOf(mask.substr(at, end == std::string::npos ? std::string::npos : end - at));
        pieces.push_back(field);
        if (end == std::string::npos) break;
        at = end + 1;
        if (at >= mask.size()) break;
    }
    return pieces;
}

}  // namespace nerq::player
