/*
 * Collects entry numbers in a hash map while the index is read. finish() then packs them into a
 * linear-probing table of slots over one flat number array, and find() probes from the hash's low
 * bits until it meets the hash or an empty slot.
 */
#include "speech/entry_groups.h"

#include <bit>
#include <functional>

namespace nerq::speech {
namespace {

std::uint64_t hashOf(std::string_view baseLetters) { return std::hash<std::string_view>{}(baseLetters); }

}  // namespace

void EntryGroups::add(std::string_view baseLetters, std::uint32_t number) {
    building_[hashOf(baseLetters)].push_back(number);
}

void EntryGroups::finish() {
    // At least 2n+2 slots, rounded up to a power of two, keep the table under half full so every
    // probe loop ends. For example, 5 groups give bit_ceil(12) = 16 slots.
    slots_.assign(std::bit_ceil(2 * building_.size() + 2), Slot{});
    numbers_.clear();
    const std::size_t mask = slots_.size() - 1;
    for (const auto& [hash, numbers] : building_) {
        std::size_t at = hash & mask;
        while (slots_[at].count != 0) at = (at + 1) & mask;
        slots_[at] = {hash, std::uint32_t(numbers_.size()), std::uint32_t(numbers.size())};
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }
    building_ = {};
}

std::span<const std::uint32_t> EntryGroups::find(std::string_view baseLetters) const {
    if (slots_.empty()) return {};
    const std::uint64_t hash = hashOf(baseLetters);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].count != 0; at = (at + 1) & mask)
        if (slots_[at].hash == hash) return {numbers_.data() + slots_[at].start, slots_[at].count};
    return {};
}

}  // namespace nerq::speech
