/*
 * Maps each player result code to a German phrase for authors. A jump names its target when jumpTo
 * is not negative. Any code outside the listed ones reads "unbekannt".
 */
#include "tools/nerq-key/result_meaning.h"

namespace nerq::keytool {

std::string resultMeaning(const player::Evaluation& result) {
    namespace code = player::result_code;
    switch (result.result) {
    case code::kRight: return "richtig";
    case code::kWrong: return "falsch";
    case code::kShowAgain: return "Aufgabe noch einmal zeigen";
    case code::kBack: return "zurück";
    case code::kSkip: return "Aufgabe überspringen";
    case code::kBreakOff: return "abbrechen";
    case code::kEnd: return "beenden";
    case code::kTimeOut: return "Zeit abgelaufen";
    case code::kExit: return "Programm verlassen";
    case code::kNextMode: return "weiter im nächsten Modus";
    case code::kProblemList: return "Aufgabenliste";
    case code::kJump:
        // A negative jumpTo means the jump named no valid problem.
        return result.jumpTo >= 0 ? "zu Aufgabe " + std::to_string(result.jumpTo) + " springen"
                                  : "zu einer Aufgabe springen (keine gültige Nummer)";
    default: return "unbekannt";
    }
}

}  // namespace nerq::keytool
