#pragma once
// The time limit of one problem: started when its page is written, ticking every 100 ms, and
// reported to the viewer by the countdown message.
#include <cstdint>

namespace nerq::player {

inline constexpr int kTickMs = 100;

// Seconds a problem may take: its time percentage of the book's scaled limit, scaled once more
// by the program's time factor (percent), in whole numbers as the pages always counted.
int problemLimitSeconds(int timePercent, int scaledFileLimit, int timeFactor);

// The countdown message's lParam while it runs: the tenths of a second still left after this
// tick in the high word, the limit in tenths in the low word.
std::int64_t countdownParam(int remainingMsBeforeTick, int limitSeconds);

class Countdown {
public:
    // Records the start; with a positive limit the countdown runs from limit × 1000 ms.
    void start(int limitSeconds, std::int64_t nowMs);
    // Ends the countdown and records the time taken since the start (only the first stop after
    // a start counts).
    void stop(std::int64_t nowMs);

    bool running() const { return running_; }
    int limitSeconds() const { return limit_; }
    int remainingMs() const { return remainingMs_; }
    std::int64_t takenMs() const { return takenMs_; }

    // One tick of 100 ms: Running with the lParam to post while time is left; Expired when it
    // ran out (the countdown has then stopped with the time taken recorded); Idle when stopped.
    struct Tick {
        enum Kind { Idle, Running, Expired } kind = Idle;
        std::int64_t param = 0;
    };
    Tick tick(std::int64_t nowMs);

private:
    bool running_ = false;
    bool started_ = false;
    int limit_ = 0;
    int remainingMs_ = 0;
    std::int64_t startMs_ = 0;
    std::int64_t takenMs_ = 0;
};

}  // namespace nerq::player
