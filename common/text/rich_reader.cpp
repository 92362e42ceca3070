/*
 * Turns a viewer rich-text fragment into calls on a RichSink, taking one token at a time from
 * RichScanner with no recursion. Each brace opens or closes a Group on a GroupStack, and the group
 * holds the code page, the style and the Destination that decides whether text goes to the page,
 * into the pop-up being built in building_, or nowhere. A "\se" marks the next group as a pop-up
 * head whose command and hidden text fill building_. When that head closes, popupBegin is sent,
 * and popupEnd follows when the enclosing group closes. Table state lives in two reader flags, and
 * run closes whatever the text left open.
 */
#include "common/text/rich_reader.h"

#include <optional>

#include "common/text/marked_utf8.h"
#include "common/text/rich_code_pages.h"
#include "common/text/rich_scanner.h"

namespace nerq::text {
namespace {

// Marks a group that holds no macro; a real start is a token end, which is at most the fragment's
// size, so it can never equal npos.
constexpr std::size_t kNoMacro = std::string_view::npos;

// Article templates write bytes outside ASCII as "\'e4", as other rich text does.
constexpr RichScanOptions kFragmentText = [] {
    // Starts from the viewer's form, so hyphens inside parameters are still ignored; only the
    // hex-byte rule changes, which makes "\'e4" one HexByte token instead of an apostrophe symbol
    // followed by text.
    RichScanOptions options = kViewerRichText;
    options.hexBytes = true;
    return options;
}();

// Where the text of a group goes.
enum class Destination : unsigned char {
    Body,     // the page
    Command,  // the command of the pop-up being read
    Hidden,   // the hidden text of the pop-up being read
    Macro,    // a viewer macro, read whole when its group closes
    Skip,     // pictures, hidden text outside pop-ups, commands of pop-ups inside hidden text
};

// State of one open group: page, style and dest apply to every token inside it, while openGroup
// resets the head and pop-up flags and macroStart for each new group, so they describe only the
// group they were set on.
struct Group {
    CodePage page = CodePage::Western1252;
    RichStyle style;
    Destination dest = Destination::Body;
    Destination afterHiddenMark = Destination::Skip;  // a pop-up's head: where "\v" sends the text
    bool awaitsHead = false;   // "\se" was read: the next group is the pop-up's head
    bool isHead = false;
    bool startsPopup = false;  // a head whose pop-up goes to the page when it closes
    bool popupOpen = false;    // popupBegin was sent; popupEnd follows when this group closes
    // Offset in the fragment just past "\&"; the macro's raw text runs from here to the position
    // of the brace that closes this group.
    std::size_t macroStart = kNoMacro;
};

// Also true for empty text.
bool isBlank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// Splits a macro's raw text. For ("abc").VS(d) the closing quote is at index 5, so the target is
// raw[2..5) = "abc", and the rest ").VS(d)" loses its ")." to give the call "VS(d)". Without the
// opening (" or a closing quote, the whole text is the call, and only a "TB(" start makes it a
// table.
RichLink parseMacro(std::string_view raw) {
    RichLink link;
    if (raw.starts_with("(\"")) {
        const std::size_t quote = raw.find('"', 2);
        if (quote != std::string_view::npos) {
            link.kind = RichLink::Kind::Entry;
            link.target = markedToUtf8(raw.substr(2, quote - 2));
            std::string_view rest = raw.substr(quote + 1);
            if (rest.starts_with(").")) rest.remove_prefix(2);
            // The call part is converted from the Cyrillic code page rather than as marked text
            // like the target.
            link.call = toUtf8(rest, CodePage::Cyrillic1251);
            return link;
        }
    }
    link.kind = raw.starts_with("TB(") ? RichLink::Kind::Table : RichLink::Kind::Other;
    link.call = markedToUtf8(raw);
    return link;
}

Group outermost(CodePage start) {
    Group group;
    group.page = start;
    return group;
}

class Reader {
public:
    Reader(std::string_view rich, RichSink& sink, CodePage start)
        : rich_(rich), sink_(sink), groups_(outermost(start)) {}

    void run() {
        RichScanner scanner(rich_, kFragmentText);
        while (const std::optional<RichToken> token = scanner.next()) take(*token);
        // Closes every group still open, with the end of the text as the closing position so a
        // cut-off macro still reads to the end; stops once closeGroup returns false.
        while (closeGroup(rich_.size())) {
        }
        if (top().popupOpen) sink_.popupEnd();  // a pop-up at the outermost level
        // Ends a row and table that are still open, so cut-off text keeps every rowBegin and table
        // paired.
        endTable();
    }

private:
    void take(const RichToken& token) {
        switch (token.kind) {
            case RichTokenKind::GroupOpen: openGroup(); break;
            case RichTokenKind::GroupClose: closeGroup(token.position); break;
            case RichTokenKind::ControlWord: controlWord(token); break;
            case RichTokenKind::ControlSymbol: controlSymbol(token); break;
            case RichTokenKind::Text: bytes(token.name); break;
            case RichTokenKind::HexByte: {
                // The parameter is the two hex digits' value, 0..255; the one byte goes through
                // bytes like text, so the group's code page and a pending stress mark apply to it.
                const char byte = char(token.parameter);
                bytes(std::string_view(&byte, 1));
                break;
            }
            default: break;  // a lone backslash at the very end
        }
    }

    Group& top() { return groups_.top(); }

    void openGroup() {
        // A copy taken before the stack grows, because afterwards top() is the new group.
        const Group outer = top();
        // Only the group opened right after "\se" becomes the head; a later sibling group does
        // not.
        top().awaitsHead = false;
        groups_.open();
        // When topIsOwn() is false none of the resets below run, and closeGroup likewise skips
        // macro and pop-up handling for this group.
        if (!groups_.topIsOwn()) return;
        Group& group = top();
        group.awaitsHead = group.isHead = group.startsPopup = group.popupOpen = false;
        group.macroStart = kNoMacro;
        if (outer.awaitsHead) {
            group.isHead = true;
            // Only a head on the page starts a new pop-up and resets building_. A head inside
            // hidden text skips its command, but its text after "\v" (afterHiddenMark Hidden) is
            // added to the outer pop-up's note.
            group.startsPopup = outer.dest == Destination::Body;
            if (group.startsPopup) building_ = RichPopup{};
            const bool noteText = outer.dest == Destination::Body || outer.dest == Destination::Hidden;
            group.afterHiddenMark = noteText ? Destination::Hidden : Destination::Skip;
            group.dest = group.startsPopup ? Destination::Command : Destination::Skip;
        } else if (group.dest == Destination::Command) {
            group.dest = Destination::Hidden;  // a group inside a head before "\v" holds note text
        }
    }

    // Returns false when no group was open.
    bool closeGroup(std::size_t position) {
        // Without an own top group only the stack is closed; no macro or pop-up is finished.
        if (!groups_.topIsOwn()) return groups_.close();
        // Copied before close, since afterwards top() is the enclosing group, which is where the
        // link and the popupOpen mark must go.
        const Group closing = top();
        if (!groups_.close()) return false;
        // Takes the bytes from just after "\&" up to the closing brace, without the brace itself.
        if (closing.macroStart != kNoMacro && closing.macroStart <= position)
            macro(parseMacro(rich_.substr(closing.macroStart, position - closing.macroStart)));
        // A head on the page closes with building_ complete, so the pop-up is announced and the
        // enclosing group sends popupEnd when it closes. The rest of that group becomes the
        // visible text: "{\se{\p Stil_p\v note}visible}" sends a Note with command "Stil_p" and
        // text "note", then "visible" between popupBegin and popupEnd.
        if (closing.startsPopup) {
            beforeBodyContent();
            sink_.popupBegin(building_);
            top().popupOpen = true;
        }
        if (closing.popupOpen) sink_.popupEnd();
        return true;
    }

    // Runs in the enclosing group after the macro's own group has closed; in hidden text only an
    // entry's headword is kept, and other destinations drop the link.
    void macro(const RichLink& link) {
        if (top().dest == Destination::Body) {
            beforeBodyContent();
            sink_.link(link, top().style);
        } else if (top().dest == Destination::Hidden && link.kind == RichLink::Kind::Entry) {
            building_.text += link.target;
        }
    }

    // Bytes inside a macro group are dropped here because parseMacro later reads them straight
    // from rich_.
    void bytes(std::string_view text) {
        const Destination dest = top().dest;
        if (dest == Destination::Macro || dest == Destination::Skip) return;
        std::string utf8;
        // pendingMark_ goes to the conversion together with the bytes that follow the stress-mark
        // word.
        appendRichBytes(utf8, text, top().page, pendingMark_);
        emit(utf8);
    }

    void emit(std::string_view utf8) {
        if (utf8.empty()) return;
        switch (top().dest) {
            case Destination::Body:
                if (tableOpen_ && !rowOpen_ && isBlank(utf8)) return;  // blanks between rows
                // Non-blank text between rows opens the next row here.
                beforeBodyContent();
                sink_.text(utf8, top().style);
                break;
            case Destination::Hidden: building_.text += utf8; break;
            case Destination::Command: building_.command += utf8; break;
            default: break;
        }
    }

    void controlWord(const RichToken& word) {
        Group& group = top();
        // Inside a macro every control word is ignored, code pages and stress marks included,
        // since the macro is reread from the raw bytes.
        if (group.dest == Destination::Macro) return;
        if (const char32_t mark = stressMarkOf(word.name); mark != 0) {
            pendingMark_ = mark;
            return;
        }
        if (const auto page = codePageSwitch(word)) {
            group.page = *page;
            return;
        }
        // A word with no number, or with a nonzero one, switches on: "\b" and "\b1" set bold and
        // "\b0" clears it.
        const bool on = !word.hasParameter || word.parameter != 0;
        const std::string_view name = word.name;
        // Words this chain does not know reach tableWord only on the page; elsewhere they are
        // dropped.
        if (name == "se") group.awaitsHead = true;
        else if (name == "v") hiddenMark(group, on);
        else if (name == "p" || name == "r" || name == "m" || name == "newview" || name == "popup") popupKind(group, name);
        else if (name == "pict" || name == "picfn") group.dest = Destination::Skip;
        else if (name == "par") lineEnd(true);
        else if (name == "line") lineEnd(false);
        else if (name == "tab") tab();
        else if (name == "u") unicode(word.parameter);
        else if (name == "b") group.style.bold = on;
        else if (name == "i") group.style.italic = on;
        else if (name == "ul") group.style.underline = on;
        else if (name == "ulnone") group.style.underline = false;
        else if (name == "plain") group.style = RichStyle{};
        else if (name == "cs") group.style.characterStyle = int(word.parameter);
        else if (name == "cf") group.style.colour = int(word.parameter);
        else if (name == "cb") group.style.background = int(word.parameter);
        else if (group.dest == Destination::Body) tableWord(name, on);
    }

    void hiddenMark(Group& group, bool on) {
        // A head switches at "\v" whatever its parameter, from the command to afterHiddenMark.
        // Outside heads only a "\v" that turns on hides page text, and the group stays in Skip
        // until it closes.
        if (group.isHead) group.dest = group.afterHiddenMark;
        else if (on && group.dest == Destination::Body) group.dest = Destination::Skip;
    }

    void popupKind(Group& group, std::string_view name) {
        // Only the command part of a page-level head sets the kind; after "\v", or in a head
        // inside hidden text, kind words are ignored.
        if (!group.isHead || group.dest != Destination::Command) return;
        building_.kind = name == "p"   ? RichPopup::Kind::Note
                         : name == "m" ? RichPopup::Kind::Macro
                                       : RichPopup::Kind::Reference;
    }

    void tableWord(std::string_view name, bool on) {
        // A row opens on "\trowd" or "\intbl", while "\intbl0" or "\pard" end the whole table.
        if (name == "trowd" || (name == "intbl" && on)) {
            ensureRow();
        } else if (name == "intbl" || name == "pard") {
            endTable();
        } else if (name == "cell") {
            ensureRow();
            sink_.cellEnd();
        } else if (name == "row" && rowOpen_) {
            sink_.rowEnd();
            rowOpen_ = false;
        }
    }

    void lineEnd(bool paragraph) {
        switch (top().dest) {
            case Destination::Body:
                // A paragraph end between rows closes the table and is sent after it, whereas a
                // line break there opens a new row.
                if (paragraph && tableOpen_ && !rowOpen_) endTable();
                else beforeBodyContent();
                paragraph ? sink_.paragraphEnd() : sink_.lineBreak();
                break;
            // Both paragraph and line ends become '\n' in hidden text; command text gets nothing.
            case Destination::Hidden: building_.text += '\n'; break;
            default: break;
        }
    }

    void tab() {
        if (top().dest == Destination::Body) {
            beforeBodyContent();
            sink_.tab();
        } else {
            // Outside the page a tab becomes a blank, which emit keeps in hidden or command text
            // and drops elsewhere.
            emit(" ");
        }
    }

    void unicode(long long value) {
        if (value < 0) value += 0x10000;
        // Zero, values past U+10FFFF and surrogate halves produce nothing.
        if (value <= 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return;
        std::string utf8;
        appendUtf8(utf8, char32_t(value));
        emit(utf8);
    }

    void controlSymbol(const RichToken& symbol) {
        const char c = symbol.name[0];
        switch (c) {
            case '&':
                // "\&" starts a macro only on the page or in hidden text, with its raw bytes
                // starting right after this symbol; in a pop-up's command it mutes the rest of
                // that group instead.
                if (top().dest == Destination::Body || top().dest == Destination::Hidden) {
                    top().dest = Destination::Macro;
                    top().macroStart = symbol.end();
                } else if (top().dest == Destination::Command) {
                    top().dest = Destination::Skip;
                }
                break;
            case '\r': case '\n': lineEnd(true); break;
            case '~': emit("\u00A0"); break;
            // These symbols produce no text.
            case '-': case '+': case '.': case ',': break;
            case '0': case '=': emit(" "); break;
            case '_': emit("-"); break;
            // Any other symbol, such as "\\", "\{" or "\}", stands for the byte itself.
            default: bytes(symbol.name);
        }
    }

    void beforeBodyContent() {
        if (tableOpen_ && !rowOpen_) ensureRow();  // rows after the first need no "\trowd"
    }

    // A row opens the table too, so tableOpen_ is true whenever rowOpen_ is.
    void ensureRow() {
        if (rowOpen_) return;
        sink_.rowBegin();
        rowOpen_ = tableOpen_ = true;
    }

    void endTable() {
        // The row ends before the table so the sink sees them nested; both flags are cleared, so a
        // second call sends nothing.
        if (rowOpen_) sink_.rowEnd();
        if (tableOpen_) sink_.tableEnd();
        rowOpen_ = tableOpen_ = false;
    }

    std::string_view rich_;
    RichSink& sink_;
    GroupStack<Group> groups_;
    // The pop-up being assembled: reset when a page-level head opens, filled by Command and Hidden
    // text, and passed to popupBegin when that head closes.
    RichPopup building_;
    // A stress mark read from a control word, handed to the conversion of the bytes that follow.
    char32_t pendingMark_ = 0;
    bool tableOpen_ = false;
    bool rowOpen_ = false;
};

}  // namespace

void readRichFragment(std::string_view rich, RichSink& sink, CodePage start) {
    Reader(rich, sink, start).run();
}

}  // namespace nerq::text
