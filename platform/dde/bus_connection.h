#pragma once
// The Qt side of Bus, for the implementation files of this folder only.
#include <QDBusConnection>

#include "platform/dde/bus.h"

namespace nerq::dde {

QDBusConnection connectionOf(const Bus& bus);

// Throws NerqError when the bus cannot be reached, so that a server never starts deaf.
QDBusConnection requireConnection(const Bus& bus);

// Takes the well-known name for this connection alone (no queueing, no replacement);
// false when any peer, this connection included, holds it already.
bool claimBusName(const QDBusConnection& connection, const std::string& name);
void releaseBusName(const QDBusConnection& connection, const std::string& name);

}  // namespace nerq::dde
