#pragma once
// One speech engine per session: a second start hands over to the running engine, which comes
// to the front, and ends quietly.
#include "platform/dde/single_instance.h"

namespace nerq::vokara {

// Asks the running engine to show its window in front.
inline constexpr const char* kComeToFrontMessage = "VokaraPrevInst";

// For a start that did not get the program's name: asks the running engine to come to the front
// and says so on standard error. False when that engine has ended meanwhile and this start took
// its place (it then goes on as the engine).
bool handedToRunningEngine(dde::SingleInstance& instance);

}  // namespace nerq::vokara
