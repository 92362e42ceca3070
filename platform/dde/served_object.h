#pragma once
// A D-Bus object of one interface whose methods run on the thread that owns the object (the
// main thread of a program), in the order the calls arrive. Calls with the wrong arguments,
// a run that throws, and payloads above the limit all end in an error reply; the object and
// the program go on.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QVariantList>
#include <functional>
#include <vector>

namespace nerq::dde {

class ServedObject : public QDBusVirtualObject {
public:
    // A run gives the reply's arguments or throws CallError (or any exception: "Failed").
    using Run = std::function<QVariantList(const QDBusMessage&)>;
    struct Method {
        QString name;
        QString signature;
        Run run;
    };

    ServedObject(QString interfaceName, QString interfaceXml, std::vector<Method> methods);

    QString introspect(const QString& path) const override;
    // Called by QtDBus: checks the call and runs it, on the object's thread at once, from
    // another thread queued to the object's thread.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void run(const Method& method, const QDBusMessage& message, QDBusConnection connection) const;

    const QString interfaceName_;
    const QString interfaceXml_;
    const std::vector<Method> methods_;
};

// Argument `index` of a checked call: a byte payload (refused above kMaxPayload) or a name
// of 1 to 255 characters (refused otherwise).
QByteArray payloadArgument(const QDBusMessage& message, int index);
QString nameArgument(const QDBusMessage& message, int index);

}  // namespace nerq::dde
