/*
 * Parses German-equivalent markup into a TDeStruct by recursive descent. Meanings are split by the
 * meaning separator and variants by the variant separator. A variant may open with Aktionsart
 * text, a leading comment and a "{" that starts a group, then has pieces (text, comments and
 * bracketed alternatives), and may end with "}" and a closing comment shared by the group. Parser
 * keeps one position in the text and appends to the structure as it goes. The first error throws a
 * Failure that run turns into a message in the structure's errors, so the structure keeps whatever
 * was parsed before the error.
 */
#include "lang/dictionary/meaning_parser.h"

#include <array>
#include <string>

#include "common/text/codepage.h"

namespace nerq::dictionary {
namespace {

// The messages, in UTF-8 here, given out in CP1252.
constexpr std::string_view kMeaningEndExpected = "‡ oder Ende erwartet";
constexpr std::string_view kNestedGroup = "{...} dürfen nicht geschachtelt sein";
constexpr std::string_view kCloseWithoutOpen = "} ohne zugehörige öffnende Klammer {";
constexpr std::string_view kGroupNotClosed = "fehlende schließende Klammer \"}\"";
constexpr std::string_view kAktionsartUnpaired = "unpaarige Aktionsarttext-Markierung #2";
constexpr std::string_view kCommentUnpaired = "unpaarige Klammer \"(\"";
constexpr std::string_view kOnlySeparatorAfterGroup = "nach {...} (...) kann nur † oder ‡ folgen";
constexpr std::string_view kCommentAfterGroup = "( erwartet nach }";
constexpr std::string_view kVariantEndExpected = "† ‡ oder Ende erwartet";
constexpr std::string_view kBracketExpected = "] erwartet (oder statt [...] muss {...} verwendet werden)";
constexpr std::string_view kBadBackslash = "unerlaubte Verwendung von Backslash \\";
constexpr std::string_view kClosingParenthesisUnpaired = "unpaarige runde Klammer";
constexpr std::string_view kBraceMisplaced =
    "Geschweifte Klammer } nur am Anfang oder nach ‡ (und ggf. folgender Klammerbemerkung) erlaubt";
constexpr std::string_view kTooDeep = "Klammern [...] zu tief geschachtelt (mehr als 100 Ebenen)";

static_assert(kMaxBracketDepth == 100, "the message names the limit");

// The only control words accepted after a backslash; any other word, or a backslash before a
// character not handled in parseBackslash, is an error.
constexpr std::array<std::string_view, 7> kControlWords = {"cchs",     "super", "sub", "nosupersub",
                                                           "softline", "hat",   "lang"};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Characters that end a run of plain text.
bool isSpecial(char c) { return isOneOf(c, std::string_view("\x02()/[]{}|\x86\x87", 12)); }

// Characters at which a piece sequence ends without error.
bool endsSequence(char c) { return isOneOf(c, std::string_view("\x02/]|}\x86\x87", 7)); }

// Single pass over text_: each parse function starts at pos_ and leaves pos_ after what it
// consumed, adding meanings, variants and pieces to the structure on the way.
class Parser {
public:
    Parser(std::string_view text, TDeStruct& structure) : text_(text), s_(structure) {}

    // The first error ends parsing. errors gets a line end, the message in CP1252, " bei: ", a
    // line end and the rest of the text from the error position, and the parts built so far stay
    // in the structure.
    void run() {
        try {
            parseStructure();
        } catch (const Failure& f) {
            s_.errors += "\r\n";
            s_.errors += text::de(f.message);
            s_.errors += " bei: \r\n";
            s_.errors += text_.substr(f.at);
        }
    }

private:
    // Thrown by fail and caught only in run; message refers to one of the constant messages above.
    struct Failure {
        std::size_t at;
        std::string_view message;
    };
    // An open "{" in the current meaning: the index of the variant that opened it and that
    // variant's leading comment, of which the group's later variants get a copy.
    struct Group {
        bool open = false;
        int firstVariant = 0;
        const TDePieceParenthese* leadingComment = nullptr;
    };

    // Past the end peek gives a zero character, which matches no markup character; the text holds
    // no zero byte, since parseMeanings cuts it at the first one.
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    bool atEnd() const { return pos_ >= text_.size(); }
    bool atSeparatorOrEnd() const { return atEnd() || peek() == kVariantSeparator || peek() == kMeaningSeparator; }
    // A blank right before the Aktionsart marker belongs to the Aktionsart text, so the piece and
    // text loops stop in front of it.
    bool atBlankBeforeMarker() const { return peek() == ' ' && peek(1) == kAktionsartMarker; }
    [[noreturn]] static void fail(std::size_t at, std::string_view message) { throw Failure{at, message}; }

    // Consumes the separator and at most one blank after it.
    void skipSeparator() {
        ++pos_;
        if (peek() == ' ') ++pos_;
    }

    void parseStructure() {
        // A meaning separator at the very start marks an empty first meaning; an empty text gives
        // no meanings at all.
        if (peek() == kMeaningSeparator) {
            s_.leadingEmpty = true;
            skipSeparator();
        }
        if (atEnd()) return;
        for (;;) {
            parseMeaning();
            if (atEnd()) return;
            if (peek() != kMeaningSeparator) fail(pos_, kMeaningEndExpected);
            skipSeparator();
        }
    }

    void parseMeaning() {
        // The meaning goes into the structure before it is parsed, so its parsed variants remain
        // after an error: "a † b}" keeps variants "a" and "b".
        s_.meanings.push_back(std::make_unique<TDeMeaning>(s_));
        TDeMeaning& meaning = *s_.meanings.back();
        Group group;
        for (;;) {
            parseVariant(meaning, group);
            if (peek() != kVariantSeparator) break;
            skipSeparator();
        }
        // A "{" whose "}" does not come before the meaning ends is reported at the end of the
        // meaning.
        if (group.open) fail(pos_, kGroupNotClosed);
    }

    void parseVariant(TDeMeaning& meaning, Group& group) {
        const int index = static_cast<int>(meaning.variants.size());
        meaning.variants.push_back(std::make_unique<TDeMeaningVar>(s_, index));
        TDeMeaningVar& variant = *meaning.variants.back();
        if (group.open) {
            if (peek() == '{') fail(pos_, kNestedGroup);
            // Inside a group no Aktionsart text, comment or "{" is parsed, and each variant gets
            // its own copy of the group's leading comment.
            if (group.leadingComment != nullptr) variant.leadingComment = group.leadingComment->copy();
        } else {
            // Outside a group the order is fixed: Aktionsart text, then a leading comment with one
            // blank after it, then "{", which opens a group sharing that comment.
            if (peek() == kAktionsartMarker) parseAktionsart(variant);
            if (peek() == '(') {
                variant.leadingComment = parseComment(index);
                if (peek() == ' ') {
                    variant.leadingComment->blankAfter = true;
                    ++pos_;
                }
            }
            if (peek() == '{') {
                ++pos_;
                // The pointer stays valid while the variant lives, since the vector holds the
                // variant through a unique_ptr.
                group = Group{true, index, variant.leadingComment.get()};
            }
        }
        parsePieces(variant.pieces, 0, index);
        // A "}" after the pieces closes the group; anything else but a separator or the end is an
        // error.
        if (peek() == '}') return closeGroup(meaning, group, variant);
        if (!atSeparatorOrEnd()) fail(pos_, kVariantEndExpected);
    }

    void closeGroup(TDeMeaning& meaning, Group& group, TDeMeaningVar& variant) {
        if (!group.open) fail(pos_, kCloseWithoutOpen);
        ++pos_;
        group.open = false;
        // The blank is consumed only when a comment follows, and is then recorded as that
        // comment's blankBefore.
        const bool blank = peek() == ' ' && peek(1) == '(';
        if (blank) ++pos_;
        if (peek() == '(') {
            auto comment = parseComment(variant.index());
            comment->blankBefore = blank;
            if (peek() == ' ') {
                comment->blankAfter = true;
                ++pos_;
            }
            // Every earlier variant of the group gets a copy of the closing comment and the
            // closing variant gets the original: in "{a † b} (alt)" variant 0 gets the copy.
            for (int i = group.firstVariant; i < variant.index(); ++i)
                meaning.variants[static_cast<std::size_t>(i)]->closingComment = comment->copy();
            variant.closingComment = std::move(comment);
            if (!atSeparatorOrEnd()) fail(pos_, kOnlySeparatorAfterGroup);
            return;
        }
        // "{a † b} † c": a blank before the next separator is as good as none.
        if (peek() == ' ' && (pos_ + 1 == text_.size() || peek(1) == kVariantSeparator || peek(1) == kMeaningSeparator))
            ++pos_;
        if (!atSeparatorOrEnd()) fail(pos_, kCommentAfterGroup);
    }

    void parseAktionsart(TDeMeaningVar& variant) {
        // The error for a missing closing marker points at the opening one.
        const std::size_t start = pos_++;
        variant.aaText = std::make_unique<TDePieceAAText>();
        TDePieceAAText& aa = *variant.aaText;
        // The piece loop stops at the closing marker or at the blank before it.
        parsePieces(aa, 0, variant.index());
        if (atBlankBeforeMarker()) {
            aa.blankBefore = true;
            ++pos_;
        }
        if (peek() != kAktionsartMarker) fail(start, kAktionsartUnpaired);
        ++pos_;
        if (peek() == ' ') {
            aa.blankAfter = true;
            ++pos_;
        }
    }

    // At "(": the comment up to the matching ")"; nested parentheses and escaped ones allowed.
    std::unique_ptr<TDePieceParenthese> parseComment(int variantIndex) {
        const std::size_t start = pos_;
        int depth = 0;
        // depth counts "(" from the opening one on, and a backslash skips the next character, so
        // escaped parentheses are not counted. The text between the outer pair is kept raw.
        for (std::size_t i = start; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '\\') {
                ++i;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                pos_ = i + 1;
                return std::make_unique<TDePieceParenthese>(std::string(text_.substr(start + 1, i - start - 1)),
                                                            variantIndex);
            }
        }
        fail(start, kCommentUnpaired);
    }

    void parsePieces(TPieceList& list, int depth, int variantIndex) {
        bool leadingBlank = false;
        // One blank in front is not stored as text but set as the first piece's leading blank,
        // unless it is the blank before an Aktionsart marker.
        if (peek() == ' ' && !atBlankBeforeMarker()) {
            leadingBlank = true;
            ++pos_;
        }
        // Stops without error at the end, at a blank before a marker or at a character that ends a
        // sequence; the caller decides whether that character may stand there.
        while (!atEnd() && !atBlankBeforeMarker() && !endsSequence(peek())) {
            const char c = peek();
            if (c == ')') fail(pos_, kClosingParenthesisUnpaired);
            if (c == '{') fail(pos_, kBraceMisplaced);
            if (c == '(') {
                list.add(parseComment(variantIndex));
            } else if (c == '[') {
                list.add(std::make_unique<TDePieceAlternat>());
            } else {
                // Any other character is not special, so parseText consumes at least one character
                // here and the loop moves on.
                list.add(std::make_unique<TDePieceSimple>(parseText()));
            }
            if (leadingBlank) {
                list.piece(list.size() - 1).setEdgeBlanks(true, false);
                leadingBlank = false;
            }
            // The alternatives piece is added first so its leading blank can be set on it, and its
            // alternatives are parsed in place afterwards.
            if (c == '[')
                parseAlternatives(static_cast<TDePieceAlternat&>(list.piece(list.size() - 1)), depth, variantIndex);
        }
    }

    void parseAlternatives(TDePieceAlternat& alternat, int depth, int variantIndex) {
        // Checked before the "[" is consumed. depth is 0 on the outermost brackets, so 100 nested
        // levels pass and the 101st fails, which also bounds the recursion.
        if (depth >= kMaxBracketDepth) fail(pos_, kTooDeep);
        ++pos_;
        TPieceList& alternatives = alternat.alternatives();
        for (;;) {
            alternatives.add(std::make_unique<TPieceList>());
            auto& alternative = static_cast<TPieceList&>(alternatives.piece(alternatives.size() - 1));
            parsePieces(alternative, depth + 1, variantIndex);
            // Any empty alternative makes the whole group optional, as in "[sehr /]".
            if (alternative.isBlank()) alternat.optional = true;
            const char c = peek();
            if (c == '/' || c == '|') {
                // The separator is stored with the alternative before it.
                alternatives.setSeparator(alternatives.size() - 1, c);
                ++pos_;
                continue;
            }
            // Any other stopping character, such as a separator or the end, means a missing "]".
            if (c != ']') fail(pos_, kBracketExpected);
            ++pos_;
            return;
        }
    }

    std::string parseText() {
        std::string text;
        while (!atEnd() && !atBlankBeforeMarker() && !isSpecial(peek())) {
            if (peek() == '\\') {
                parseBackslash(text);
            } else {
                text += peek();
                ++pos_;
            }
        }
        return text;
    }

    // Escapes of markup characters become the character; RTF escapes, control symbols and the
    // allowed control words (with their number and one blank) are kept as they stand.
    void parseBackslash(std::string& text) {
        const std::size_t at = pos_;
        const char next = peek(1);
        // Escaped markup characters become plain text, so the renderer no longer takes them for
        // markup.
        if (isOneOf(next, "()/[]|\x86\x87")) {
            text += next;
            pos_ += 2;
            return;
        }
        // Rich text escapes and control symbols keep their backslash and are passed on.
        if (isOneOf(next, "\\{}+-.=_~") && next != '\0') {
            text += '\\';
            text += next;
            pos_ += 2;
            return;
        }
        std::size_t end = pos_ + 1;
        while (end < text_.size() && isAsciiLetter(text_[end])) ++end;
        const std::string_view word = text_.substr(pos_ + 1, end - pos_ - 1);
        bool known = false;
        for (const auto w : kControlWords) known = known || w == word;
        if (!known) fail(at, kBadBackslash);
        while (end < text_.size() && isDigit(text_[end])) ++end;
        if (end < text_.size() && text_[end] == ' ') ++end;
        text += text_.substr(pos_, end - pos_);
        pos_ = end;
    }

    std::string_view text_;
    TDeStruct& s_;
    // Only ever moves forward; every branch of the parse functions advances it or fails.
    std::size_t pos_ = 0;
};

}  // namespace

std::unique_ptr<TDeStruct> parseMeanings(std::string_view text, std::string_view entryName) {
    // The value ends at a zero byte, as a stored value always does.
    text = text.substr(0, text.find('\0'));
    auto structure = std::make_unique<TDeStruct>(std::string(text), std::string(entryName));
    Parser(structure->source, *structure).run();
    return structure;
}

}  // namespace nerq::dictionary
