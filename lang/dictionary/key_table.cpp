/*
 * Maps a key name to its request number by packing each name of up to three bytes into one
 * integer, with the length in the top byte. The packed names are sorted once at compile time and
 * then binary-searched. The static_assert checks at compile time that every name fits in three
 * bytes and that no two packed names are equal, so a search finds at most one match.
 */
#include "lang/dictionary/key_table.h"

#include <algorithm>
#include <cstdint>

namespace nerq::dictionary {
namespace {

// Every key has at most three bytes, so a key packs into one integer; the packed keys are
// kept sorted for a binary search that compares integers only.
constexpr std::size_t kMaxKeyLength = 3;

// Bytes fill the low 24 bits and the length sits above them, so "AB" packs to 0x4142 | 2<<24 =
// 0x02004142, and "A" and "\0A" stay distinct.
constexpr std::uint32_t pack(std::string_view name) {
    std::uint32_t packed = 0;
    for (const char c : name) packed = (packed << 8) | std::uint8_t(c);
    return packed | std::uint32_t(name.size()) << 24;
}

struct PackedKey {
    std::uint32_t packed;
    int number;
};

// Position 0, the empty name, is left out, so the array holds kKeyCount - 1 entries, each keeping
// its table position as its number.
consteval std::array<PackedKey, kKeyCount - 1> packedKeys() {
    std::array<PackedKey, kKeyCount - 1> keys{};
    for (std::size_t i = 1; i < kKeyCount; ++i) keys[i - 1] = {pack(kKeyNames[i]), int(i)};
    std::sort(keys.begin(), keys.end(), [](const PackedKey& a, const PackedKey& b) { return a.packed < b.packed; });
    return keys;
}

constexpr auto kPacked = packedKeys();

static_assert([] {
    for (const std::string_view name : kKeyNames)
        if (name.size() > kMaxKeyLength) return false;
    for (std::size_t i = 1; i < kPacked.size(); ++i)
        if (kPacked[i - 1].packed == kPacked[i].packed) return false;
    return true;
}(), "keys are unique and at most three bytes long");

}  // namespace

// Longer names would spill into the length byte, so they return 0 before packing, as does the
// empty name.
int requestNumber(std::string_view name) {
    if (name.empty() || name.size() > kMaxKeyLength) return 0;
    const std::uint32_t packed = pack(name);
    const auto found = std::lower_bound(kPacked.begin(), kPacked.end(), packed,
                                        [](const PackedKey& k, std::uint32_t p) { return k.packed < p; });
    // A name that is missing lands on its successor, so the match must be equal, not just found.
    return found != kPacked.end() && found->packed == packed ? found->number : 0;
}

}  // namespace nerq::dictionary
