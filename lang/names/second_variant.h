#pragma once
// The second variant of a suffix chain line: a velar that alternates before the ending "а".
// Either the stem's final velar alternates (Серёга beside Серёжа) or the velar of a chain that
// ends in a velar, "_" and "а" does (Ирка beside Ирча).
#include <optional>
#include <string>
#include <string_view>

namespace nerq::names {

struct StemAndChain {
    std::string stem;
    std::string chain;
};

// stem: the stem as read (expanded, not joined); chain: the line's value without its "%".
// std::nullopt when neither rule applies.
std::optional<StemAndChain> secondVariant(std::string_view stem, std::string_view chain);

}  // namespace nerq::names
