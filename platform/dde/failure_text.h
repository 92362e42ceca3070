#pragma once
// The German texts a caller shows when a peer cannot be reached or refuses (UTF-8).
#include <QString>
#include <chrono>
#include <string>
#include <string_view>

#include "platform/dde/call_result.h"

namespace nerq::dde {

// `peer` names the peer in German, e.g. `DDE-Dienst "Vokara" mit dem Thema "CONVSPEAK"`.
std::string failureText(CallStatus status, std::string_view peer, const QString& peerText,
                        std::chrono::milliseconds timeout);

}  // namespace nerq::dde
