/*
 * Turns the reader's error numbers into German messages and builds the report shown after a failed
 * load. Messages are kept as UTF-8 literals and pass through text::de on the way out.
 * keyErrorReport unpacks the code into number and line with the key_errors.h helpers and puts the
 * message between them.
 */
#include "player/book/key_errors.h"

#include <string_view>

#include "common/text/codepage.h"

namespace nerq::player {
namespace {

// UTF-8 here; handed out in CP1252.
std::string_view messageUtf8(int number) {
    // Numbers without a case, such as 0, 17, 40 and 44, get an empty message.
    switch (number) {
    case 1: return "Fehler beim Versuch, die Datei zu öffnen !";
    case 2: return "Unerwartetes Dateiende !";
    case 3: return "Datei beginnt nicht mit \"§  \\s1\" (2 Leerzeichen) !";
    case 4: return "Kennwort KEYFILE in der Headerzeile (2. Zeile) fehlt !";
    case 5: return "Speicherplatzüberschreitung - verkleinern Sie die Key-Datei !";
    case 6: return "Identifikator für Lösungsblock \"{\\ks\" erwartet !";
    case 7: return "Blockanfangszeile, beginnend mit \"\\page\", erwartet !";
    case 8: return "Menuzeile oder Identifikator für Hinweisblock \"{\\kh\" erwartet !";
    case 9: return "Identifikator für Hinweisblock \"{\\kh\" erwartet !";
    case 10: return "Identifikator für Blockende \"}\\\" erwartet !";
    case 11: return "Es muss wenigstens eine Lösungsbedingung vorhanden sein !";
    case 12: return "Für den Typ KEY sind keine Optionen im Problemheader erlaubt !";
    case 13: return "Leere Lösungsbedingungen sind nicht erlaubt !";
    case 14: return "Fortsetzungszeile erwartet !";
    case 15: return "MemoFeldLänge (Ziffer zwischen 1 und 9) erwartet !";
    case 16: return "Typangabe leer!";
    case 18: return "Die Lösungszeile enthält eine leere Bedingung !";
    case 19: return "Es wurde eine für den Typ unzulässige Bedingung verwendet !";
    case 20: return "Eine Wortbedingung darf keine Wortbegrenzer enthalten !";
    case 21: return "Das Zeichen für die Negativität der Aussage ist falsch !";
    case 22: return "Die Zeichen für Positivität und Negativität müssen verschieden sein !";
    case 23: return "Falsche Seperatorangabe !";
    case 24: return "Leere Bedingung oder Zeile endet nicht mit \"\\\" !";
    case 25: return "Zeitangabe im Problem-Header muss positiv oder Null sein !";
    case 26: return "Falsche Zeitangabe im Problem-Header !";
    case 27: return "Der Problem-Header enthält eine falsche Typangabe !";
    case 28: return "Die Typangabe im Problem-Header enthält falsche Zusatzzeichen !";
    case 29: return "Falsche Typangabe im Problem-Header !";
    case 30: return "Falsche Option in der Headerzeile (Zeile 2) !";
    case 31: return "Problem-Header darf nicht leer sein !";
    case 32: return "Der Problem-Header muss mit einem Gewicht (0,1,2) beginnen !";
    // Same text as 23 under a separate number: kKeyBadSeparator against kKeySeparatorNotForType.
    case 33: return "Falsche Seperatorangabe !";
    case 34: return "Für den Typ KEY sind keine Lösungsedingungen erlaubt !";
    case 35: return "Das Zeichen für die Positivität der Aussage ist falsch !";
    case 36: return "Falsche Maskenstruktur !";
    case 37: return "Falsche Struktur in der Vorgabezeile !";
    case 38: return "Typ \"SL - langer Satz\" erlaubt nur leere Maskenzeilen !";
    // These four have no text of their own in the player; authors need to know what is wrong.
    case 39: return "Falscher Tastencode in der Lösungszeile (hexadezimal bzw. Zahlen 1 bis 254) !";
    case 41: return "Die Lösung muss die Nummer einer Auswahlzeile sein !";
    case 42: return "Die Lösung muss eine Liste von Nummern der Auswahlzeilen sein !";
    case 43: return "Die Bedingung verlangt eine ganze Zahl !";
    case 45: return "Datei-Parameter fehlt";
    default: return "";
    }
}

}  // namespace

// Converts the UTF-8 text to CP1252 on every call; no result is cached.
std::string keyErrorMessage(int number) { return text::de(messageUtf8(number)); }

// Code 352 = 2 + 50 × 7 gives "Es trat Fehler Nr. 2", the message of error 2, and "in Zeile 7
// auf!".
std::string keyErrorReport(std::string_view path, int code) {
    std::string report = "Fehler in ";
    report += path;
    // The two CR LF pairs leave a blank line between the path line and the number.
    report += " !\r\n\r\nEs trat Fehler Nr. " + std::to_string(keyErrorNumber(code)) + "\r\n";
    report += keyErrorMessage(keyErrorNumber(code));
    // With no message for the number, this line begins with " in Zeile", so the number and line
    // are still shown.
    report += " in Zeile " + std::to_string(keyErrorLine(code)) + " auf!";
    return report;
}

}  // namespace nerq::player
