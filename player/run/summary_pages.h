#pragma once
// The pages between problems: the statistics of a run (with the ways to go on) and the
// overview of all problems of the single-problem mode.
#include <cstdint>
#include <string>

#include "player/run/page_names.h"

namespace nerq::player {

class TKeyBuch;

struct RunTotals {
    int right = 0;
    int wrong = 0;
    std::int64_t timeMs = 0;
};

// Sums of the right and wrong counts and the times taken over the problems first..last.
RunTotals runTotals(const TKeyBuch& book, int first, int last);

// "6 - right × 5 / n", 5 instead of 6; n = right + wrong, 1 when both are 0.
int runGrade(const RunTotals& totals);

struct StatisticsView {
    int mode = 0;
    bool runFinished = false;
    std::uint16_t offeredModes = 0;
    std::string userName;
    RunTotals totals;
};

std::string statisticsPage(const PageNames& names, const TKeyBuch& book, const StatisticsView& view);

// One line per problem first..last, each a button that jumps to it.
std::string overviewPage(const PageNames& names, const TKeyBuch& book, bool handleKnown, int first, int last);

}  // namespace nerq::player
