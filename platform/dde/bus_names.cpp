/*
 * Spells the bus names and paths that every peer derives. Each free text passes through
 * busNamePart, so any bytes give a valid name element. Conversation and instance names are checked
 * against the bus's length limit, and host ids are turned into decimal and parsed back from it.
 */
#include "platform/dde/bus_names.h"

#include <charconv>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::dde {
namespace {

// This is the bus's limit on a whole name: conversationBusName("S", 240 T's) gives 13 + 1 + 1 +
// 240 = 255 characters and passes, while one more T throws.
constexpr size_t kMaxBusNameLength = 255;

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string checkedLength(std::string name) {
    if (name.size() > kMaxBusNameLength)
        throw NerqError(text::de("Der Busname ist länger als 255 Zeichen: ") + name.substr(0, 60) +
                        "...");
    return name;
}

}  // namespace

std::string busNamePart(std::string_view text) {
    std::string part;
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) part += '_';
    for (char c : text) part += isNameCharacter(c) ? c : '_';
    return part;
}

std::string conversationBusName(std::string_view service, std::string_view topic) {
    return checkedLength("org.nerq.dde." + busNamePart(service) + "." + busNamePart(topic));
}

std::string instanceBusName(std::string_view program) {
    return checkedLength("org.nerq.app." + busNamePart(program));
}

// The "H" keeps the last element from starting with a digit, which busNamePart avoids with a "_"
// elsewhere.
std::string windowBusName(HostId id) { return "org.nerq.window.H" + std::to_string(id.value); }

std::string windowObjectPath(HostId id) { return "/window/" + std::to_string(id.value); }

std::optional<HostId> parseHostId(std::string_view decimal) {
    std::int64_t value = 0;
    const char* end = decimal.data() + decimal.size();
    const auto [ptr, ec] = std::from_chars(decimal.data(), end, value);
    if (decimal.empty() || ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return HostId{value};
}

}  // namespace nerq::dde
