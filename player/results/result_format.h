#pragma once
// The numbers of a hand-in as the results file and the result box write them.
#include <string>

namespace nerq::player {

// count × 100 / asked with one decimal and the German decimal comma ("66,7"); an empty test
// divides by one.
std::string percentText(int count, int asked);
// "hh:mm:ss", hours beyond a day counted on.
std::string elapsedText(long seconds);
// `format` with one int ("%4d", "%2d").
std::string countText(const char* format, int value);

}  // namespace nerq::player
