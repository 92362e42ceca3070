#include "common/text/form_abbreviation.h"

#include <algorithm>
#include <utility>

#include "common/text/words.h"

namespace nerq::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The base without its last n letters (bytes); empty when n exceeds its length.
std::string_view dropLast(std::string_view base, std::size_t n) {
    return base.substr(0, base.size() - std::min(n, base.size()));
}

// Reads one or two digits at text[i] and advances i past them.
std::size_t readCount(std::string_view text, std::size_t& i) {
    std::size_t n = 0;
    for (int digits = 0; digits < 2 && i < text.size() && isDigit(text[i]); ++digits, ++i)
        n = n * 10 + std::size_t(text[i] - '0');
    return n;
}

// Appends text to out with every tilde replaced by the base it stands for.
std::string expandTildes(std::string out, std::string_view text, std::string_view base, bool lowerCase) {
    for (std::size_t i = 0; i < text.size();) {
        const char previous = i > 0 ? text[i - 1] : (out.empty() ? '\0' : out.back());
        if (text[i] != '~' || previous == '\\') {
            out += text[i++];
            continue;
        }
        ++i;
        std::string inserted(base);
        if (i < text.size() && text[i] == ':') {
            ++i;
        } else if (i < text.size() && isDigit(text[i])) {
            inserted = dropLast(base, readCount(text, i));
            if (i < text.size() && text[i] == ':') ++i;
        }
        if (lowerCase && out.empty()) lowerFirstLetter(inserted);
        out += inserted;
    }
    return out;
}

// Steps 2 to 4 for a pattern that has passed the emptiness test.
std::string expandPattern(std::string_view base, std::string_view pattern, const FormOptions& options) {
    if (pattern.empty() || !isDigit(pattern[0])) {
        if (!pattern.empty() && pattern[0] == ':') pattern.remove_prefix(1);
        return expandTildes({}, pattern, base, options.lowerCase);
    }
    std::size_t i = 0;
    const std::size_t n = readCount(pattern, i);
    if (i < pattern.size() && pattern[i] == ':') ++i;
    std::string front(base);
    if (options.lowerCase) lowerFirstLetter(front);
    std::string out(dropLast(front, n));
    if (options.separator != '\0') out += options.separator;
    // Only the pattern's own text is searched for tildes, so a tilde inside the base stays as it is.
    return expandTildes(std::move(out), pattern.substr(i), base, options.lowerCase);
}

}  // namespace

std::optional<std::string> expandForm(std::string_view base, std::string_view pattern, const FormOptions& options) {
    if (pattern.empty()) return std::nullopt;
    return expandPattern(base, pattern, options);
}

std::optional<std::string> expandDictionaryForm(std::string_view base, std::string_view pattern, std::size_t k,
                                                const FormOptions& options) {
    const bool percent = !pattern.empty() && pattern[0] == '%';
    if (percent) pattern.remove_prefix(1);
    if (pattern.empty()) return std::nullopt;
    const std::string_view tail = base.substr(std::min(k, base.size()));
    std::string replaced;
    for (char c : pattern) {
        if (c == '*')
            replaced += tail;
        else
            replaced += c;
    }
    std::string form = expandPattern(base, replaced, options);
    return percent ? "%" + form : form;
}

}  // namespace nerq::text
