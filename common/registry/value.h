#pragma once
// One registry value: its Windows type number and its bytes, kept exactly as written so that a
// value of a type this system never uses survives an import and an export untouched.
#include <cstdint>
#include <optional>
#include <string>

namespace nerq::registry {

// The type numbers the system writes itself; any other number is carried as is.
enum class Type : std::uint32_t { String = 1, Binary = 3, Dword = 4 };

struct Value {
    Type type = Type::String;
    std::string data;  // String: the text bytes, no terminator; Dword: 4 bytes, little-endian

    static Value string(std::string text);
    static Value dword(std::uint32_t number);

    // The number of a Dword value of 4 bytes; nothing for any other value.
    std::optional<std::uint32_t> dwordValue() const;

    bool operator==(const Value&) const = default;
};

}  // namespace nerq::registry
