/*
 * Renders viewer rich text as plain UTF-8 lines for a terminal. readRichFragment drives a
 * ReadableWriter through RichSink callbacks. Text goes to the output or, inside a table, to the
 * current cell, as target() chooses. Cells are flattened to one line, gathered into rows and
 * written as aligned columns when the table ends. Notes wait on a stack until their pop-up ends
 * and are then appended in brackets.
 */
#include "common/text/rich_readable.h"

#include <algorithm>
#include <vector>

#include "common/text/rich_reader.h"

namespace nerq::text {
namespace {

// Two blanks separate table columns.
constexpr std::string_view kColumnGap = "  ";

// A note's text on one line: its line ends and runs of blanks become one blank.
std::string oneLine(std::string_view text) {
    std::string out;
    // Starting as if after a blank drops leading blanks, and a blank is written only before the
    // next word, so " a \n b " gives "a b".
    bool blank = true;  // drops leading blanks
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// "JWL,ASPD,DIF" of "TB(JWL,ASPD,DIF)".
std::string tableArguments(std::string_view call) {
    // Drops three characters, the length of TB(, and a closing parenthesis if there is one; a
    // shorter call becomes empty.
    call.remove_prefix(std::min<std::size_t>(3, call.size()));
    if (call.ends_with(')')) call.remove_suffix(1);
    return std::string(call);
}

std::string withoutTrailingBlanks(std::string_view text) {
    std::string out;
    std::size_t begin = 0;
    // The <= handles the part after the last LF, even when it is empty.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        out += line;
        // Line ends inside the text are kept and the loop below drops those at the end, so "a
        // \n\n" gives "a".
        if (end < text.size()) out += '\n';
        begin = end + 1;
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

class ReadableWriter : public RichSink {
public:
    std::string result() {
        // A table cut off at the end of the text is still printed.
        if (!row_.empty() || !cell_.empty()) rowEnd();
        if (!rows_.empty()) tableEnd();
        return withoutTrailingBlanks(out_);
    }

    void text(std::string_view utf8, const RichStyle&) override {
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            // U+00A0 is two bytes in UTF-8; it is written as one blank and its second byte is
            // skipped.
            if (utf8.substr(i).starts_with("\u00A0")) {  // a blank that does not break
                target() += ' ';
                ++i;
            } else {
                target() += utf8[i];
            }
        }
    }
    void link(const RichLink& link, const RichStyle&) override {
        switch (link.kind) {
            case RichLink::Kind::Entry: target() += link.target; break;
            case RichLink::Kind::Table: target() += "[Tabelle " + tableArguments(link.call) + "]"; break;
            case RichLink::Kind::Other: break;
        }
    }
    // A cell is one line, so line ends, paragraph ends and tabs inside a table become blanks.
    void lineBreak() override { target() += inTable_ ? ' ' : '\n'; }
    void paragraphEnd() override { target() += inTable_ ? ' ' : '\n'; }
    void tab() override { target() += inTable_ ? ' ' : '\t'; }

    void popupBegin(const RichPopup& popup) override {
        // Records where the pop-up's text starts, by string and length. Macro pop-ups get an empty
        // note, which popupEnd drops.
        notes_.push_back({popup.kind == RichPopup::Kind::Macro ? std::string() : oneLine(popup.text), &target(),
                          target().size()});
    }
    void popupEnd() override {
        if (notes_.empty()) return;
        const Note note = notes_.back();
        notes_.pop_back();
        if (note.text.empty()) return;
        // Text counts as visible if the target grew or changed between out_ and a cell; only then
        // a blank separates the note. So {\se{\p\v veraltet}} gives [veraltet], while a note after
        // text gives "sehr alte [...]".
        const bool visible = note.where != &target() || target().size() > note.start;
        std::string& into = target();
        if (visible && !into.empty() && into.back() != ' ' && into.back() != '\n') into += ' ';
        into += "[" + note.text + "]";
    }

    void rowBegin() override {
        // Puts the table on its own line.
        if (!inTable_ && !out_.empty() && out_.back() != '\n') out_ += '\n';
        inTable_ = true;
    }
    void cellEnd() override {
        row_.push_back(oneLine(cell_));
        cell_.clear();
    }
    void rowEnd() override {
        // Keeps a cell that has text but no \cell. An empty one is not added, so \cell\row adds no
        // extra cell.
        if (!cell_.empty()) cellEnd();
        rows_.push_back(std::move(row_));
        row_.clear();
    }
    void tableEnd() override {
        std::vector<std::size_t> widths;
        for (const auto& row : rows_) {
            // Rows may differ in cell count, so widths grows to fit the longest row.
            if (widths.size() < row.size()) widths.resize(row.size(), 0);
            for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
        for (const auto& row : rows_) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (c > 0) line += kColumnGap;
                line += row[c];
                // The last cell gets no padding. An empty last cell can still leave padding from
                // the cell before it, which result() strips.
                if (c + 1 < row.size()) line.append(widths[c] - displayWidth(row[c]), ' ');
            }
            out_ += line + '\n';
        }
        rows_.clear();
        inTable_ = false;
    }

private:
    // A pending note: its one-line text, the string it began in, and that string's length at the
    // time.
    struct Note {
        std::string text;
        const std::string* where;
        std::size_t start;
    };

    // Text goes into the current cell inside a table and into the output outside one.
    std::string& target() { return inTable_ ? cell_ : out_; }

    std::string out_;
    bool inTable_ = false;
    std::string cell_;
    std::vector<std::string> row_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<Note> notes_;
};

}  // namespace

std::size_t displayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, pos);
        // Code points in U+0300 to U+036F, the combining diacritical marks, take no column;
        // ку́пить has 7 code points and width 6.
        if (!(c >= 0x0300 && c <= 0x036F)) ++width;
    }
    return width;
}

std::string richToReadableText(std::string_view rich, CodePage start) {
    ReadableWriter writer;
    readRichFragment(rich, writer, start);
    return writer.result();
}

}  // namespace nerq::text
