#include "viewer/countdown.h"

#include <algorithm>

namespace nerq::viewer {

// The last tick has nothing in its high word and looks like a start: it is the tick when the
// low word is the running limit.
Countdown nextCountdown(std::int64_t lParam, const Countdown& current) {
    const int high = int((lParam >> 16) & 0xFFFF);
    const int low = int(lParam & 0xFFFF);
    if (high > 0 || (current.running() && low == current.totalTenths)) {
        if (low <= 0) return {};
        return {low, std::min(high, low)};
    }
    return {low * 10, low * 10};
}

}  // namespace nerq::viewer
