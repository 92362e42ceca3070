/*
 * Maps mode numbers to their shown names and back, using one table that is built on first use and
 * shared by both lookups.
 */
#include "player/settings/mode_names.h"

#include "common/sections/caseless.h"
#include "common/text/codepage.h"

namespace nerq::player {
namespace {

const std::array<std::string, kModeCount>& names() {
    static const std::array<std::string, kModeCount> table = {
        text::de(" unterstütztes Lernen "), text::de(" Lernen ohne Hilfe "),
        text::de(" Lernen mit Wiederholung "), text::de(" Üben ohne Wiederholung "),
        text::de(" trainierendes Üben "), text::de(" Selbstkontrolle "),
        text::de(" Testat ohne Pause "), text::de(" Testat mit Pause "),
        text::de(" Berichtigung "), text::de(" Einzelfragen "),
    };
    return table;
}

}  // namespace

const std::string& modeName(int mode) {
    static const std::string none;
    // A number out of range gets a reference to a static empty string, so the result stays valid
    // after the call.
    return mode >= 0 && mode < kModeCount ? names()[static_cast<size_t>(mode)] : none;
}

// "Selbstkontrolle" is padded to " Selbstkontrolle " and found as mode 5; an empty name becomes a
// single blank and matches none.
std::optional<int> modeByName(std::string_view name) {
    std::string padded(name);
    if (padded.empty() || padded.front() != ' ') padded.insert(padded.begin(), ' ');
    if (padded.back() != ' ') padded.push_back(' ');
    for (int mode = 0; mode < kModeCount; ++mode)
        if (sections::equalsCaseless(padded, names()[static_cast<size_t>(mode)])) return mode;
    return std::nullopt;
}

}  // namespace nerq::player
