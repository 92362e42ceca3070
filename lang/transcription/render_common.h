#pragma once
// Pieces that the renderers of the code string share.
#include <cstddef>
#include <string_view>

namespace nerq::transcription {

// Stands between the first and the second reading of a code string or a rendering.
inline constexpr std::string_view kReadingSeparator = " / ";

// End (exclusive) of the control word whose backslash stands at pos: the backslash, then
// lower-case letters, digits and hyphens, then one comma or one blank when it follows.
std::size_t controlWordEnd(std::string_view text, std::size_t pos);

// The byte at pos, 0 past the end, so that look-aheads never leave the string.
inline unsigned char byteAt(std::string_view text, std::size_t pos) {
    return pos < text.size() ? static_cast<unsigned char>(text[pos]) : 0;
}

}  // namespace nerq::transcription
