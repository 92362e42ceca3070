#include "player/book/mask.h"

#include <algorithm>

#include "common/env/decimal_text.h"
#include "player/book/key_fault.h"

namespace nerq::player {
namespace {

constexpr int kWidestField = 9999;
constexpr std::size_t kWidestDefaultField = 50;

std::vector<std::string_view> piecesAt(std::string_view mask, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = mask.find(separator, start);
        pieces.push_back(mask.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

int fieldWidth(std::string_view piece) {
    const bool digitsOnly =
        !piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto width = digitsOnly ? env::parseDecimal(piece) : std::nullopt;
    if (!width || *width < 1 || *width > kWidestField) fail(kKeyBadMask);
    return static_cast<int>(*width);
}

MaskPart literalPart(std::string_view text) {
    MaskPart part;
    part.literal = text;
    return part;
}

}  // namespace

std::string_view unquoteLine(std::string_view line, int fault) {
    std::string_view inner = line.substr(1);  // the opening quote
    if (inner.ends_with('\\')) inner.remove_suffix(1);
    if (inner.find('\'') != std::string_view::npos) fail(fault);
    return inner;
}

std::vector<MaskPart> parseMask(std::string_view mask) {
    const std::vector<std::string_view> pieces = piecesAt(mask, '_');
    std::vector<MaskPart> parts;
    if (!pieces[0].empty()) parts.push_back(literalPart(pieces[0]));
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        MaskPart field;
        field.isField = true;
        // An empty piece where a width belongs is the "__" that switches the character set.
        if (pieces[i].empty() && i + 1 < pieces.size()) {
            field.otherCharset = true;
            ++i;
        }
        field.width = fieldWidth(pieces[i]);
        parts.push_back(field);
        if (i + 1 < pieces.size() && !pieces[i + 1].empty()) parts.push_back(literalPart(pieces[i + 1]));
    }
    return parts;
}

bool hasField(const std::vector<MaskPart>& parts) {
    return std::any_of(parts.begin(), parts.end(), [](const MaskPart& part) { return part.isField; });
}

std::string defaultMask(std::size_t longestSolution) {
    return "_" + std::to_string(std::min(longestSolution, kWidestDefaultField)) + "_";
}

}  // namespace nerq::player
