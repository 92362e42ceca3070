#include "common/text/key_reverse.h"

#include <vector>

#include "common/text/key_reader.h"
#include "common/text/rich_scanner.h"

namespace nerq::text {
namespace {

// Control words of a key as they move: "\\" and "\_" are escaped bytes, anything else after a
// backslash is a run of lower-case letters, digits and hyphens with its blank.
constexpr RichScanOptions kKeyPieces{
    .name = RichScanOptions::Name::WordBytes,
    .symbols = "\\_",
    .otherBytesAreSymbols = false,
    .hexBytes = false,
    .groups = false,
};

// Length of the piece that starts at `pos`: a control word with its blank, an escaped byte or a
// single byte.
std::size_t pieceLength(std::string_view text, std::size_t pos) {
    if (text[pos] != '\\') return 1;
    return readRichToken(text, pos, kKeyPieces).length;
}

void appendReversedPart(std::string& out, std::string_view part) {
    std::size_t headEnd = trailingGlossStart(part);
    if (headEnd == std::string_view::npos) headEnd = part.size();
    while (headEnd > 0 && part[headEnd - 1] == ' ') --headEnd;
    const std::string_view head = part.substr(0, headEnd);

    std::vector<std::string_view> pieces;
    for (std::size_t pos = 0; pos < head.size();) {
        const std::size_t length = pieceLength(head, pos);
        pieces.push_back(head.substr(pos, length));
        pos += length;
    }
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) out += *piece;
    out += part.substr(headEnd);
}

}  // namespace

std::string reverseKey(std::string_view key) {
    key = key.substr(0, key.find('\0'));
    std::string out;
    out.reserve(key.size());
    for (std::size_t partStart = 0;;) {
        const std::size_t stop = key.find_first_of("\x03\r", partStart);
        appendReversedPart(out, key.substr(partStart, stop - partStart));
        if (stop == std::string_view::npos) return out;
        out += key[stop];
        partStart = stop + 1;
    }
}

}  // namespace nerq::text
