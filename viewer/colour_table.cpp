#include "viewer/colour_table.h"

#include <algorithm>
#include <array>

namespace nerq::viewer {
namespace {

// Automatic, then black, blue, cyan, green, magenta, red, yellow, white and their dark forms,
// the order the page writers count in. Red and blue are a little muted: full red on white is
// hard to read in small print.
constexpr std::array<Rgb, 16> kStandard = {{
    {0, 0, 0},
    {0, 0, 192},
    {0, 128, 160},
    {0, 140, 0},
    {160, 0, 160},
    {176, 24, 24},
    {176, 140, 0},
    {255, 255, 255},
    {0, 0, 110},
    {0, 100, 110},
    {0, 90, 0},
    {110, 0, 110},
    {120, 0, 0},
    {110, 100, 0},
    {96, 96, 96},
    {192, 192, 192},
}};

std::uint8_t channel(long long value) { return std::uint8_t(std::clamp<long long>(value, 0, 255)); }

}  // namespace

ColourTable::ColourTable() {
    entries_.push_back(std::nullopt);
    for (const Rgb& rgb : kStandard) entries_.push_back(rgb);
}

std::optional<Rgb> ColourTable::colour(long long n) const {
    if (n <= 0 || n >= static_cast<long long>(entries_.size())) return std::nullopt;
    return entries_[std::size_t(n)];
}

void ColourTable::beginTable() {
    entries_.clear();
    pending_ = {};
    pendingSet_ = false;
}

void ColourTable::component(std::string_view name, long long value) {
    if (name == "red") pending_.red = channel(value);
    else if (name == "green") pending_.green = channel(value);
    else if (name == "blue") pending_.blue = channel(value);
    else return;
    pendingSet_ = true;
}

void ColourTable::endEntry() {
    entries_.push_back(pendingSet_ ? std::optional<Rgb>(pending_) : std::nullopt);
    pending_ = {};
    pendingSet_ = false;
}

}  // namespace nerq::viewer
