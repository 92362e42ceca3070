#pragma once
// The ten ways of working through an exercise book by number, and the mode the statistics page
// offers next.
#include <cstdint>

#include "player/settings/mode_names.h"

namespace nerq::player {

enum Mode : int {
    kSupportedLearning = 0,
    kLearningWithoutHelp = 1,
    kLearningWithRepetition = 2,
    kPracticeWithoutRepetition = 3,
    kTrainingPractice = 4,
    kSelfCheck = 5,
    kTestWithoutPause = 6,
    kTestWithPause = 7,
    kCorrection = 8,
    kSingleProblems = 9,
};

// Bit m of `offered` set: mode m is offered by the book.
inline bool isOffered(std::uint16_t offered, int mode) {
    return mode >= 0 && mode < kModeCount && (offered >> mode & 1u) != 0;
}

// From 0 or 1 to 4, from 2, 3 or 4 to 5, when the book offers that mode; otherwise the mode
// stays.
int nextMode(int mode, std::uint16_t offered);

// Modes whose wrong answers come back through the repetition queue.
inline bool repeatsWrongAnswers(int mode) {
    return mode == kLearningWithRepetition || mode == kTrainingPractice;
}

// Modes that draw their problems instead of going through them in order.
inline bool drawsProblems(int mode) { return mode >= kLearningWithRepetition && mode <= kSelfCheck; }

// Modes that ask each problem at most once.
inline bool asksOnce(int mode) {
    return mode == kSelfCheck || mode == kTestWithoutPause || mode == kCorrection;
}

}  // namespace nerq::player
