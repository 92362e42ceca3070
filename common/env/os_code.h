#pragma once
// The operating-system code the programs branch on, and the service-pack text beside it.
#include <string>

namespace nerq::env {

// 20 is the newest 32-bit NT-family code the programs know, so every "NT or newer" branch
// applies on Linux and none of the old-platform workarounds does.
constexpr int kOperatingSystemCode = 20;

int operatingSystemCode();
// Always empty: there are no service packs.
const std::string& servicePackText();

}  // namespace nerq::env
