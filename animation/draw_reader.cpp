/*
 * Parses the line-based drawing text into a TDrawObjList, with a private reader that holds a view
 * of the whole text and one position that only moves forward. readItems dispatches on the first
 * character of each line. At the top level it takes the list lines C, H and O, and comment lines
 * starting with ';'. It builds objects of the letters L, B, P, F and G, and a group recurses into
 * readItems for its braced children. Coordinates in the text are relative to the enclosing group's
 * offset, so nested offsets add up. parseDrawing resets the list's defaults before reading, and
 * readDrawingFile loads a size-limited file first.
 */
#include <charconv>
#include <fstream>
#include <limits>

#include "animation/draw_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {

namespace {

// Every read method advances pos_ past what it consumed, and none moves it back, so the order of
// calls follows the order of fields in a line.
class DrawReader {
public:
    explicit DrawReader(std::string_view text) : text_(text) {}

    // Returns at the top level on 'E' or at the end of the text, and inside a group on the line
    // holding '}', which it consumes; the list lines C, H and O are rejected inside groups.
    void readItems(TDrawObjList& list, TPoint origin, int depth) {
        for (;;) {
            skipBlanks();
            if (atEnd()) {
                // Running out of text inside a group is an error, while at depth 0 the end of the
                // text is as good as a final 'E'.
                if (depth > 0) throw NerqError(text::de("schließende Klammer \"}\" fehlt"));
                return;
            }
            const char c = text_[pos_];
            if (depth > 0 && c == '}') {
                nextLine();
                return;
            }
            // The 'E' is not consumed, and anything after it is never looked at.
            if (depth == 0 && c == 'E') return;
            if (c == ';') {
                nextLine();
            } else if (depth == 0 && (c == 'C' || c == 'H' || c == 'O')) {
                readListLine(list);
            } else if (c == 'L' || c == 'B' || c == 'P' || c == 'F' || c == 'G') {
                readObject(list, origin, depth);
            } else {
                unexpected();
            }
        }
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void skipBlanks() {
        while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    // To the end of the line, past one CR and one LF, then past blanks and tabs. A lone LF
    // ends a line too, so that files saved with Linux line ends read the same.
    void nextLine() {
        while (!atEnd() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        if (peek() == '\r') ++pos_;
        if (peek() == '\n') ++pos_;
        skipBlanks();
    }
    // Up to 80 characters of the text from the current position follow the message, to show where
    // reading stopped.
    [[noreturn]] void fail(const std::string& what) const {
        throw NerqError(what + std::string(text_.substr(pos_, 80)));
    }
    [[noreturn]] void unexpected() const { fail("unerwartete Daten\r"); }

    // Reads one optional comma, then a '$' hexadecimal number or an optionally negative decimal
    // one, with no blanks allowed after the sign or the '$'. For example, ", -12" gives -12, and
    // "$10" gives 16.
    std::int32_t number() {
        skipBlanks();
        if (peek() == ',') ++pos_;
        skipBlanks();
        const bool hex = peek() == '$';
        if (hex) ++pos_;
        const bool negative = !hex && peek() == '-';
        if (negative) ++pos_;
        std::uint64_t value = 0;
        const std::size_t start = pos_;
        auto digit = [&](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Stops at the first character that is not a digit of the chosen base, which is left for
        // the caller.
        for (int d; !atEnd() && (d = digit(text_[pos_])) >= 0; ++pos_) {
            value = value * (hex ? 16 : 10) + static_cast<unsigned>(d);
            // Checked at each digit against 32 bits, so a long run of digits cannot overflow the
            // 64-bit accumulator.
            if (value > 0xFFFFFFFFull) fail(text::de("Zahl zu groß\r"));
        }
        if (pos_ == start) fail("Zahl erwartet\r");
        // Hexadecimal takes the full unsigned 32-bit range and wraps into a signed value, so
        // "$FFFFFFFF" reads as -1.
        if (hex) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        // The extra 1 for a negative number admits -2147483648, while 2147483648 without a sign
        // fails.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0))
            fail(text::de("Zahl zu groß\r"));
        return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value));
    }
    // The x number is read before the y number, and both are shifted by the origin of the
    // enclosing group.
    TPoint point(TPoint origin) {
        const std::int32_t x = number();
        const std::int32_t y = number();
        return {origin.x + x, origin.y + y};
    }
    std::string restOfLine() {
        const std::size_t start = pos_;
        while (!atEnd() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // Only the one letter at the start of the line applies. C sets the stored number, H the header
    // and O the extent as x then y; the rest of the line is skipped.
    void readListLine(TDrawObjList& list) {
        const char c = text_[pos_++];
        if (c == 'C') list.storedNumber = number();
        if (c == 'H') {
            skipBlanks();
            // The header keeps the rest of the line verbatim, trailing blanks included.
            list.header = restOfLine();
        }
        if (c == 'O') list.extent = {number(), number()};
        nextLine();
    }

    // The quoted name and option text that may follow the type letter.
    void readNameAndOptions(TDrawObj& object) {
        skipBlanks();
        if (peek() == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            if (close == std::string_view::npos) fail(text::de("schließendes \" fehlt\r"));
            std::string name(text_.substr(pos_ + 1, close - pos_ - 1));
            const auto first = name.find_first_not_of(' ');
            // Spaces at both ends of the name are dropped, and a name of blanks only becomes
            // empty.
            object.name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
            pos_ = close + 1;
            skipBlanks();
        }
        if (peek() == '\'') {
            const std::size_t close = text_.find('\'', pos_ + 1);
            if (close == std::string_view::npos) fail(text::de("schließendes ' fehlt\r"));
            const std::string_view options = text_.substr(pos_ + 1, close - pos_ - 1);
            // Each "r" followed by a digit 0 to 3 sets that bit of rotationExempt, and other
            // characters are ignored. For example, 'r1r2' sets bits 1 and 2, giving 6.
            for (std::size_t i = 0; i + 1 < options.size(); ++i)
                if (options[i] == 'r' && options[i + 1] >= '0' && options[i + 1] <= '3')
                    object.rotationExempt |= static_cast<std::uint8_t>(1u << (options[i + 1] - '0'));
            pos_ = close + 1;
        }
    }

    // Reads exactly as many points as the contour already holds, between the pen fields and the
    // closed flag, where any non-zero value counts as closed.
    void readContour(TDrawContour& contour, TPoint origin) {
        contour.penColor = static_cast<TColor>(number());
        contour.penWidth = number();
        for (TPoint& p : contour.points) p = point(origin);
        contour.closed = number() != 0;
    }

    void readPolygon(TDrawPoly& poly, TPoint origin) {
        poly.penColor = static_cast<TColor>(number());
        poly.penWidth = number();
        poly.brushColor = static_cast<TColor>(number());
        // Commas between points are optional, and the points run until an 'E', which is consumed;
        // there is no limit on lines, only the count limit of kMaxPolygonPoints.
        for (;;) {
            skipBlanks();
            if (peek() == ',') ++pos_;
            skipBlanks();
            if (peek() == 'E') {
                ++pos_;
                return;
            }
            if (poly.points.size() >= kMaxPolygonPoints) fail("zu viele Punkte im Polygon\r");
            poly.points.push_back(point(origin));
        }
    }

    void readGroup(TDrawGroup& group, TDrawObjList& list, TPoint origin, int depth) {
        // depth counts the enclosing groups, so this group's children sit at depth + 1.
        if (depth + 1 > kMaxGroupDepth) fail("Gruppen zu tief geschachtelt\r");
        skipBlanks();
        group.offset = origin;
        // An offset is read only when it starts with '-' or a digit, so a '$' offset is not taken;
        // without one the group sits at the enclosing origin.
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) group.offset = point(origin);
        group.rotationCentre = group.offset;
        while (!atEnd() && text_[pos_] != '{' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        if (peek() != '{') throw NerqError(text::de("Klammer \"{\" für Gruppenbeginn erforderlich"));
        nextLine();
        // Children take the parent's extent, which has already been set by any earlier O line.
        group.children.extent = list.extent;
        readItems(group.children, group.offset, depth + 1);
        // The group shows the pen of its first contour child, and keeps its own pen when it has
        // none.
        if (const TDrawContour* first = firstContourOf(group.children)) {
            group.penColor = first->penColor;
            group.penWidth = first->penWidth;
        }
    }

    static const TDrawContour* firstContourOf(const TDrawObjList& list) {
        for (const auto& item : list.items)
            if (item->isContour()) return static_cast<const TDrawContour*>(item.get());
        return nullptr;
    }

    // Any letter not listed here makes a group; readItems only passes 'G' for this.
    static std::unique_ptr<TDrawObj> make(char type) {
        switch (type) {
        case 'L': return std::make_unique<TDrawLine>();
        case 'B': return std::make_unique<TDrawBezier>();
        case 'P': return std::make_unique<TDrawPoly>();
        case 'F': return std::make_unique<TDrawFlood>();
        default: return std::make_unique<TDrawGroup>();
        }
    }

    void readObject(TDrawObjList& list, TPoint origin, int depth) {
        const char type = text_[pos_++];
        auto made = make(type);
        readNameAndOptions(*made);
        // The object joins its list before its fields are read, so that a group's children
        // read up to an error stay in the drawing.
        TDrawObj& object = list.add(std::move(made));
        switch (type) {
        case 'L':
        case 'B': readContour(static_cast<TDrawContour&>(object), origin); break;
        case 'P': readPolygon(static_cast<TDrawPoly&>(object), origin); break;
        case 'F':
            object.penColor = static_cast<TColor>(number());
            object.points[0] = point(origin);
            break;
        // readItems has already consumed the line holding '}', so this branch must not skip
        // another line.
        default: readGroup(static_cast<TDrawGroup&>(object), list, origin, depth); return;
        }
        nextLine();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// Defaults apply when the text has no O or C line: an extent of 300 by 300, and -1 as the stored
// number that drawingText leaves out.
void parseDrawing(TDrawObjList& list, std::string_view text) {
    list.clear();
    list.extent = {300, 300};
    list.storedNumber = -1;
    list.header.clear();
    DrawReader(text).readItems(list, {0, 0}, 0);
    // Cleared after reading, so a freshly parsed drawing counts as unchanged.
    list.modified = false;
}

void readDrawingFile(TDrawObjList& list, const std::string& fileName) {
    // Cleared first, so a file that cannot be opened or is too large leaves an empty list.
    list.clear();
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw NerqError(text::de("Zeichnung kann nicht geöffnet werden:\r") + fileName);
    std::string text;
    // One byte beyond the limit is requested, so that a longer file is detected by the count
    // actually read.
    text.resize(kMaxDrawingFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxDrawingFileBytes) throw NerqError(text::de("Zeichnung ist zu groß:\r") + fileName);
    list.fileName = fileName;
    parseDrawing(list, text);
}

}  // namespace nerq::animation
