// Which entry a name with an optional qualifier in parentheses ("замок (2)") denotes.
#include <algorithm>

#include "common/text/case_map.h"
#include "common/text/marks.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::lexicon {
namespace {

// The text inside a trailing pair of parentheses; empty without one.
std::string qualifier(std::string_view name) {
    // For the ASCII name "a (2)": size 5 and "(" at 2 give substr(3, 1) = "2"; a ")" without "("
    // gives an empty qualifier.
    if (!name.ends_with(')')) return {};
    const std::size_t open = name.rfind('(');
    if (open == std::string_view::npos) return {};
    return std::string(name.substr(open + 1, name.size() - open - 2));
}

// Equal, where a secondary-stress mark of the searched name may stand for an acute or a
// secondary-stress mark of the candidate.
bool matchesWithSecondaryStress(std::string_view searched, std::string_view candidate) {
    // Mark sequences are kMarkLength bytes long; both cursors step over them together.
    std::size_t i = 0, j = 0;
    while (i < searched.size() && j < candidate.size()) {
        if (searched.substr(i).starts_with(text::kDotMark) &&
            (candidate.substr(j).starts_with(text::kAcuteMark) || candidate.substr(j).starts_with(text::kDotMark))) {
            i += text::kMarkLength;
            j += text::kMarkLength;
            continue;
        }
        if (searched[i++] != candidate[j++]) return false;
    }
    // A match needs both names consumed completely, so a prefix does not match.
    return i == searched.size() && j == candidate.size();
}

bool hyphenFramed(std::string_view name) { return name.starts_with('-') && name.ends_with('-'); }

// The only candidate that passes, or null.
ConstSection only(const std::vector<ConstSection>& candidates, const auto& passes) {
    // Null when no candidate passes and also when two or more do.
    ConstSection chosen;
    for (const ConstSection& c : candidates) {
        if (!passes(*c)) continue;
        if (chosen) return nullptr;
        chosen = c;
    }
    return chosen;
}

ConstSection choose(std::string_view name, std::vector<ConstSection> candidates, const NameCompare& tolerant) {
    const std::string wanted = qualifier(name);
    if (candidates.size() > 1 && !wanted.empty()) {
        // tolerant returns 0 for equal, so only candidates whose qualifier tolerantly equals the
        // wanted one stay.
        std::erase_if(candidates, [&](const ConstSection& c) { return tolerant(qualifier(c->header()), wanted) != 0; });
    } else if (candidates.size() > 1) {
        // Without a qualifier, the single unqualified candidate wins if it equals the name,
        // allowing a secondary-stress mark to stand for an acute.
        const ConstSection plain =
            only(candidates, [](const TLexSection& c) { return qualifier(c.header()).empty(); });
        if (plain && matchesWithSecondaryStress(name, plain->header())) return plain;
    }
    // The tie-breakers below apply in order: same text ignoring Cyrillic case, then same hyphen
    // framing, then the only candidate with an HE value. A tie at a step falls through to the
    // next, and null is returned if every step ties.
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
    const std::string lowered = text::cyrLower(name);
    if (auto c = only(candidates, [&](const TLexSection& s) { return text::cyrLower(s.header()) == lowered; })) return c;
    if (auto c = only(candidates, [&](const TLexSection& s) { return hyphenFramed(s.header()) == hyphenFramed(name); }))
        return c;
    return only(candidates, [](const TLexSection& s) { return s.value("HE").has_value(); });
}

}  // namespace

ConstSection TLexSections::pick(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const ConstSection found = find(name)) {
        const std::string& body = found->body();
        // A direct hit is taken unless its body begins with "-"; a body beginning "-\r;[\r" is
        // taken even so.
        if (!body.starts_with('-') || body.starts_with("-\r;[\r")) return found;
    }
    std::string bare(name);
    // "|" is removed before collecting, because stored headers lose it when they are read.
    std::erase(bare, '|');
    const ConstSection chosen = choose(name, collect(bare), comparisons_.tolerant);
    const std::string wanted = qualifier(name);
    // With one candidate choose applies no qualifier filter, so this exact comparison rejects an
    // entry whose qualifier differs.
    if (chosen && !wanted.empty() && qualifier(chosen->header()) != wanted) return nullptr;
    return chosen;
}

}  // namespace nerq::lexicon
