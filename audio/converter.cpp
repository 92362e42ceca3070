/*
 * Formats a packed driver version as text: 0x01200005 gives "1.32 build 5".
 */
#include "audio/converter.h"

namespace nerq::audio {

std::string DriverVersionText(const TConverter& converter) {
    const std::uint32_t v = converter.DriverVersion();
    return std::to_string(v >> 24) + "." + std::to_string(v >> 16 & 0xFF) + " build " + std::to_string(v & 0xFFFF);
}

}  // namespace nerq::audio
