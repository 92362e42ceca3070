#pragma once
// Where things live on the bus: the well-known names and object paths of conversations,
// windows and single-instance programs. Every peer (programs, quorel-host, scripts) derives
// them the same way, so this is the one place that spells them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::dde {

inline constexpr std::string_view kConversationInterface = "org.nerq.dde.Conversation1";
inline constexpr std::string_view kWindowInterface = "org.nerq.Window1";
inline constexpr std::string_view kConversationPath = "/";
inline constexpr std::string_view kInstancePath = "/instance";

// One element of a bus name: bytes outside [A-Za-z0-9_] become "_", a leading digit gets a
// "_" in front, an empty text gives "_".
std::string busNamePart(std::string_view text);

// "org.nerq.dde.S.T". Throws NerqError when the result exceeds the bus's 255 characters.
std::string conversationBusName(std::string_view service, std::string_view topic);

// "org.nerq.app.P" for the single instance of program P.
std::string instanceBusName(std::string_view program);

// A window handle: an opaque positive number whose owner announces it on the bus.
struct HostId {
    std::int64_t value = 0;
    friend bool operator==(HostId, HostId) = default;
};

std::string windowBusName(HostId id);     // "org.nerq.window.H<id>"
std::string windowObjectPath(HostId id);  // "/window/<id>"

// A host id written in decimal, as scripts and macros ("Hnd_1234") carry it; nullopt for
// anything else, zero and negatives included.
std::optional<HostId> parseHostId(std::string_view decimal);

}  // namespace nerq::dde
