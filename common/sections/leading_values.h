#pragma once
// A cheap stand-in for the first, and mostly deciding, part of the key comparison of names.
#include <cstdint>
#include <string_view>

namespace nerq::sections {

// The first eight first-level values of a name as the key comparison with these options reads
// it (Cyrillic character set), packed so that integer order is their order. Names whose packed
// values differ compare the same way as the packed values; only equal ones need the full
// comparison. So a sort or a search can leave most names to an integer comparison.
std::uint64_t leadingValues(std::string_view name, unsigned compareOptions);

}  // namespace nerq::sections
