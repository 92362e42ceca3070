#pragma once
// The two ways results reach the caller's buffer.
#include <cstdint>
#include <string_view>

namespace nerq::api {

// Writes at most n characters of `text` and a zero byte: the buffer must hold n + 1 bytes.
// A null buffer or a negative n writes nothing (the caller is told through the message sink).
void boundedCopy(char* dest, std::int32_t n, std::string_view text);

// Appends at a moving position with a remaining capacity that counts the terminator.
class AppendBuffer {
public:
    static constexpr std::size_t kMaxAppend = 65535;

    AppendBuffer(char* dest, std::int32_t capacity) : pos_(dest), capacity_(capacity) {}

    // Writes min(L, capacity - 1) characters and a zero byte; a non-empty text with capacity
    // of 1 or less writes nothing at all. Returns the number of characters written.
    std::int32_t append(std::string_view text);
    std::int32_t capacity() const { return capacity_; }

private:
    char* pos_;
    std::int32_t capacity_;
};

}  // namespace nerq::api
