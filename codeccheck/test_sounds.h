#pragma once
// The codec check's two test sounds, compiled into the program: raw MPEG-1 Layer III frames,
// 48 kbit/s, 44100 Hz, mono (made by make_test_sounds.sh).
#include <string_view>

namespace nerq::codeccheck {

std::string_view testSound1();  // a short chime, 30 frames
std::string_view testSound2();  // a longer one, 60 frames

}  // namespace nerq::codeccheck
