/*
 * Reads viewer macro text into calls and writes a call back as text. MacroReader walks the text
 * once with a single position: it skips blanks and semicolons, reads a name, then optional
 * parenthesised arguments, each bare or quoted. The first place that does not read as a call stops
 * the walk, and everything from that call's start is kept as the rest. insideQuotes tells by quote
 * parity whether a partial text ends inside a quoted argument; macroText quotes any argument that
 * is empty or holds a byte other than an ASCII letter, digit or underscore.
 */
#include "viewer/macro_call.h"

namespace nerq::viewer {
namespace {

bool isNameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class MacroReader {
public:
    explicit MacroReader(std::string_view text) : text_(text) {}

    // Example: "Close(P);ReDisplay x(" gives Close with "P", ReDisplay with no arguments, and rest
    // "x(", because "x(" runs out of text before its ")". A call without parentheses needs no
    // separator after it: "A B" reads as two calls.
    ParsedMacros readAll() {
        ParsedMacros parsed;
        for (;;) {
            skipSeparators();
            if (pos_ >= text_.size()) return parsed;
            const std::size_t start = pos_;
            MacroCall call;
            if (!readCall(call)) {
                parsed.rest = std::string(text_.substr(start));
                return parsed;
            }
            parsed.calls.push_back(std::move(call));
        }
    }

private:
    void skipSeparators() {
        while (pos_ < text_.size() && (isBlank(text_[pos_]) || text_[pos_] == ';')) ++pos_;
    }
    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    bool readCall(MacroCall& call) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isNameByte(text_[pos_])) ++pos_;
        if (pos_ == start) return false;
        call.name = std::string(text_.substr(start, pos_ - start));
        skipBlanks();
        // Blanks after the name are already skipped, so the next call starts here.
        if (pos_ >= text_.size() || text_[pos_] != '(') return true;  // a call without arguments
        ++pos_;
        return readArgs(call.args);
    }

    // After "(": arguments up to the closing ")".
    bool readArgs(std::vector<std::string>& args) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ')') {
            ++pos_;
            return true;
        }
        // A bare argument runs to the next "," or ")" and loses trailing blanks; leading blanks
        // were skipped. "F(a , ""b""""c"" )" gives "a" and b"c.
        for (;;) {
            skipBlanks();
            std::string arg;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                if (!readQuoted(arg)) return false;
                skipBlanks();
            } else {
                while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ')') arg += text_[pos_++];
                while (!arg.empty() && isBlank(arg.back())) arg.pop_back();
            }
            args.push_back(std::move(arg));
            if (pos_ >= text_.size()) return false;
            // Takes the separator and moves past it; after a quoted argument anything other than
            // "," or ")" ends the read as a failure.
            if (text_[pos_++] == ')') return true;
            if (text_[pos_ - 1] != ',') return false;
        }
    }

    // Starts on the opening quote; a doubled quote inside gives one quote character.
    bool readQuoted(std::string& arg) {
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c != '"') {
                arg += c;
            } else if (pos_ < text_.size() && text_[pos_] == '"') {
                arg += '"';
                ++pos_;
            } else {
                return true;
            }
        }
        return false;  // no closing quote
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// An empty argument is quoted so that it is written as "" and not lost.
bool needsQuotes(const std::string& arg) {
    for (const char c : arg)
        if (!isNameByte(c)) return true;
    return arg.empty();
}

}  // namespace

ParsedMacros parseMacros(std::string_view text) { return MacroReader(text).readAll(); }

// Doubled quotes add two and keep the parity, so only a still-open quote makes the count odd.
bool insideQuotes(std::string_view text) {
    std::size_t quotes = 0;
    for (const char c : text) quotes += c == '"' ? 1 : 0;
    return quotes % 2 == 1;
}

// Parentheses are always written, also for no arguments: ReDisplay comes back as "ReDisplay()";
// arguments {"a b","1"} give Name("a b",1).
std::string macroText(const MacroCall& call) {
    std::string text = call.name + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) text += ',';
        if (!needsQuotes(call.args[i])) {
            text += call.args[i];
            continue;
        }
        text += '"';
        for (const char c : call.args[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += '"';
    }
    return text + ")";
}

}  // namespace nerq::viewer
