#pragma once
// The introspection XML files beside this code, built into the library: what a served object
// tells introspecting peers is the contract file itself.
#include <QString>

namespace nerq::dde {

QString conversationInterfaceXml();  // the <interface> element of org.nerq.dde.Conversation1
QString windowInterfaceXml();        // the <interface> element of org.nerq.Window1

}  // namespace nerq::dde
