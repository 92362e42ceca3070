/*
 * Reads D-Bus introspection XML into a list of methods with their in-signatures, then pairs that
 * list with the code that runs each method. declaredMethods walks the XML as a stream of tokens;
 * methodsFromXml consumes its output in file order and matches every run to exactly one declared
 * method by exact name.
 */
#include "platform/dde/interface_methods.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <stdexcept>

namespace nerq::dde {
namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

// An argument of a method is an in-argument unless it says otherwise.
bool isInArgument(const QXmlStreamAttributes& attributes) {
    const auto direction = attributes.value(QStringLiteral("direction"));
    return direction.isEmpty() || direction == QStringLiteral("in");
}

}  // namespace

std::vector<DeclaredMethod> declaredMethods(const QString& xml) {
    std::vector<DeclaredMethod> methods;
    QXmlStreamReader reader(xml);
    int interfaces = 0;
    bool inMethod = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const auto name = reader.name();
        if (token == QXmlStreamReader::StartElement) {
            if (name == QStringLiteral("interface")) ++interfaces;
            // Elements count only while exactly one <interface> has begun: those before it, and
            // those from a second one on, are skipped.
            if (interfaces != 1) continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QStringLiteral("method")) {
                methods.push_back({attributes.value(QStringLiteral("name")).toString(), {}});
                inMethod = true;
            } else if (name == QStringLiteral("arg") && inMethod && isInArgument(attributes)) {
                methods.back().inSignature += attributes.value(QStringLiteral("type"));
            }
        } else if (token == QXmlStreamReader::EndElement && name == QStringLiteral("method")) {
            inMethod = false;
        }
    }
    // On a parse error atEnd() turns true, so the loop stops and the error is reported here.
    if (reader.hasError())
        throw std::invalid_argument("Die Schnittstellenbeschreibung ist fehlerhaft: " +
                                    utf8(reader.errorString()));
    return methods;
}

std::vector<ServedObject::Method> methodsFromXml(
    const QString& xml, std::vector<std::pair<QString, ServedObject::Run>> runs) {
    std::vector<ServedObject::Method> methods;
    for (const DeclaredMethod& declared : declaredMethods(xml)) {
        const auto run = std::find_if(runs.begin(), runs.end(),
                                      [&](const auto& r) { return r.first == declared.name; });
        if (run == runs.end())
            throw std::logic_error("Der Code der Methode fehlt: " + utf8(declared.name));
        methods.push_back({declared.name, declared.inSignature, std::move(run->second)});
        // Erased once used: a run name given twice leaves the second over and triggers the throw
        // below, and a method declared twice finds no run the second time.
        runs.erase(run);
    }
    if (!runs.empty())
        throw std::logic_error("Die Methode " + utf8(runs.front().first) +
                               " steht nicht in der Schnittstellenbeschreibung");
    return methods;
}

}  // namespace nerq::dde
