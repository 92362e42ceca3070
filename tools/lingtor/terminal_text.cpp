#include "tools/lingtor/terminal_text.h"

#include <cctype>
#include <string>

namespace nerq::lingtor {
namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80; }
bool isDigitOrHyphen(char c) { return (c >= '0' && c <= '9') || c == '-'; }

struct Layout {
    std::string out;
    int depth = 0;
    int hiddenDepth = -1;  // depth of the group whose text is hidden, -1 when none

    bool hidden() const { return hiddenDepth >= 0; }
    void emit(std::string_view s) {
        if (!hidden()) out += s;
    }
    void controlWord(std::string_view word) {
        if (word == "v" && !hidden()) hiddenDepth = depth;
        if (word == "line" || word == "par") emit("\n");
        if (word == "tab") emit("\t");
        // Stress marks stay in their written form; the caller turns them into combining marks.
        if (word == "acu" || word == "gra" || word == "dot") emit("\\" + std::string(word) + " ");
    }
    void closeGroup() {
        if (hiddenDepth == depth) hiddenDepth = -1;
        if (depth > 0) --depth;
    }
};

}  // namespace

std::string richToTerminal(std::string_view rich) {
    Layout layout;
    for (std::size_t i = 0; i < rich.size(); ++i) {
        const char c = rich[i];
        if (c == '{') {
            ++layout.depth;
        } else if (c == '}') {
            layout.closeGroup();
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (c != '\\') {
            layout.emit(std::string_view(&rich[i], 1));
        } else if (i + 1 < rich.size() && isLetter(rich[i + 1])) {
            std::size_t end = i + 1;
            while (end < rich.size() && isLetter(rich[end])) ++end;
            const std::string_view word = rich.substr(i + 1, end - i - 1);
            while (end < rich.size() && isDigitOrHyphen(rich[end])) ++end;
            if (end < rich.size() && rich[end] == ' ') ++end;
            layout.controlWord(word);
            i = end - 1;
        } else if (i + 1 < rich.size()) {
            const char escaped = rich[++i];
            if (escaped == '\r' || escaped == '\n') {
                layout.emit("\n");
                if (escaped == '\r' && i + 1 < rich.size() && rich[i + 1] == '\n') ++i;
            } else {
                layout.emit(escaped == '~' ? std::string_view(" ") : std::string_view(&rich[i], 1));
            }
        }
    }
    return layout.out;
}

}  // namespace nerq::lingtor
