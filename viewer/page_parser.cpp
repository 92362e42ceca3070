/*
 * Turns a page's rich-text markup into a Page. PageReader feeds each scanner token through take; a
 * stack of GroupState (format, charset, destination) follows the brace groups, and the current
 * destination decides where text and control words go: body runs, title, colour table, page
 * events, tool bar, picture name or a hypertext group. Each {\se …} group gets a Hyper record
 * keyed by its group depth; its first inner group is the header, after which the surrounding group
 * takes the field value or button caption, and closing the {\se group turns the record into a page
 * item. Body text waits as 8-bit bytes in a pending run and is decoded to UTF-8 when the format
 * changes or an item or paragraph end arrives. Unbalanced braces, deep groups, control bytes,
 * oversize pages and unreadable macros become lines in the page's errors instead of stopping the
 * read.
 */
#include "viewer/page_parser.h"

#include <algorithm>

#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/rich_scanner.h"
#include "viewer/colour_table.h"
#include "viewer/blanks.h"
#include "viewer/page_texts.h"
#include "viewer/tool_bar_reader.h"

namespace nerq::viewer {
namespace {

using text::RichToken;
using text::RichTokenKind;

constexpr long long kCyrillicCharset = 204;
constexpr char kNonBreakingSpace = '\xA0';

// What the text of a group is for.
enum class Dest : std::uint8_t {
    Body,  // the page's text
    Skip,  // read and dropped ({\info …}, {\*\…}, font tables)
    ColourTable,
    Title,
    PageEvent,
    ToolBar,
    Picture,
    HyperHeader,    // the first group of a hypertext group: what it is (\inp, \m, \ck, \cr)
    FieldValue,     // the rest of an input field's group
    ButtonCaption,  // the rest of a macro button's group
};

// Where the text after a control word of a header goes.
enum class HeaderTarget : std::uint8_t { Macro, Picture, Key, Ignored };

enum class HyperKind : std::uint8_t { None, Field, Button, Choice };

// One {\se …} group being read.
struct Hyper {
    std::size_t depth = 0;  // the group depth of the {\se group
    HyperKind kind = HyperKind::None;
    bool headerSeen = false;
    HeaderTarget target = HeaderTarget::Macro;
    std::string macro, picture, key, name;
    // Cleared by the next control word or text, so a quoted name counts only right after the kind
    // word.
    bool nameExpected = false;  // right after \inp, \ck, \cr: a quoted name may follow
    bool radio = false;
    int lines = 1;
    int width = 0;
    // npos when the value has no \absw; valueOf then keeps the value as it is.
    std::size_t widthAt = std::string::npos;  // where \absw stood in the value
    bool cyrillic = false;
    std::string value8;
    std::string caption;
    CharFormat format;
};

// Copied whole when a group opens, so a format or charset change ends with its group.
struct GroupState {
    CharFormat format;
    long long charset = 0;
    Dest dest = Dest::Body;
};

constexpr long long kMaxFieldLines = 20;
// \absw is read as twips: \absw2400 gives a field 20 characters wide; anything under 120 gives 0,
// "not given".
constexpr int kTwipsPerCharacter = 120;

// The page writers put a line "§" first; it is no text of the page.
std::string_view withoutPageMark(std::string_view page) {
    constexpr std::string_view kMark = "\xA7";
    if (!page.starts_with(kMark)) return page;
    std::size_t end = kMark.size();
    while (end < page.size() && (page[end] == '\r' || page[end] == '\n')) ++end;
    // The mark is removed only with the line ends after it, or when it is the whole page; "§abc"
    // is left unchanged.
    return end == kMark.size() && end < page.size() ? page : page.substr(end);
}

// A field's text runs up to its width; what the page puts after the width (a name written with
// blanks around it) loses those blanks.
std::string valueOf(const Hyper& h) {
    // Also covers a width given at the very end. Bytes before widthAt are kept exactly; only the
    // part from it on goes through trimBlanks.
    if (h.widthAt >= h.value8.size()) return h.value8;
    return h.value8.substr(0, h.widthAt) + trimBlanks(std::string_view(h.value8).substr(h.widthAt));
}

bool isCyrillic(long long charset) { return charset == kCyrillicCharset; }

// Bytes of the page's text in its code page to UTF-8; stress codes only mean something in
// Russian text.
std::string decode(const std::string& bytes, long long charset) {
    if (isCyrillic(charset)) return text::markedToUtf8(bytes);
    std::string plain;
    plain.reserve(bytes.size());
    for (const char c : bytes)
        if (c != kAcuteCode && c != kGraveCode && c != kDotCode) plain += c;
    return text::toUtf8(plain, text::CodePage::Western1252);
}

// Unknown numbers give None, so a \cs word always replaces the previous style.
CharStyle styleOf(long long number) {
    switch (number) {
    case 100: return CharStyle::Term;
    case 101: return CharStyle::Russian;
    case 102: return CharStyle::Emphasis;
    case 103: return CharStyle::Quiet;
    default: return CharStyle::None;
    }
}

class PageReader {
public:
    explicit PageReader(std::string_view markup) : markup_(markup) {}

    Page read() {
        std::string_view body = markup_;
        // The page is cut before the mark is taken off, and the error keeps the original size.
        if (body.size() > kMaxPageBytes) {
            page_.errors.push_back(pageTooBig(body.size()));
            body = body.substr(0, kMaxPageBytes);
        }
        body = withoutPageMark(body);
        // Token positions count from this view, so raw() must slice the same text the scanner
        // reads.
        body_ = body;
        text::RichScanner scanner(body, text::kViewerRichText);
        while (const auto token = scanner.next()) take(*token);
        // Closes whatever the markup left open, so every started group and item is finished.
        finish();
        return std::move(page_);
    }

private:
    GroupState& state() { return stack_.back(); }
    const GroupState& state() const { return stack_.back(); }

    void take(const RichToken& token) {
        switch (token.kind) {
        case RichTokenKind::GroupOpen: open(); break;
        case RichTokenKind::GroupClose: close(); break;
        case RichTokenKind::ControlWord: word(token); break;
        case RichTokenKind::ControlSymbol: symbol(token); break;
        case RichTokenKind::LoneBackslash: lineEnd(); break;
        case RichTokenKind::Text:
        // Hex bytes join the text as raw 8-bit bytes, decoded later with the rest of their run.
        case RichTokenKind::HexByte: text(token.name); break;
        }
    }

    // ---- groups

    void open() {
        // Braces inside a quoted macro argument become part of it; the count lets the matching
        // close brace be taken as text too.
        if (quotedHeader()) {  // a group written inside a quoted macro argument is its text
            hypers_.back().macro += '{';
            ++quotedGroups_;
            return;
        }
        // Groups past the depth limit are not pushed; their text goes to the enclosing group and
        // tooDeep_ swallows their close braces.
        if (stack_.size() >= kMaxGroupDepth) {
            ++tooDeep_;
            depthExceeded_ = true;
            return;
        }
        GroupState inner = state();
        if (inner.dest == Dest::FieldValue || inner.dest == Dest::ButtonCaption || inner.dest == Dest::Body) {
            // Only a group opened directly inside a {\se group whose header has not closed becomes
            // the header; inside a picture or tool bar nothing changes.
            if (Hyper* h = openHyperAt(stack_.size()); h && !h->headerSeen) inner.dest = Dest::HyperHeader;
        }
        stack_.push_back(inner);
    }

    void close() {
        // The order counts: literal braces of a quoted argument first, then closes of unpushed
        // deep groups, then closes with only the base state left.
        if (quotedGroups_ > 0 && quotedHeader()) {
            hypers_.back().macro += '}';
            --quotedGroups_;
            return;
        }
        if (tooDeep_ > 0) {
            --tooDeep_;
            return;
        }
        if (stack_.size() == 1) {
            ++extraCloses_;
            return;
        }
        const Dest closing = state().dest;
        // Closing any header group drops braces counted inside an earlier quote, so they cannot
        // take later closes.
        if (closing == Dest::HyperHeader) quotedGroups_ = 0;
        const std::size_t depth = stack_.size();
        // Each finisher runs only for the group that set the destination, not for nested groups
        // that inherited it; a saved depth of 0 never matches because the stack holds at least one
        // state.
        if (closing == Dest::ToolBar && toolBarDepth_ == depth) finishToolBar();
        if (closing == Dest::PageEvent && eventDepth_ == depth) finishEvents();
        if (closing == Dest::Picture && pictureDepth_ == depth) finishPicture();
        if (closing == Dest::HyperHeader && !hypers_.empty() && hypers_.back().depth + 1 == depth) finishHeader();
        // Ends the pending run while the closing group's state is still on the stack, before the
        // group's item is added.
        flushRun();
        stack_.pop_back();
        // After the pop, a record whose depth equals the old size belongs to the {\se group just
        // closed.
        if (!hypers_.empty() && hypers_.back().depth == depth) finishHyper();
    }

    // The group that holds \se is a hypertext group: an input field, a button or a choice.
    void openHyper() {
        if (!hypers_.empty() && hypers_.back().depth == stack_.size()) return;  // \se twice
        Hyper h;
        h.depth = stack_.size();
        // Charset and format are taken when \se appears; later changes inside the group do not
        // affect the item's.
        h.cyrillic = isCyrillic(state().charset);
        h.format = state().format;
        hypers_.push_back(std::move(h));
    }

    Hyper* openHyperAt(std::size_t depth) {
        if (hypers_.empty() || hypers_.back().depth != depth) return nullptr;
        return &hypers_.back();
    }

    // ---- control words

    void word(const RichToken& token) {
        const std::string_view name = token.name;
        const long long n = token.parameter;
        // A word without parameter or with a nonzero one turns a flag on: "\b" on, "\b0" off.
        const bool on = !token.hasParameter || n != 0;
        switch (state().dest) {
        case Dest::Skip: return;
        case Dest::ColourTable: colours_.component(name, n); return;
        case Dest::ToolBar: toolBar_.word(name, raw(token)); return;
        case Dest::PageEvent:
            // Words inside a quoted argument stay as written; outside one, only \on matters and
            // sends the rest to the close event.
            if (insideQuotes(*eventTarget_)) *eventTarget_ += raw(token);
            else if (name == "on") eventTarget_ = &onCloseText_;
            return;
        case Dest::Picture: return;
        case Dest::HyperHeader: headerWord(name, n, raw(token)); return;
        case Dest::FieldValue: fieldWord(name, n); return;
        case Dest::ButtonCaption:
            // A caption keeps only charset changes, so later caption bytes decode right; \tab and
            // \par become blanks.
            if (name == "cchs") state().charset = n;
            if (name == "tab" || name == "par") hypers_.back().caption += ' ';
            return;
        default: break;
        }
        // Title text falls through here, so format words apply in a title and \par ends it.
        if (destinationWord(name)) return;
        if (formatWord(name, n, on)) return;
        if (name == "par") lineEnd();
        else if (name == "tab") addItem(Tab{});
        else if (name == "acu" || name == "gra" || name == "dot") addMark(name);
        else if (name == "se") openHyper();
        else if (name == "box") setFrame(on ? Frame::Solution : Frame::None);
        else if (name == "s") paragraphStyle(n);
        else if (name == "xpnd") page_.hintExpanded = on;
        else if (name == "pard") align_ = Align::Left;
        else if (name == "ql") align_ = Align::Left;
        else if (name == "qc") align_ = Align::Centre;
        else if (name == "qr") align_ = Align::Right;
        else if (name == "qj") align_ = Align::Justify;
        // Every other word (page context, borders, shading, tab stops, …) has no use here.
    }

    // Words that make the rest of their group something other than body text.
    bool destinationWord(std::string_view name) {
        // Each of these sets the current group's destination; flushRun keeps body text written
        // before the word in its own run.
        GroupState& s = state();
        if (name == "info" || name == "fonttbl" || name == "stylesheet" || name == "*") {
            s.dest = Dest::Skip;
        } else if (name == "colortbl") {
            s.dest = Dest::ColourTable;
            // A new table replaces the old one, so \cf after it looks up the new entries.
            colours_.beginTable();
        } else if (name == "pgtitle") {
            s.dest = Dest::Title;
            // A later \pgtitle replaces the earlier title.
            page_.title.clear();
        } else if (name == "pageevent") {
            s.dest = Dest::PageEvent;
            eventDepth_ = stack_.size();
            eventTarget_ = &eventText_;
        } else if (name == "toolbutton") {
            s.dest = Dest::ToolBar;
            toolBarDepth_ = stack_.size();
            // A fresh reader per tool button group, reading with the group's charset.
            toolBar_ = ToolBarReader(s.charset);
        } else if (name == "pict") {
            s.dest = Dest::Picture;
            pictureDepth_ = stack_.size();
            pictureName_.clear();
        } else {
            return false;
        }
        flushRun();
        return true;
    }

    bool formatWord(std::string_view name, long long n, bool on) {
        CharFormat& f = state().format;
        // \plain also resets the charset to 0, so the following text decodes as CP1252.
        if (name == "plain") {
            flushRun();
            f = CharFormat{};
            state().charset = 0;
        } else if (name == "b") {
            f.bold = on;
        } else if (name == "i") {
            f.italic = on;
        } else if (name == "ul") {
            f.underline = on;
        } else if (name == "ulnone") {
            f.underline = false;
        } else if (name == "fs") {
            // Sizes are kept between 4 and 72 pt: \fs300 gives 144; \fs0 or a negative value gives
            // the standard 20.
            f.halfPoints = n > 0 ? int(std::clamp<long long>(n, 8, 144)) : 20;
        } else if (name == "cf") {
            // Looked up in the table read so far; \cf0 clears the colour.
            f.colour = colours_.colour(n);
        } else if (name == "cs") {
            f.style = styleOf(n);
        } else if (name == "cchs") {
            state().charset = n;
        } else {
            return false;
        }
        return true;
    }

    std::string_view raw(const RichToken& token) const { return body_.substr(token.position, token.length); }

    // Only the first kind word counts; a second \inp or \m in the header falls through and makes
    // the following text ignored.
    void headerWord(std::string_view name, long long n, std::string_view written) {
        Hyper& h = hypers_.back();
        h.nameExpected = false;
        if (h.target == HeaderTarget::Macro && insideQuotes(h.macro)) {
            h.macro += written;
            return;
        }
        if (h.kind == HyperKind::None && (name == "inp" || name == "m" || name == "ck" || name == "cr")) {
            h.kind = name == "inp" ? HyperKind::Field : name == "m" ? HyperKind::Button : HyperKind::Choice;
            h.radio = name == "cr";
            h.target = HeaderTarget::Macro;
            h.nameExpected = name != "m";
            return;
        }
        // \lines0 or a negative value gives one line, anything over 20 gives 20.
        if (name == "lines") h.lines = int(std::clamp<long long>(n, 1, kMaxFieldLines));
        // A width in the header sets no widthAt, so the whole value is kept.
        if (name == "absw") h.width = int(n);
        // The macro goes on after the words that describe the field; the text after a picture
        // or key word is that word's value; after any other word it is dropped.
        if (name == "lines" || name == "absw" || name == "plain") h.target = HeaderTarget::Macro;
        else if (name == "picfn") h.target = HeaderTarget::Picture;
        else if (name == "key") h.target = HeaderTarget::Key;
        else h.target = HeaderTarget::Ignored;
    }

    // Other words, formatting ones included, are dropped: the value keeps only bytes that go back
    // to the player.
    void fieldWord(std::string_view name, long long n) {
        Hyper& h = hypers_.back();
        if (name == "absw") {
            h.width = int(n);
            // Marks where the value's own text ends; valueOf trims only what follows.
            h.widthAt = h.value8.size();
        } else if (name == "par") h.value8 += '\n';
        else if (name == "tab") h.value8 += '\t';
        else if (name == "acu") h.value8 += "\\acu ";
        else if (name == "gra") h.value8 += "\\gra ";
        else if (name == "dot") h.value8 += "\\dot ";
        else if (name == "cchs") state().charset = n;
    }

    // A paragraph style brings its own character format: the text after it is plain again.
    void paragraphStyle(long long n) {
        // Style 41 sets the page frame and 43 the hint frame; other numbers leave the frame alone.
        flushRun();
        state().format = CharFormat{};
        if (n == 41) setFrame(Frame::Page);
        else if (n == 43) setFrame(Frame::Hint);
    }

    void setFrame(Frame frame) {
        frame_ = frame;
        // The frame applies to paragraphs started later; the current one takes it only while it
        // has neither items nor pending text.
        if (paragraph_.items.empty() && pending_.empty()) paragraph_.frame = frame;
    }

    // ---- symbols and text

    // Inside a quoted macro argument, control symbols and line ends are the argument's text.
    bool quotedHeader() const {
        // True only while a header is collecting its macro and that macro so far has an odd number
        // of quotes.
        return state().dest == Dest::HyperHeader && hypers_.back().target == HeaderTarget::Macro &&
               insideQuotes(hypers_.back().macro);
    }

    void symbol(const RichToken& token) {
        if (quotedHeader()) {
            hypers_.back().macro += raw(token);
            return;
        }
        const char c = token.name.front();
        switch (c) {
        case '\r':
        case '\n': lineEnd(); return;
        // A non-breaking space enters as the 0xA0 byte and is decoded with its run.
        case '~': text(std::string_view(&kNonBreakingSpace, 1)); return;
        case '0':
        case '=': text(" "); return;
        case '_': text("-"); return;
        case '*': state().dest = Dest::Skip; return;  // an optional destination
        case '-':
        case '+':
        case '.':
        case ',': return;
        // Any other symbol, such as \\, \{ or \}, stands for its own character.
        default: {
            const char literal[1] = {c};
            text(std::string_view(literal, 1));
        }
        }
    }

    void text(std::string_view bytes) {
        std::string clean;
        clean.reserve(bytes.size());
        for (const char c : bytes) {
            const auto u = static_cast<unsigned char>(c);
            // Line breaks in the markup are no text, except inside a quoted macro argument, where
            // they stay.
            if ((c == '\r' || c == '\n') && !quotedHeader()) continue;
            if (c == '\t') clean += ' ';
            else if ((u < 0x20 || u == 0x7F) && c != '\r' && c != '\n') ++controlBytes_;
            else clean += c;
        }
        if (clean.empty()) return;
        switch (state().dest) {
        case Dest::Skip: return;
        case Dest::ColourTable:
            // Components arrive as control words; each ";" ends one entry.
            for (const char c : clean)
                if (c == ';') colours_.endEntry();
            return;
        case Dest::Title: page_.title += decode(clean, state().charset); return;
        case Dest::PageEvent: *eventTarget_ += clean; return;
        case Dest::ToolBar: toolBar_.text(clean); return;
        case Dest::Picture: pictureName_ += clean; return;
        case Dest::HyperHeader: headerText(clean); return;
        case Dest::FieldValue: hypers_.back().value8 += clean; return;
        case Dest::ButtonCaption: hypers_.back().caption += decode(clean, state().charset); return;
        case Dest::Body: bodyText(clean); return;
        }
    }

    void headerText(const std::string& clean) {
        Hyper& h = hypers_.back();
        std::string_view rest = clean;
        // The text is never empty here. A name without closing quote takes the whole text:
        // "studnam" Foo() gives the name studnam and " Foo()" to the macro.
        if (h.nameExpected && rest.front() == '"') {
            const std::size_t end = rest.find('"', 1);
            h.name = std::string(rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        h.nameExpected = false;
        switch (h.target) {
        case HeaderTarget::Macro: h.macro += rest; break;
        case HeaderTarget::Picture: h.picture += rest; break;
        case HeaderTarget::Key: h.key += rest; break;
        case HeaderTarget::Ignored: break;
        }
    }

    void bodyText(const std::string& bytes) {
        // Bytes with the same format and charset collect in one run; a change ends the run first,
        // so each run decodes with one charset.
        if (!pending_.empty() && (pendingFormat_ != state().format || pendingCharset_ != state().charset)) flushRun();
        pendingFormat_ = state().format;
        pendingCharset_ = state().charset;
        pending_ += bytes;
    }

    void addMark(std::string_view name) {
        // Stress words add their code byte to the run; decode keeps it only in Cyrillic runs.
        const char code = name == "acu" ? kAcuteCode : name == "gra" ? kGraveCode : kDotCode;
        bodyText(std::string(1, code));
    }

    // ---- building the page

    void flushRun() {
        if (pending_.empty()) return;
        TextRun run{decode(pending_, pendingCharset_), pendingFormat_};
        pending_.clear();
        // Neighbouring runs with the same format merge after decoding, even when their charsets
        // differed.
        if (!paragraph_.items.empty())
            if (auto* last = std::get_if<TextRun>(&paragraph_.items.back()); last && last->format == run.format) {
                last->text += run.text;
                return;
            }
        addItem(std::move(run));
    }

    void addItem(Inline item) {
        // A non-text item ends the pending run first, so text before it stays before it.
        if (!std::holds_alternative<TextRun>(item)) flushRun();
        if (paragraph_.items.empty()) paragraph_.frame = frame_;
        paragraph_.items.push_back(std::move(item));
    }

    // A paragraph end ("\par", a backslash before the line end) where it stands: a line of a
    // memo field, a blank in a caption, the end of a title written without its group.
    void lineEnd() {
        // Line ends in other destinations are dropped.
        switch (state().dest) {
        case Dest::Body: paragraphEnd(); return;
        case Dest::FieldValue: hypers_.back().value8 += '\n'; return;
        case Dest::ButtonCaption: hypers_.back().caption += ' '; return;
        case Dest::Title: state().dest = Dest::Body; return;
        default: return;
        }
    }

    void paragraphEnd() {
        flushRun();
        // An empty paragraph is still added, as a blank line; its alignment is the one in force at
        // its end.
        if (paragraph_.items.empty()) paragraph_.frame = frame_;
        paragraph_.align = align_;
        page_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = {};
    }

    void finishToolBar() {
        // Buttons of every tool button group are added in order.
        for (ToolButton& button : toolBar_.finish()) page_.toolBar.push_back(std::move(button));
        for (std::string& error : toolBar_.errors()) page_.errors.push_back(std::move(error));
        toolBarDepth_ = 0;
    }

    void finishEvents() {
        addMacros(page_.events, eventText_, "Seitenereignis");
        std::string_view onClose = onCloseText_;
        while (!onClose.empty() && onClose.front() == ' ') onClose.remove_prefix(1);
        // The close text must start with "Close:" after leading blanks: " Close: Foo()" puts Foo()
        // in onClose.
        if (onClose.starts_with("Close:")) addMacros(page_.onClose, onClose.substr(6), "Seitenereignis");
        else if (!onClose.empty()) page_.errors.push_back(unknownEvent(onClose));
        eventText_.clear();
        onCloseText_.clear();
        eventDepth_ = 0;
    }

    void addMacros(MacroList& into, std::string_view text, std::string_view where) {
        ParsedMacros parsed = parseMacros(text);
        for (MacroCall& call : parsed.calls) into.push_back(std::move(call));
        // Calls read before a bad place are kept; the rest becomes one error naming where it
        // stood.
        if (!parsed.rest.empty()) page_.errors.push_back(unreadableMacro(where, parsed.rest));
    }

    void finishPicture() {
        std::string name = trimBlanks(pictureName_);
        // A name of blanks only adds no picture.
        if (!name.empty()) addItem(Picture{std::move(name)});
        pictureDepth_ = 0;
    }

    void finishHeader() {
        Hyper& h = hypers_.back();
        h.headerSeen = true;
        // The header is closed: the group around it takes the rest.
        Dest& rest = stack_[h.depth - 1].dest;
        if (h.kind == HyperKind::Field) rest = Dest::FieldValue;
        if (h.kind == HyperKind::Button) rest = Dest::ButtonCaption;
    }

    void finishHyper() {
        // Taken off the stack before the item is added, so an item closes no further record.
        Hyper h = std::move(hypers_.back());
        hypers_.pop_back();
        switch (h.kind) {
        case HyperKind::None: return;
        case HyperKind::Field: {
            InputField field;
            // Indexes count items in the order their groups close.
            field.index = fields_++;
            field.name = h.name;
            field.value8 = valueOf(h);
            field.cyrillic = h.cyrillic;
            field.widthChars = h.width / kTwipsPerCharacter;
            field.lines = h.lines;
            field.format = h.format;
            addMacros(field.onEnter, h.macro, "Eingabefeld");
            addItem(std::move(field));
            return;
        }
        case HyperKind::Button: {
            MacroButton button;
            button.picture = trimBlanks(h.picture);
            button.caption = trimBlanks(h.caption);
            addMacros(button.macros, h.macro, "Schaltfläche");
            addItem(std::move(button));
            return;
        }
        case HyperKind::Choice:
            addItem(Choice{.index = choices_++, .name = h.name, .key = trimBlanks(h.key), .radio = h.radio});
            return;
        }
    }

    void finish() {
        // Unpushed deep groups that never closed count as missing closes.
        missingCloses_ += tooDeep_;
        tooDeep_ = 0;
        while (stack_.size() > 1) {
            ++missingCloses_;
            // Each open group is closed as if its brace were there, so pictures, events and
            // hypertext items still finish.
            close();
        }
        if (!paragraph_.items.empty() || !pending_.empty()) paragraphEnd();
        if (extraCloses_ > 0) page_.errors.push_back(extraBraces(extraCloses_));
        if (missingCloses_ > 0) page_.errors.push_back(missingBraces(missingCloses_));
        if (depthExceeded_) page_.errors.push_back(groupsTooDeep(kMaxGroupDepth));
        if (controlBytes_ > 0) page_.errors.push_back(controlBytesText(controlBytes_));
    }

    std::string_view markup_;
    std::string_view body_;
    Page page_;
    // The base state is never popped; a close brace with only it left counts as extra.
    std::vector<GroupState> stack_{GroupState{}};
    std::vector<Hyper> hypers_;
    Paragraph paragraph_;
    Frame frame_ = Frame::None;
    Align align_ = Align::Left;
    std::string pending_;
    CharFormat pendingFormat_;
    long long pendingCharset_ = 0;
    ColourTable colours_;
    ToolBarReader toolBar_{0};
    std::size_t toolBarDepth_ = 0, eventDepth_ = 0, pictureDepth_ = 0;
    std::string eventText_, onCloseText_;
    std::string* eventTarget_ = &eventText_;
    std::string pictureName_;
    std::size_t fields_ = 0, choices_ = 0;
    std::size_t extraCloses_ = 0, missingCloses_ = 0, tooDeep_ = 0, controlBytes_ = 0, quotedGroups_ = 0;
    bool depthExceeded_ = false;
};

}  // namespace

// Each call reads with a fresh reader and state.
Page parsePage(std::string_view markup) { return PageReader(markup).read(); }

}  // namespace nerq::viewer
