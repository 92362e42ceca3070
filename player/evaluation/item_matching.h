#pragma once
// Matching the items of two lists where each item of the second list serves one item of the
// first at most ("every answer item equals some condition item", each condition item used once).
#include <cstddef>
#include <functional>

namespace nerq::player::evaluation {

inline constexpr std::size_t kAllAssigned = static_cast<std::size_t>(-1);

// Gives each of the `left` items its own right item j with fits(i, j), trying other choices for
// the earlier items where a later one would be left without (a maximum matching). Returns the
// index of the first left item that cannot be served, or kAllAssigned. Very large lists are
// matched greedily, first come first served.
std::size_t firstUnassigned(std::size_t left, std::size_t right,
                            const std::function<bool(std::size_t, std::size_t)>& fits);

}  // namespace nerq::player::evaluation
