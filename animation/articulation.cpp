/*
 * Reads the articulation values of one position from a parameter section and computes the
 * positions between two of them. readArticulation parses the jaw angle with parseJawAngle and
 * every integer through readInt, so each bad or missing value becomes 0. Both readArticulation and
 * interpolate derive the lip opening from the jaw angle they end up with, and never read or blend
 * it on its own.
 */
#include "animation/articulation.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/env/decimal_text.h"

namespace nerq::animation {

int lipOpeningOf(double jawAngle) {
    // std::nearbyint rounds in the current rounding mode, by default halves to even: -0.002 gives
    // 2, and 2 × 5 ÷ 20 = 0.5 rounds to 0, while -0.006 gives 6 and 1.5 rounds to 2.
    const double milli = std::nearbyint(-jawAngle * 1000);
    return static_cast<int>(std::nearbyint(milli * 5 / 20));
}

double parseJawAngle(std::string_view text) {
    std::string s(text);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    for (char& c : s)
        if (c == ',') c = '.';
    double value = 0;
    // std::from_chars takes no leading '+', so it is skipped here; s is not empty, since trimming
    // only removed spaces around other characters.
    const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(begin, s.data() + s.size(), value, std::chars_format::fixed);
    // With chars_format::fixed no exponent is read, so "1e3" stops at "e" and fails the end check;
    // a second separator, as in "-0,1,2", fails it too.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || std::fabs(value) > 6.3) return 0;
    return value;
}

namespace {

int readInt(const TIniList& parameters, std::string_view section, const std::string& key) {
    const auto value = env::parseDecimal(parameters.readString(section, key, ""));
    return value && *value >= -100000 && *value <= 100000 ? static_cast<int>(*value) : 0;
}

int between(int start, int target, int d, int length) {
    // The products are taken in long long so that values up to ±100000 times a length stay in
    // range. The division truncates toward zero, so going from 0 to -7 at d = 1 of 3 gives -7 ÷ 3
    // = -2.
    return static_cast<int>((static_cast<long long>(start) * (length - d) + static_cast<long long>(target) * d) / length);
}

}  // namespace

ArticulationParams readArticulation(const TIniList& parameters, std::string_view section) {
    ArticulationParams p;
    p.jawAngle = parseJawAngle(parameters.readString(section, "a", ""));
    p.lipOpening = lipOpeningOf(p.jawAngle);
    p.Lx = readInt(parameters, section, "Lx");
    p.Ux = readInt(parameters, section, "Ux");
    p.Uy = readInt(parameters, section, "Uy");
    p.Gx = readInt(parameters, section, "Gx");
    for (int i = 0; i < 3; ++i) {
        const std::string z = "Z" + std::to_string(i + 1);
        p.tongue[static_cast<std::size_t>(i)] = {readInt(parameters, section, z + "x"), readInt(parameters, section, z + "y")};
    }
    p.ST = readInt(parameters, section, "ST");
    p.Br = readInt(parameters, section, "Br");
    return p;
}

ArticulationParams interpolate(const ArticulationParams& start, const ArticulationParams& target, int d, int length) {
    ArticulationParams p;
    // The jaw angle is blended in floating point, and the lip opening follows from it: from 0 to
    // -0.12, d = 1 of 3 gives an angle of -0.04 and L = 10.
    p.jawAngle = start.jawAngle * (length - d) / length + target.jawAngle * d / length;
    p.lipOpening = lipOpeningOf(p.jawAngle);
    p.Lx = between(start.Lx, target.Lx, d, length);
    p.Ux = between(start.Ux, target.Ux, d, length);
    p.Uy = between(start.Uy, target.Uy, d, length);
    p.Gx = between(start.Gx, target.Gx, d, length);
    for (std::size_t i = 0; i < 3; ++i)
        p.tongue[i] = {between(start.tongue[i].x, target.tongue[i].x, d, length),
                       between(start.tongue[i].y, target.tongue[i].y, d, length)};
    p.ST = between(start.ST, target.ST, d, length);
    p.Br = between(start.Br, target.Br, d, length);
    return p;
}

}  // namespace nerq::animation
