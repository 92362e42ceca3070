/*
 * Turns a problem's stored preset back into the text the learner typed, then runs it through the
 * same preparation and evaluation as a live answer. The problem ends up holding the stored answer
 * and the feedback as a page would show it.
 */
#include "player/run/correction_view.h"

#include <algorithm>

#include "player/evaluation/evaluate.h"

namespace nerq::player {

std::string shownFeedback(std::string message) {
    std::replace(message.begin(), message.end(), '\x01', '[');
    std::replace(message.begin(), message.end(), '\x02', ']');
    return message;
}

// The wrapper is stripped only when both its opening and the closing brace are present; otherwise
// the text is unwrapped as it stands.
std::string presetAsTyped(std::string_view preset) {
    constexpr std::string_view kWrapper = "{\\cchs204 ";
    if (preset.starts_with(kWrapper) && preset.ends_with('}')) {
        preset.remove_prefix(kWrapper.size());
        preset.remove_suffix(1);
    }
    std::string typed;
    // Each control word is five characters long: `i += 4` plus the loop's own step skips all of
    // them, so "a\acu b" becomes "a/b". A backslash before any other character is copied
    // unchanged.
    for (std::size_t i = 0; i < preset.size(); ++i) {
        const std::string_view rest = preset.substr(i);
        if (rest.starts_with("\\acu ")) {
            typed += '/';
            i += 4;
        } else if (rest.starts_with("\\gra ")) {
            typed += '\\';
            i += 4;
        } else if (rest.size() >= 2 && rest[0] == '\\' && (rest[1] == '{' || rest[1] == '}' || rest[1] == '\\')) {
            typed += rest[1];
            ++i;
        } else {
            typed += preset[i];
        }
    }
    return typed;
}

bool reviewPreset(TFrage& problem) {
    // Preparing the typed text as a live answer keeps the stored answer in the same form a fresh
    // answer would take.
    const PreparedAnswer prepared = prepareAnswer(problem.type, presetAsTyped(problem.preset));
    const Evaluation evaluation = evaluate(problem.type, prepared.text, problem.conditions);
    problem.answer = prepared.stored();
    problem.feedback = shownFeedback(evaluation.firstLineMessage);
    return evaluation.result == result_code::kRight;
}

}  // namespace nerq::player
