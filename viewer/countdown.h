#pragma once
// The countdown of a problem as the player reports it with QuorelCmd 6: first the limit in
// seconds, then every 100 ms the remaining tenths of a second in the high word and the limit in
// tenths in the low word.
#include <cstdint>

namespace nerq::viewer {

struct Countdown {
    int totalTenths = 0;
    int remainingTenths = 0;
    bool running() const { return totalTenths > 0; }
    bool operator==(const Countdown&) const = default;
};

Countdown nextCountdown(std::int64_t lParam, const Countdown& current);

}  // namespace nerq::viewer
