#pragma once
// Which modes a book offers, from its option bits and its file name, and the mode it starts in.
#include <cstdint>
#include <string_view>

namespace nerq::player {

struct ModeOffer {
    std::uint16_t modes = 0;   // bit n for mode n
    bool noTimeLimit = false;  // a test or a corrected test runs without the file's limit
    bool correctionDone = false;
    bool correctionReturned = false;
};

// `fileName` without directory and extension: with "KORREKTUR" its last character tells a
// handed-in or corrected test ("1", "3") from one returned for correction.
ModeOffer offeredModes(int optionBits, std::string_view fileName);

// The first offered mode at or after `presetMode`, else the first offered one; 0 when none.
int startingMode(std::uint16_t modes, int presetMode);

}  // namespace nerq::player
