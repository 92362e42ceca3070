/*
 * Reduces a D-Bus error a call got back to one of the five CallStatus values a caller branches on:
 * success, no owner for the name, no answer in time, a bus failure, or a refusal by the peer.
 */
#include "platform/dde/dbus_errors.h"

namespace nerq::dde {

CallStatus statusOf(const QDBusError& error) {
    // Matched by name before the type switch, so this error reads as NoService whatever type Qt
    // gives it.
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return CallStatus::NoService;
    switch (error.type()) {
        case QDBusError::NoError:
            return CallStatus::Ok;
        case QDBusError::ServiceUnknown:
            return CallStatus::NoService;
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::TimedOut:
            return CallStatus::Timeout;
        case QDBusError::Disconnected:
        case QDBusError::NoServer:
        case QDBusError::NoNetwork:
        case QDBusError::AddressInUse:
        case QDBusError::Failed:
        case QDBusError::NoMemory:
        case QDBusError::AccessDenied:
        case QDBusError::LimitsExceeded:
            return CallStatus::Failed;
        // Every other type, including the one Qt gives custom names such as kErrorTooLarge, counts
        // as the peer refusing.
        default:
            return CallStatus::Refused;
    }
}

}  // namespace nerq::dde
