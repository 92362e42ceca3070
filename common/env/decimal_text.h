#pragma once
// Decimal numbers stored as text in the registry.
#include <cstdint>
#include <optional>
#include <string_view>

namespace nerq::env {

// An optional sign and decimal digits, blanks around them allowed; nothing for any other text
// or a number beyond 64 bits.
std::optional<std::int64_t> parseDecimal(std::string_view text);

}  // namespace nerq::env
