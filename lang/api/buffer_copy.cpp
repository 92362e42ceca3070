/*
 * Copies strings into caller buffers with a zero terminator: boundedCopy in one call limited to n
 * characters, and AppendBuffer over several calls, moving its position and shrinking its capacity
 * after each one.
 */
#include "lang/api/buffer_copy.h"

#include <algorithm>

namespace nerq::api {

void boundedCopy(char* dest, std::int32_t n, std::string_view text) {
    if (dest == nullptr || n < 0) return;
    const std::size_t count = std::min(text.size(), std::size_t(n));
    text.copy(dest, count);  // unlike memcpy, fine for an empty view without data
    dest[count] = '\0';
}

std::int32_t AppendBuffer::append(std::string_view text) {
    text = text.substr(0, kMaxAppend);
    // A capacity of 1 has room only for the zero, so only an empty text writes it.
    if (pos_ == nullptr || capacity_ <= 0 || (capacity_ == 1 && !text.empty())) return 0;
    const auto count = std::int32_t(std::min(text.size(), std::size_t(capacity_ - 1)));
    text.copy(pos_, std::size_t(count));
    pos_ += count;
    *pos_ = '\0';
    capacity_ -= count;
    return count;
}

}  // namespace nerq::api
