#pragma once
// The method table of a served object taken from its introspection XML: names and argument
// signatures are written once, in the contract file, and the code gives only what each method does.
#include <QString>
#include <utility>
#include <vector>

#include "platform/dde/served_object.h"

namespace nerq::dde {

// A method of an <interface> element and the signature of its in-arguments, in file order.
struct DeclaredMethod {
    QString name;
    QString inSignature;

    bool operator==(const DeclaredMethod&) const = default;
};

// The methods of the first <interface> element of `xml` (a whole <node> or the element itself).
// Throws std::invalid_argument on XML that does not parse.
std::vector<DeclaredMethod> declaredMethods(const QString& xml);

// The runs joined to the methods the XML declares, each with its in-signature. Throws
// std::logic_error when a run has no method in the XML or a method has no run: the file and
// the code must tell the same interface.
std::vector<ServedObject::Method> methodsFromXml(
    const QString& xml, std::vector<std::pair<QString, ServedObject::Run>> runs);

}  // namespace nerq::dde
