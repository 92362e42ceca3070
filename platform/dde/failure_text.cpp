/*
 * Turns a call status into the German message shown to the user, naming the peer and, where given,
 * its own error text.
 */
#include "platform/dde/failure_text.h"

namespace nerq::dde {

std::string failureText(CallStatus status, std::string_view peer, const QString& peerText,
                        std::chrono::milliseconds timeout) {
    const std::string who(peer);
    const std::string detail = peerText.toStdString();
    switch (status) {
        case CallStatus::Ok:
            return {};
        case CallStatus::NoService:
            return "Der " + who + " ist nicht erreichbar: kein laufendes Programm bietet ihn an.";
        case CallStatus::Timeout:
            // E.g. peer "Empfänger der Fensterkennung 4711" and 1000 ms give "Der Empfänger der
            // Fensterkennung 4711 hat nicht innerhalb von 1000 ms geantwortet."
            return "Der " + who + " hat nicht innerhalb von " + std::to_string(timeout.count()) +
                   " ms geantwortet.";
        case CallStatus::Refused:
            return "Der " + who + " hat abgelehnt: " + detail;
        case CallStatus::Failed:
            break;
    }
    return "Keine Verbindung über den D-Bus-Sitzungsbus: " + detail;
}

}  // namespace nerq::dde
