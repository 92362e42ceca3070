/*
 * The German usage text of quorel-host, which runHelp prints and which main hands to the shared
 * help and version handling.
 */
#include "tools/quorel-host/options.h"

namespace nerq::quorelhost {

// A raw string, so quotes and backslashes appear as written. The exit code list has to match
// ExitCode and exitCodeOf in exit_code.h. The commands listed have to match the command table in
// main.cpp. The stated default of 5 seconds describes what clientFor falls back to when --timeout
// is absent. When a code, command or option changes, this text needs the same change.
const char* const kHelpText = R"(quorel-host - die Seite des Viewers in jeder Konversation (D-Bus-Sitzungsbus)

Aufruf:
  quorel-host exec SERVICE TOPIC [TEXT]    Execute; ohne TEXT bilden die Zeilen der
                                           Standardeingabe einen Stapel (CR LF getrennt);
                                           danach Disconnect (nicht mit --keep)
  quorel-host poke SERVICE TOPIC ITEM TEXT Poke
  quorel-host request SERVICE TOPIC ITEM   Request; gibt den Wert aus
  quorel-host post --window ID MESSAGE WPARAM LPARAM    Nachricht einstellen (wartet nicht)
  quorel-host send --window ID MESSAGE WPARAM LPARAM    Nachricht senden; gibt das Ergebnis aus
      statt --window ID auch --program NAME: an das laufende Programm (z. B. Vokara)
  quorel-host listen [--window ID] [--count N] [--result N]
                                           eine Fensterkennung besitzen und jede Nachricht
                                           ausgeben, eine Zeile je Nachricht: "WM_COMMAND 3000 1"
  quorel-host wait --message NAME [--wparam N] [--lparam N] [--window ID]
                                           auf eine passende Nachricht warten und sie ausgeben
  quorel-host serve [--window ID] [--service S] [--topic T] [--exit-on-close] [--print-pages]
                                           als Viewer auftreten: Konversation S/T (Vorgabe
                                           Quorel_/Quorel_) mit ShowPg, Antworten auf QuorelCmd

Optionen:
  --timeout S       Sekunden: Wartezeit eines Aufrufs (Vorgabe 5); listen, wait und serve
                    enden danach (ohne --timeout laufen sie, bis sie beendet werden)
  --raw             Texte als Bytes, unverändert (sonst UTF-8 im Terminal, beim Programm
                    Codepage 1251)
  --codepage 1251|1252   Codepage der Programmseite (Vorgabe 1251)
  --id-file DATEI   listen, wait, serve: die eigene Fensterkennung hier ablegen, sobald sie
                    gilt (die Kennung steht immer auch auf der Standardfehlerausgabe)
  --help, -h        diese Hilfe
  --version         die Version

Exit-Codes:
  0  Erfolg
  1  abgelehnt: Execute/Poke mit "false" beantwortet, unbekanntes Element, Fehlerantwort
  2  Zeitüberschreitung: keine Antwort oder keine passende Nachricht in der Zeit
  3  nicht erreichbar: niemand bietet die Konversation, Fensterkennung oder das Programm an
  4  falscher Aufruf
  5  kein Sitzungsbus, die gewünschte Fensterkennung oder Konversation ist vergeben, oder ein
     anderer Fehler
)";

}  // namespace nerq::quorelhost
