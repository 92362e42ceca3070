/*
 * Computes the grade of a hand-in and builds the preliminary result text: each count with its
 * share of the asked problems, the elapsed time and the grade, in CRLF-ended lines with tabs
 * aligning the labels.
 */
#include <cstdio>

#include "common/text/codepage.h"
#include "player/results/result_format.h"
#include "player/results/save_results.h"

namespace nerq::player {
namespace {

// A zero or negative number of asked problems divides by one, so an empty test yields 0.
int divisor(int asked) { return asked > 0 ? asked : 1; }

std::string crlf() { return "\r\n"; }

}  // namespace

int ResultCounts::grade() const {
    // Integer scale from 0 to 5: with 10 asked, 7 right gives 35 / 10 = 3 and grade 3, 10 right
    // gives grade 1, and 0 or 1 points both give grade 5.
    const int points = right * 5 / divisor(asked);
    return points == 0 ? 5 : 6 - points;
}

// One decimal with the German decimal comma: "66,7".
std::string percentText(int count, int asked) {
    // Tenths rounded half up: 2 of 3 gives (2000 + 1) / 3 = 667, written "66,7".
    const long tenths = (static_cast<long>(count) * 1000 + divisor(asked) / 2) / divisor(asked);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string elapsedText(long seconds) {
    char buffer[32];
    // Hours do not wrap: 90061 seconds give "25:01:01".
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buffer;
}

std::string countText(const char* format, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string preliminaryResultText(const std::string& bookName, const HandIn& handIn, const ResultCounts& counts) {
    // Nothing at all is written when no problem was asked.
    if (counts.asked == 0) return {};
    const auto share = [&](int count) { return " = " + percentText(count, counts.asked) + "%"; };
    return text::de("vorläufiges Ergebnis zum Testat ") + bookName + " von " + handIn.userName + crlf() + crlf() +
           countText("   Insgesamt gestellte Aufgaben\t: %4d", counts.asked) + crlf() +
           countText("          davon richtig beantwortet\t: %4d", counts.right) + share(counts.right) + crlf() +
           countText("          davon falsch beantwortet\t: %4d", counts.wrong) + share(counts.wrong) + crlf() +
           countText("          davon gar nicht beantwortet\t: %4d", counts.unanswered()) +
           share(counts.unanswered()) + crlf() + crlf() + text::de("   Benötigte Zeit:   ") +
           elapsedText(handIn.elapsedSeconds) + crlf() + crlf() + countText("Dies entspricht der Note %2d !", counts.grade());
}

}  // namespace nerq::player
