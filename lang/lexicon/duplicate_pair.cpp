/*
 * Decides whether two entries are the same headword entered twice by running checks from strictest
 * to loosest. The checks are: identical headers, then headers identical without marks. After that
 * the headword without qualifier must match ignoring case, and the qualifiers must agree. List or
 * reference entries, and unqualified entries with HE, are never duplicates at that stage. The
 * first check that decides returns the kind, or nothing.
 */
#include "lang/lexicon/duplicate_pair.h"

#include <algorithm>
#include <string>

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "common/text/marks.h"

namespace nerq::lexicon {
namespace {

struct NameParts {
    std::string headword;   // without the qualifier and the blank before it
    std::string qualifier;  // the text in a trailing pair of parentheses
};

// The qualifier is the text between the last '(' and a closing ')' at the very end, and the
// headword loses its trailing blanks. For example, "замок (крепость)" gives "замок" and
// "крепость". A name without both parentheses stays whole with an empty qualifier.
NameParts split(std::string name) {
    if (!name.ends_with(')')) return {name, {}};
    const std::size_t open = name.rfind('(');
    if (open == std::string::npos) return {name, {}};
    // The length size - open - 2 leaves out both parentheses. For "a(b)", size 4 and open 1 give
    // substr(2, 1), which is "b".
    NameParts parts{name.substr(0, open), name.substr(open + 1, name.size() - open - 2)};
    while (!parts.headword.empty() && parts.headword.back() == ' ') parts.headword.pop_back();
    return parts;
}

std::string withoutMarks(const std::string& name) {
    std::string bare = name;
    text::stripMarks(bare);
    return bare;
}

bool isDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isListOrReference(const TLexSection& s) {
    const auto w = s.value("W");
    return (w && text::westUpper(*w) == "LST") || s.value("R").has_value();
}

bool beginsWithCapital(const TLexSection& s) { return !s.header().empty() && text::isCyrCapital(s.header()[0]); }

}  // namespace

std::optional<int> duplicateKind(const TLexSection& a, const TLexSection& b) {
    if (a.header() == b.header()) return duplicate_kind::kSameName;
    const std::string bareA = withoutMarks(a.header());
    const std::string bareB = withoutMarks(b.header());
    if (bareA == bareB) return duplicate_kind::kSameWithoutMarks;
    // Headwords are compared here with their marks kept, only lowercased. The qualifiers below
    // come from the mark-free names.
    if (text::cyrLower(split(a.header()).headword) != text::cyrLower(split(b.header()).headword)) return std::nullopt;
    if (isListOrReference(a) || isListOrReference(b)) return std::nullopt;
    const std::string qa = split(bareA).qualifier;
    const std::string qb = split(bareB).qualifier;
    if ((qa.empty() && a.value("HE")) || (qb.empty() && b.value("HE"))) return std::nullopt;
    // When both entries are qualified or both are plain, they are duplicates only if the
    // qualifiers match ignoring case. Two plain entries reaching this point differ only in case
    // and give kind 4.
    if (qa.empty() == qb.empty())
        return text::cyrLower(qa) == text::cyrLower(qb) ? std::optional(duplicate_kind::kSameIgnoringCase) : std::nullopt;
    const TLexSection& qualified = qa.empty() ? b : a;
    const TLexSection& plain = qa.empty() ? a : b;
    // A qualifier made only of digits, as in "подорвать (2)", rules the pair out.
    if (isDigits(qa.empty() ? qb : qa)) return std::nullopt;
    if (beginsWithCapital(qualified) && !beginsWithCapital(plain)) return std::nullopt;
    return duplicate_kind::kOneQualified;
}

}  // namespace nerq::lexicon
