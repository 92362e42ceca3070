// The dictionary's candidate search: which entries a name written by a user or a renderer may
// mean, narrowed by flags.
#include <algorithm>

#include "common/text/words.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

using namespace lookup_flag;

// Only the header's first character is tested; used to spot names that begin with a dash.
bool begins(const JwlSection& e, char c) { return e->header().starts_with(c); }

// Of an entry and its base variant, both candidates, which one goes.
bool variantGoes(const TJwlSection& candidate, const TJwlSection& variant) {
    // The rules are tried in order: a variant with HE always stays, even when the candidate also
    // has HE; only after that does the candidate's HE make the variant go.
    if (variant.has("HE")) return false;
    if (candidate.has("HE")) return true;
    // When only the variant has a qualifier, it goes; when both do, it goes only if it carries a
    // homonym number.
    if (!variant.qualifier().empty()) return candidate.qualifier().empty() || variant.hasHomonymNumber();
    return false;
}

// Keeps one of each candidate and its base variant.
void mergeBaseVariants(std::vector<JwlSection>& candidates, std::string_view query) {
    // An index is used instead of an iterator because entries are erased inside the loop; i
    // advances only when nothing at or before it was removed.
    std::size_t i = 0;
    while (i < candidates.size()) {
        // Held as a value, not a reference, so it stays usable after the erasures below.
        const JwlSection candidate = candidates[i];
        // A candidate whose BV equals the query is dropped, and i stays on the element that slides
        // into its place.
        if (candidate->raw("BV") == query) {
            candidates.erase(candidates.begin() + std::ptrdiff_t(i));
            continue;
        }
        const JwlSection variant = candidate->baseVariantEntry();
        // The variant must be another candidate with the same header; the candidate itself is
        // never matched.
        const auto at = variant ? std::find_if(candidates.begin(), candidates.end(),
                                               [&](const JwlSection& c) {
                                                   return c->header() == variant->header() &&
                                                          c->header() != candidate->header();
                                               })
                                : candidates.end();
        if (at == candidates.end()) {
            ++i;
            continue;
        }
        if (variantGoes(*candidate, **at)) {
            // An erased variant before i shifts the candidate one place left; for [A, B] with A
            // the variant of B, i goes from 1 to 0, so B is checked again.
            if (std::size_t(at - candidates.begin()) < i) --i;
            candidates.erase(at);
        } else {
            candidates.erase(candidates.begin() + std::ptrdiff_t(i));
        }
    }
}

bool tabooStyle(const TJwlSection& e) {
    const std::string se = e.raw("SE");
    return se.starts_with('o') || se.starts_with('v');
}

bool personOrPlace(int wordClass) {
    // Word class 8 or any class in the inclusive range from kFirstName to kInhabitant.
    return wordClass == 8 || (wordClass >= word_class::kFirstName && wordClass <= word_class::kInhabitant);
}

bool phraseOrUnlisted(const TJwlSection& e) {
    const int wc = e.wordClass();
    return wc == word_class::kPhrase || wc == word_class::kOtherPhrase ||
           e.lexemeStatus().find('p') != std::string::npos;
}

std::string withUpperFirst(std::string s) {
    text::upperFirstLetter(s);
    return s;
}

}  // namespace

// Filters run in a fixed order: the qualifier, placeholders, the exact name, base-variant merging,
// then homonym numbers. Each later step sees only what the earlier ones kept.
std::vector<JwlSection> TJwlSections::candidates(std::string_view name, std::uint16_t flags) {
    std::vector<JwlSection> found;
    for (const lexicon::ConstSection& section : collect(name))
        if (JwlSection entry = asEntry(section)) found.push_back(std::move(entry));
    const std::string qualifier = qualifierOf(name);
    // Applied only when the query itself has a qualifier; otherwise every qualifier passes.
    if ((flags & kSameQualifier) && !qualifier.empty())
        std::erase_if(found, [&](const JwlSection& e) { return e->qualifier() != qualifier; });
    std::erase_if(found, [](const JwlSection& e) { return e->isPlaceholder(); });
    if (flags & kSkipExactName) {
        // Only the first entry whose header equals the query is removed.
        const auto exact = std::find_if(found.begin(), found.end(), [&](const JwlSection& e) { return e->header() == name; });
        if (exact != found.end()) found.erase(exact);
    }
    // Placeholders are already gone, so a candidate whose variant was filtered out finds no
    // partner and stays.
    if (flags & kMergeBaseVariants) mergeBaseVariants(found, name);
    if (flags & kNoHomonymNumbers)
        std::erase_if(found, [](const JwlSection& e) {
            return e->hasHomonymNumber() || (begins(e, '-') && e->wordClass() == word_class::kVerb);
        });
    return found;
}

// Returns 0 for an exact real entry (name untouched), 1 for a single result (name rewritten), 2
// for several and -1 for none; resultNames_ always holds the headers found.
int TJwlSections::lookup(std::string& name, std::uint16_t flags) {
    resultNames_.clear();
    // With kExactReal, an existing non-placeholder entry answers at once without the candidate
    // search.
    if (flags & kExactReal) {
        const JwlSection exact = find(name);
        if (exact && !exact->isPlaceholder()) {
            resultNames_.push_back(exact->header());
            return 0;
        }
    }
    std::vector<JwlSection> results;
    for (JwlSection& e : candidates(name, flags))
        if (!((flags & kSkipAuthored) && e->has("UR"))) results.push_back(std::move(e));
    std::erase_if(results, [&](const JwlSection& e) {
        return ((flags & kNoDashNames) && begins(e, '-')) || ((flags & kNoTaboo) && tabooStyle(*e)) ||
               ((flags & kNoPersonsOrPlaces) && personOrPlace(e->wordClass())) ||
               ((flags & kNoPhrasesOrUnlisted) && phraseOrUnlisted(*e));
    });
    for (const JwlSection& e : results) resultNames_.push_back(e->header());
    // Among several results, a name equal to the query up to the case of its first letter wins
    // alone: for query дом, results Дом and дома leave only Дом.
    if (resultNames_.size() > 1) {
        const std::string query = withUpperFirst(name);
        const auto same = std::find_if(resultNames_.begin(), resultNames_.end(),
                                       [&](const std::string& n) { return withUpperFirst(n) == query; });
        if (same != resultNames_.end()) resultNames_ = {*same};
    }
    if (resultNames_.empty()) return -1;
    if (resultNames_.size() > 1) return 2;
    // The single result replaces the query, cut to kMaxResultName bytes.
    name = resultNames_.front().substr(0, kMaxResultName);
    return 1;
}

// Tries the dashed form first with no flags, keeping only names with a dash at either end. When
// that finds nothing, it looks up the plain name again, with kExactReal when tryBoth is set.
int TJwlSections::lookupWithDash(std::string& name, bool dashAtEnd, bool tryBoth) {
    std::string dashed = name;
    if (dashAtEnd && !dashed.ends_with('-')) dashed += '-';
    if (!dashAtEnd && !dashed.starts_with('-')) dashed.insert(0, 1, '-');
    // Only the copy is passed, so a hit rewrites name below from resultNames_ and not through
    // lookup.
    const int result = lookup(dashed, 0);
    const auto dashedName = [](const std::string& n) { return n.starts_with('-') || n.ends_with('-'); };
    std::erase_if(resultNames_, [&](const std::string& n) { return !dashedName(n); });
    if (result >= 0 && !resultNames_.empty()) {
        if (resultNames_.size() > 1) return 2;
        name = resultNames_.front().substr(0, kMaxResultName);
        return 1;
    }
    // This second lookup clears resultNames_ itself, so the dashed results do not mix with it.
    return lookup(name, tryBoth ? kExactReal : 0);
}

}  // namespace nerq::dictionary
