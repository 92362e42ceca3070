/*
 * Reads article template text into a tree of literals, requests and optional parts, then fills it
 * in through a callback. joinLines first drops comment lines and line breaks and records each kept
 * byte's source line. Parser then walks the joined text with one shared position, recursing at
 * each "[[". Only the first error is kept; it stops parsing and empties the result. expand keeps
 * an optional part only when some request inside it answered non-empty.
 */
#include "lang/dictionary/article_template.h"

namespace nerq::dictionary {
namespace {

// The request text is everything between these marks, taken unchanged.
constexpr std::string_view kRequestOpen = "<<";
constexpr std::string_view kRequestClose = ">>";
constexpr std::string_view kOptionalOpen = "[[";
constexpr std::string_view kOptionalClose = "]]";
// Deeper nesting is no template a person writes; it would only exhaust the stack.
constexpr int kMaxNesting = 50;

// The text without comment lines and line breaks; each kept byte remembers its line for messages.
struct Joined {
    // text and lines stay the same length, so a byte's index into text is its index into lines.
    std::string text;
    std::vector<int> lines;
};

Joined joinLines(std::string_view text) {
    Joined joined;
    int line = 1;
    // The line counter rises once per physical line, including dropped comment lines, so messages
    // name the line in the file. Empty text runs no iteration.
    for (std::size_t begin = 0; begin < text.size(); ++line) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(begin, end - begin);
        // Strips the "\r" of a CRLF ending so it does not become part of the text.
        if (content.ends_with('\r')) content.remove_suffix(1);
        // Only a ";" in the first column makes a comment. The whole line goes, and the lines
        // record gets no entries for it.
        if (!content.starts_with(';')) {
            joined.text += content;
            joined.lines.insert(joined.lines.end(), content.size(), line);
        }
        begin = end + 1;
    }
    return joined;
}

class Parser {
public:
    explicit Parser(const Joined& joined) : joined_(joined) {}

    // parts(0) also stops at a "]]", so text left over at top level means a "]]" had no matching
    // "[[". For example, "[[a]]]]" fails after its first pair.
    ArticleTemplate run() {
        ArticleTemplate result;
        result.parts = parts(0);
        if (error_.empty() && pos_ < text().size()) fail("\"]]\" ohne \"[[\"");
        result.error = error_;
        // A failed parse yields no parts, only the error.
        if (!error_.empty()) result.parts.clear();
        return result;
    }

private:
    std::string_view text() const { return joined_.text; }

    void fail(std::string_view what) {
        // A later failure, raised while unwinding, cannot overwrite the first message.
        if (!error_.empty()) return;
        // pos_ is clamped to the last byte, so an error found at the end of the text reports the
        // last kept line. With no bytes the line is 1.
        const int line = joined_.lines.empty() ? 1 : joined_.lines[std::min(pos_, joined_.lines.size() - 1)];
        error_ = "Zeile " + std::to_string(line) + ": " + std::string(what);
    }

    // Parts up to the end of the text or the "]]" closing the optional part at this depth.
    TemplateParts parts(int depth) {
        TemplateParts out;
        std::string literal;
        const auto flush = [&] {
            if (!literal.empty()) out.push_back({TemplateLiteral{std::move(literal)}});
            literal.clear();
        };
        while (pos_ < text().size() && error_.empty()) {
            const std::string_view rest = text().substr(pos_);
            // The "]]" is left unconsumed: optional checks for it, and run reports it as stray.
            if (rest.starts_with(kOptionalClose)) break;
            if (rest.starts_with(kRequestOpen)) {
                flush();
                request(out);
            } else if (rest.starts_with(kOptionalOpen)) {
                flush();
                optional(out, depth);
            } else {
                // Any other byte is literal, including a lone ">" or "]".
                literal += text()[pos_++];
            }
        }
        flush();
        return out;
    }

    void request(TemplateParts& out) {
        // The search starts after "<<" and takes the first ">>". Any "[[" or "<<" before it
        // becomes part of the request text.
        const std::size_t close = text().find(kRequestClose, pos_ + kRequestOpen.size());
        if (close == std::string_view::npos) return fail("\"<<\" ohne \">>\"");
        const std::string_view request = text().substr(pos_ + kRequestOpen.size(), close - pos_ - kRequestOpen.size());
        if (request.empty()) return fail("leere Anforderung \"<<>>\"");
        out.push_back({TemplateRequest{std::string(request)}});
        pos_ = close + kRequestClose.size();
    }

    void optional(TemplateParts& out, int depth) {
        // Checked before recursing, so recursion depth never passes kMaxNesting however many "[["
        // the text holds.
        if (depth >= kMaxNesting) return fail("\"[[\" zu tief verschachtelt");
        const std::size_t open = pos_;
        pos_ += kOptionalOpen.size();
        TemplateOptional part{parts(depth + 1)};
        if (!error_.empty()) return;
        // The inner call ended at the end of the text instead of at "]]". pos_ goes back to the
        // "[[" so the message names its line.
        if (!text().substr(pos_).starts_with(kOptionalClose)) {
            pos_ = open;
            return fail("\"[[\" ohne \"]]\"");
        }
        pos_ += kOptionalClose.size();
        out.push_back({std::move(part)});
    }

    const Joined& joined_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Appends the parts' text; true when at least one request in them answered.
bool expand(const TemplateParts& parts, const std::function<std::string(std::string_view)>& ask, std::string& out) {
    // Literals never count as an answer, so an optional part holding only text, such as "[[nur
    // Text]]", vanishes.
    bool answered = false;
    for (const TemplatePart& part : parts) {
        if (const auto* literal = std::get_if<TemplateLiteral>(&part.value)) {
            out += literal->text;
        } else if (const auto* request = std::get_if<TemplateRequest>(&part.value)) {
            const std::string answer = ask(request->request);
            answered = answered || !answer.empty();
            out += answer;
        } else {
            std::string inner;
            // The inner text is built apart and appended only if something in it answered. A
            // nested part that answered also counts for the enclosing one.
            if (expand(std::get<TemplateOptional>(part.value).parts, ask, inner)) {
                out += inner;
                answered = true;
            }
        }
    }
    return answered;
}

}  // namespace

ArticleTemplate parseArticleTemplate(std::string_view text) {
    // Parser keeps a reference to joined, which lives until the call returns.
    const Joined joined = joinLines(text);
    return Parser(joined).run();
}

std::string expandArticleTemplate(const ArticleTemplate& articleTemplate,
                                  const std::function<std::string(std::string_view)>& ask) {
    std::string out;
    // The top-level answered flag is unused: top-level text always appears, even when every
    // request there is empty.
    expand(articleTemplate.parts, ask, out);
    return out;
}

}  // namespace nerq::dictionary
