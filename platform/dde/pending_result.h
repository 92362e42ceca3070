/*
 * Turns a finished QDBusPendingCall into a CallResult<T> for T of std::string, bool or
 * std::int64_t. resultOf does the conversion, waitForResult blocks first, and deliverResult defers
 * it to a callback when the call finishes. A failure takes its status from statusOf and its text
 * from the caller's describe function.
 */
#pragma once
// Turning a pending D-Bus call into a CallResult, waited for or delivered to a callback.
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/dde/call_result.h"
#include "platform/dde/dbus_errors.h"

namespace nerq::dde {

// `describe` words a failure for the user (UTF-8) from the status and the peer's text.
using DescribeFailure = std::function<std::string(CallStatus, const QString& peerText)>;

// Only the first reply argument is read and any further ones are ignored. On error the value keeps
// its default.
template <class T>
CallResult<T> resultOf(const QDBusPendingCall& call, const DescribeFailure& describe) {
    CallResult<T> result;
    if (call.isError()) {
        result.status = statusOf(call.error());
        result.error = describe(result.status, call.error().message());
        return result;
    }
    const QList<QVariant> arguments = call.reply().arguments();
    result.status = CallStatus::Ok;
    if constexpr (std::is_same_v<T, std::string>) {
        // With no reply argument the value keeps its default.
        if (!arguments.isEmpty()) result.value = arguments.first().toByteArray().toStdString();
    } else if constexpr (std::is_same_v<T, bool>) {
        // A reply with no arguments counts as true, so a method without out arguments reports
        // success as true.
        result.value = arguments.isEmpty() || arguments.first().toBool();
    } else {
        // Any other T fails to compile.
        static_assert(std::is_same_v<T, std::int64_t>);
        if (!arguments.isEmpty()) result.value = arguments.first().toLongLong();
    }
    return result;
}

template <class T>
CallResult<T> waitForResult(QDBusPendingCall call, const DescribeFailure& describe) {
    // Blocks the calling thread until the reply or the call's timeout.
    call.waitForFinished();
    return resultOf<T>(call, describe);
}

template <class T>
void deliverResult(const QDBusPendingCall& call, DescribeFailure describe,
                   std::function<void(CallResult<T>)> done) {
    // The watcher has no parent and deletes itself in its own slot. Because it is also the
    // connection's context, the lambda goes away with it.
    auto* watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, describe = std::move(describe), done = std::move(done)] {
                         // deleteLater waits for the event loop, so *watcher, itself a
                         // QDBusPendingCall, can still be read below. With an empty done the
                         // result is dropped.
                         watcher->deleteLater();
                         if (done) done(resultOf<T>(*watcher, describe));
                     });
}

}  // namespace nerq::dde
