/*
 * Builds the bracketed execute texts that page macros send to the exercise player, and turns
 * stored stress marks into the learner notation the player compares. An input answer joins its
 * fields with CR LF, and a field's own line breaks become CR LF as well.
 */
#include "viewer/answer_texts.h"

#include <array>

namespace nerq::viewer {
namespace {

struct WrittenMark {
    std::string_view written;
    std::string_view learner;
};

// Each mark is matched together with its trailing blank. "\dot " maps to nothing and so
// disappears.
constexpr std::array<WrittenMark, 3> kMarks = {{{"\\acu ", "/"}, {"\\gra ", "\\"}, {"\\dot ", ""}}};

// A memo field's lines go as lines of their own; the player joins them with "_" again.
std::string asLines(std::string_view value) {
    std::string out;
    for (const char c : value) {
        // CR is dropped and LF becomes CR LF, so "a\r\nb" and "a\nb" both give "a\r\nb", and a
        // lone CR vanishes.
        if (c == '\r') continue;
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

}  // namespace

std::string learnerNotation(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size());
    // Scans left to right, replacing a mark where one starts and copying every other byte. For
    // example, "x\dot y" becomes "xy".
    for (std::size_t i = 0; i < cp1251.size();) {
        bool replaced = false;
        for (const WrittenMark& mark : kMarks) {
            if (cp1251.substr(i, mark.written.size()) == mark.written) {
                out += mark.learner;
                i += mark.written.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += cp1251[i++];
    }
    return out;
}

std::string inputAnswer(std::string_view activeField, const std::vector<FieldText>& fields) {
    std::string text = "[Inp:" + std::string(activeField);
    for (const FieldText& field : fields)
        text += "\r\n" + asLines(field.cyrillic ? learnerNotation(field.value8) : field.value8);
    return text + "]";
}

std::string buttonAnswer(const std::vector<bool>& choices) {
    std::string text = "[Btn_";
    for (const bool on : choices) text += on ? '+' : '-';
    return text + "]";
}

std::string macroAnswer(std::string_view text) { return "[" + std::string(text) + "]"; }

std::string handleAnswer(std::int64_t hostId) { return "[Hnd_" + std::to_string(hostId) + "]"; }

std::vector<bool> choiceStates(std::string_view states, std::size_t choices) {
    std::vector<bool> on(choices, false);
    // States past the number of choices are ignored, and missing ones leave the choice off. For
    // example, "+1" for three choices gives on, on, off.
    for (std::size_t i = 0; i < choices && i < states.size(); ++i) on[i] = states[i] == '+' || states[i] == '1';
    return on;
}

}  // namespace nerq::viewer
