#pragma once
// Error names this layer replies with, and how a caller reads an error it got back.
#include <QDBusError>
#include <QString>

#include "platform/dde/call_result.h"

namespace nerq::dde {

inline const QString kErrorTooLarge = QStringLiteral("org.nerq.dde.Error.TooLarge");
inline const QString kErrorNotSupported = QStringLiteral("org.nerq.dde.Error.NotSupported");
inline const QString kErrorUnknownItem = QStringLiteral("org.nerq.dde.Error.UnknownItem");
inline const QString kErrorFailed = QStringLiteral("org.nerq.dde.Error.Failed");
inline const QString kErrorInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
inline const QString kErrorUnknownMethod =
    QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");

CallStatus statusOf(const QDBusError& error);

// An error a served call ends with; thrown inside a handler's run and turned into the reply.
struct CallError {
    QString name;
    QString message;
};

}  // namespace nerq::dde
