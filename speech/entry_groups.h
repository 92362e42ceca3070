#pragma once
// Entry numbers of an index file grouped by a 64-bit hash of the base letters of their keys, in
// file order within a group, in one flat open-addressing table: a look-up touches a slot and
// its numbers instead of walking a node-based map. Keys with the same base letters share a
// group; two different base letters may share one as well (a hash collision), which only adds
// candidates that the full key comparison turns away.
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nerq::speech {

class EntryGroups {
public:
    // While the index is read: entries in file order.
    void add(std::string_view baseLetters, std::uint32_t number);
    // Builds the table; add() may not be called afterwards.
    void finish();

    // The entries whose keys may have these base letters, in file order.
    std::span<const std::uint32_t> find(std::string_view baseLetters) const;

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t start = 0;
        std::uint32_t count = 0;  // 0: an empty slot
    };

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> building_;
    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::vector<std::uint32_t> numbers_;
};

}  // namespace nerq::speech
