/*
 * Holds the pieces of a parsed German equivalent: plain text, parenthesised comments, lists of
 * pieces and sets of alternatives. Each piece either renders into one string or expands every line
 * of a vector, so that alternatives multiply the lines into all combinations. Pieces track blanks
 * at their edges so that joins never double a space, and setEdgeBlanks only ever adds blanks.
 * Expansion is bounded by kMaxExpandedLines and kMaxExpandedBytes, and ExpansionTooLarge is thrown
 * past either limit.
 */
#include "lang/dictionary/meaning_tree.h"

#include "lang/dictionary/meaning_text_util.h"

namespace nerq::dictionary {
namespace {

std::size_t bytesOf(const std::vector<std::string>& lines) {
    std::size_t bytes = 0;
    for (const auto& line : lines) bytes += line.size();
    return bytes;
}

void checkExpansionSize(const std::vector<std::string>& lines) {
    // Called on a finished result, because a nested alternative may already have multiplied the
    // lines again.
    if (lines.size() > kMaxExpandedLines || bytesOf(lines) > kMaxExpandedBytes) throw ExpansionTooLarge{};
}

}  // namespace

// ---- plain text

EdgeBlanks TDePieceSimple::edgeBlanks() const {
    return {!text_.empty() && text_.front() == ' ', !text_.empty() && text_.back() == ' '};
}

// Only adds missing blanks and never removes any.
void TDePieceSimple::setEdgeBlanks(bool leading, bool trailing) {
    const auto has = edgeBlanks();
    if (leading && !has.leading) text_.insert(text_.begin(), ' ');
    if (trailing && !has.trailing) text_.push_back(' ');
}

void TDePieceSimple::render(const TDeRenderFlags&, std::string& out) const { appendText(out, text_); }

// Plain text adds no combinations; it is appended to every line.
void TDePieceSimple::expand(const TDeRenderFlags&, std::vector<std::string>& lines) const {
    for (auto& line : lines) appendText(line, text_);
}

// ---- comment

std::unique_ptr<TDePieceParenthese> TDePieceParenthese::copy() const {
    auto c = std::make_unique<TDePieceParenthese>(text(), kCopy);
    c->blankBefore = blankBefore;
    c->blankAfter = blankAfter;
    return c;
}

// The flags are only ever OR-ed in, so a blank once set stays set.
void TDePieceParenthese::setEdgeBlanks(bool leading, bool trailing) {
    blankBefore = blankBefore || leading;
    blankAfter = blankAfter || trailing;
}

void TDePieceParenthese::render(const TDeRenderFlags& flags, std::string& out) const {
    if (!flags.commentsShown) return;
    // A leading blank is written only when something comes before the comment, so output never
    // starts with it.
    if (blankBefore && !out.empty()) appendText(out, " ");
    const bool grey = flags.commentsGrey && !flags.plain;
    // For example, "klein" renders as "{\cf4\i (klein)}" here, and as "(klein)" when plain or not
    // grey.
    if (grey) out += "{\\cf4\\i ";
    out += '(';
    out += text();
    out += ')';
    if (grey) out += '}';
    if (blankAfter) out += ' ';
}

// A comment multiplies nothing and is appended to each line as it would be rendered.
void TDePieceParenthese::expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const {
    for (auto& line : lines) render(flags, line);
}

// ---- piece list

void TPieceList::add(std::unique_ptr<TDePiece> piece, char separator) {
    pieces_.push_back(std::move(piece));
    // separators_ runs parallel to pieces_, so index i holds the separator after piece i.
    separators_.push_back(separator);
}

// True for an empty list, and for a list whose pieces are all space-only plain text; any comment
// or other piece makes it non-blank.
bool TPieceList::isBlank() const {
    for (const auto& piece : pieces_) {
        const auto* simple = dynamic_cast<const TDePieceSimple*>(piece.get());
        if (simple == nullptr || dynamic_cast<const TDePieceParenthese*>(piece.get()) != nullptr) return false;
        if (simple->text().find_first_not_of(' ') != std::string::npos) return false;
    }
    return true;
}

EdgeBlanks TPieceList::edgeBlanks() const {
    // An empty list reports no blanks on either side.
    if (pieces_.empty()) return {};
    return {pieces_.front()->edgeBlanks().leading, pieces_.back()->edgeBlanks().trailing};
}

void TPieceList::setEdgeBlanks(bool leading, bool trailing) {
    if (pieces_.empty()) return;
    if (leading) pieces_.front()->setEdgeBlanks(true, false);
    if (trailing) pieces_.back()->setEdgeBlanks(false, true);
}

void TPieceList::render(const TDeRenderFlags& flags, std::string& out) const {
    for (const auto& piece : pieces_) piece->render(flags, out);
}

void TPieceList::expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const {
    for (const auto& piece : pieces_) piece->expand(flags, lines);
}

// ---- alternatives

EdgeBlanks TDePieceAlternat::edgeBlanks() const {
    // Blanks inside the set are read from the first alternative only.
    const auto inner = alternatives_.size() == 0 ? EdgeBlanks{} : alternative(0).edgeBlanks();
    return {leadingBlank || inner.leading, trailingBlank || inner.trailing};
}

void TDePieceAlternat::setEdgeBlanks(bool leading, bool trailing) {
    leadingBlank = leadingBlank || leading;
    trailingBlank = trailingBlank || trailing;
}

namespace {

// After "|" the choices join with a bare slash, or a slash and a soft line break in RTF. Any other
// separator gives " / " in plain text, or "\~/ " or "\=/ " depending on defaultFont.
std::string_view joinerAfter(char separator, const TDeRenderFlags& flags) {
    if (separator == '|') return flags.plain || flags.defaultFont ? "/" : "/\\softline ";
    if (flags.plain) return " / ";
    return flags.defaultFont ? "\\~/ " : "\\=/ ";
}

}  // namespace

// The separator stored after a choice decides the joiner before the next shown choice. Blank
// alternatives are skipped and leave that separator unchanged. In plain text, "a" and "b"
// separated by "/" give "a / b".
void TDePieceAlternat::renderChoices(const TDeRenderFlags& flags, std::string& out) const {
    bool first = true;
    char separator = '/';
    std::string choice;
    for (std::size_t i = 0; i < alternatives_.size(); ++i) {
        const auto& alt = alternative(i);
        if (alt.isBlank()) continue;
        choice.clear();
        alt.render(flags, choice);
        if (!first) {
            std::string_view joiner = joinerAfter(separator, flags);
            // Blanks are dropped on both sides of the joiner, so neither out nor the choice adds a
            // second space.
            if (joiner.front() == ' ' && endsWithBlank(out)) joiner.remove_prefix(1);
            out += joiner;
            if (joiner.back() == ' ' && !choice.empty() && choice.front() == ' ') choice.erase(0, 1);
        }
        out += choice;
        separator = alternatives_.separator(i);
        first = false;
    }
}

// The joined content is trimmed, and its edge blanks are written outside the brackets, so an
// optional group becomes " (core) " rather than "( core )". When the core is empty, only the
// blanks remain.
void TDePieceAlternat::render(const TDeRenderFlags& flags, std::string& out) const {
    if (optional && !flags.optionalShown) return;
    std::string content;
    renderChoices(flags, content);
    const bool lead = leadingBlank || (!content.empty() && content.front() == ' ');
    const bool trail = trailingBlank || (!content.empty() && content.back() == ' ');
    const auto first = content.find_first_not_of(' ');
    const auto last = content.find_last_not_of(' ');
    const std::string_view core =
        first == std::string::npos ? std::string_view{} : std::string_view(content).substr(first, last - first + 1);
    if (lead) appendText(out, " ");
    if (optional && !core.empty()) {
        const bool grey = flags.optionalGrey && !flags.plain;
        out += grey ? "{\\cf4 " : "(";
        out += core;
        out += grey ? "}" : ")";
    } else {
        out += core;
    }
    if (trail) out += ' ';
}

void TDePieceAlternat::expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const {
    if (optional && !flags.optionalShown) return;
    const std::size_t count = alternatives_.size();
    if (count == 0) return;
    // The limits are divided by count before multiplying, so the check itself cannot overflow.
    if (lines.size() > kMaxExpandedLines / count || bytesOf(lines) > kMaxExpandedBytes / count)
        throw ExpansionTooLarge{};
    if (leadingBlank)
        for (auto& line : lines) appendText(line, " ");
    std::vector<std::string> result;
    result.reserve(lines.size() * count);
    // Line by line, so that the lines keep the order in which the choices are written.
    std::vector<std::string> partial;
    // For lines L1, L2 and choices a, b the result is L1a, L1b, L2a, L2b.
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < count; ++i) {
            partial.assign(1, line);
            alternative(i).expand(flags, partial);
            for (auto& l : partial) result.push_back(std::move(l));
        }
    }
    checkExpansionSize(result);
    lines = std::move(result);
    if (trailingBlank)
        for (auto& line : lines) appendText(line, " ");
}

}  // namespace nerq::dictionary
