#include "player/book/offered_modes.h"

#include "player/book/key_buch.h"

namespace nerq::player {
namespace {

constexpr int kModeCount = 16;

std::uint16_t modeSet(std::initializer_list<int> modes) {
    std::uint16_t set = 0;
    for (const int mode : modes) set |= modeBit(mode);
    return set;
}

}  // namespace

ModeOffer offeredModes(int optionBits, std::string_view fileName) {
    ModeOffer offer;
    offer.modes = modeSet({0, 1, 2, 3, 4, 5, 9});
    // In the order of the keywords: a later one overrides an earlier one.
    if (optionBits & kOptionNoLearning) offer.modes = modeSet({3, 4, 5, 9});
    if (optionBits & kOptionCorrection) {
        const char last = fileName.empty() ? '\0' : fileName.back();
        if (last == '1' || last == '3') {
            offer.modes = modeSet({7, 9});
            offer.correctionDone = true;
            offer.noTimeLimit = true;
        } else {
            offer.modes = modeSet({8, 9});
            offer.correctionReturned = true;
        }
    }
    if (optionBits & kOptionExaminationOnly) offer.modes = modeSet({5});
    if (optionBits & kOptionTestat) {
        offer.modes = modeSet({6});
        offer.noTimeLimit = true;
    }
    return offer;
}

int startingMode(std::uint16_t modes, int presetMode) {
    for (int mode = presetMode < 0 ? 0 : presetMode; mode < kModeCount; ++mode)
        if (modes & modeBit(mode)) return mode;
    for (int mode = 0; mode < kModeCount; ++mode)
        if (modes & modeBit(mode)) return mode;
    return 0;
}

}  // namespace nerq::player
