#include "common/sections/leading_values.h"

#include "common/text/key_charset.h"
#include "common/text/key_compare.h"
#include "common/text/key_reader.h"
#include "common/text/key_reverse.h"

namespace nerq::sections {
namespace {

constexpr int kPackedValues = 8;

// First-level values lie in 1..255 and 0 ends a key, so a key that ends early packs lower.
std::uint64_t packLeadingValues(std::string_view key) {
    text::PrimaryReader reader(key, text::kCyrillicCharset);
    std::uint64_t packed = 0;
    bool ended = false;
    for (int i = 0; i < kPackedValues; ++i) {
        const int value = ended ? 0 : reader.next();
        ended = value == 0;
        packed = packed << 8 | std::uint64_t(value);
    }
    return packed;
}

}  // namespace

std::uint64_t leadingValues(std::string_view name, unsigned compareOptions) {
    // A reversed comparison compares the reversed keys from their first level on.
    if ((compareOptions & text::key_option::kReverse) != 0) return packLeadingValues(text::reverseKey(name));
    return packLeadingValues(name);
}

}  // namespace nerq::sections
