/*
 * Builds the ServedObject for the window interface, where only Post is given a run. Post's three
 * arguments become a WindowMessage for the handler, and the handler's result is the reply.
 */
#include "platform/dde/window_object.h"

#include "platform/dde/bus_names.h"
#include "platform/dde/interface_methods.h"
#include "platform/dde/interface_xml.h"

namespace nerq::dde {

std::unique_ptr<ServedObject> makeWindowObject(const MessageHandler& handler) {
    // Only a pointer to the handler is kept, not a copy.
    const MessageHandler* h = &handler;
    // Names and argument types come from the interface's XML file.
    const QString xml = windowInterfaceXml();
    std::vector<ServedObject::Method> methods =
        methodsFromXml(xml, {{QStringLiteral("Post"), [h](const QDBusMessage& m) {
                                  // Argument 0 goes through nameArgument, so an empty name or one
                                  // over 255 characters becomes an InvalidArgs reply. Arguments 1
                                  // and 2 are read as 64-bit numbers.
                                  const WindowMessage message{nameArgument(m, 0).toStdString(),
                                                              m.arguments().at(1).toLongLong(),
                                                              m.arguments().at(2).toLongLong()};
                                  return QVariantList{qlonglong((*h)(message))};
                              }}});
    return std::make_unique<ServedObject>(QString::fromUtf8(kWindowInterface.data()), xml,
                                          std::move(methods));
}

}  // namespace nerq::dde
