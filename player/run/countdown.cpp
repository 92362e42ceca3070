/*
 * Derives a problem's limit in whole seconds and packs the countdown parameter for the viewer.
 * Countdown is a small state machine: start arms it, tick counts it down in 100 ms steps until it
 * expires, and stop records the time taken.
 */
#include "player/run/countdown.h"

namespace nerq::player {

int problemLimitSeconds(int timePercent, int scaledFileLimit, int timeFactor) {
    // Each division truncates: 50 % of 15 gives 750 / 100 = 7. A factor of 33 on 7 seconds gives 7
    // × 33 = 231, and 231 / 100 = 2.
    const std::int64_t limit = std::int64_t{timePercent} * scaledFileLimit / 100 * timeFactor / 100;
    // The limit is capped at 2147483 seconds, so `limit × 1000` in start still fits an int.
    return limit > 0x7FFFFFFF / 1000 ? 0x7FFFFFFF / 1000 : static_cast<int>(limit);
}

std::int64_t countdownParam(int remainingMsBeforeTick, int limitSeconds) {
    // For example, 10000 ms before the first tick of a 10 s limit gives (10000 − 100) / 100 = 99 =
    // 0x63 high and 100 = 0x64 low, so the parameter is 0x00630064.
    const auto high = static_cast<std::uint16_t>((remainingMsBeforeTick - kTickMs) / 100);
    const auto low = static_cast<std::uint16_t>(limitSeconds * 10);
    return std::int64_t{high} << 16 | low;
}

void Countdown::start(int limitSeconds, std::int64_t nowMs) {
    startMs_ = nowMs;
    started_ = true;
    takenMs_ = 0;
    limit_ = limitSeconds;
    // A limit of zero or below leaves the countdown idle but started, so stop can still measure
    // the time taken.
    running_ = limitSeconds > 0;
    remainingMs_ = running_ ? limitSeconds * 1000 : 0;
}

void Countdown::stop(std::int64_t nowMs) {
    running_ = false;
    if (!started_) return;
    started_ = false;
    takenMs_ = nowMs - startMs_;
}

Countdown::Tick Countdown::tick(std::int64_t nowMs) {
    if (!running_) return {};
    // The tick that finds nothing left expires. A 10 s limit therefore gives 100 Running ticks and
    // then Expired on the 101st.
    if (remainingMs_ > 0) {
        const std::int64_t param = countdownParam(remainingMs_, limit_);
        remainingMs_ -= kTickMs;
        return {Tick::Running, param};
    }
    stop(nowMs);
    return {Tick::Expired, 0};
}

}  // namespace nerq::player
