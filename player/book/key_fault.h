#pragma once
// A fault found while reading an exercise file. The parts of the reader throw it with the error
// number; the loader adds the line it was reading.
#include "player/book/key_errors.h"

namespace nerq::player {

struct KeyFault {
    int number;
};

[[noreturn]] inline void fail(int number) { throw KeyFault{number}; }

}  // namespace nerq::player
