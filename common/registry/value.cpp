/*
 * Builds string and dword values and reads a dword back. The number is kept little-endian:
 * 0x01020304 is stored as the bytes 04 03 02 01. dwordValue walks from byte 3 down to 0, shifting
 * left by 8 each step, to rebuild it.
 */
#include "common/registry/value.h"

namespace nerq::registry {

Value Value::string(std::string text) { return Value{Type::String, std::move(text)}; }

Value Value::dword(std::uint32_t number) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((number >> (8 * i)) & 0xFF);
    return Value{Type::Dword, std::move(bytes)};
}

std::optional<std::uint32_t> Value::dwordValue() const {
    if (type != Type::Dword || data.size() != 4) return std::nullopt;
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(data[i]);
    return number;
}

}  // namespace nerq::registry
