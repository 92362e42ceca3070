// The dictionary's consistency check over what is loaded: the user dictionary, then the blocks.
#include "lang/lexicon/duplicate_pair.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::lexicon {

// Scans the user dictionary first, then each block that is loaded when the loop reaches it.
// collect may load further blocks on the way, and those are scanned too.
std::optional<TLexSections::DuplicatePair> TLexSections::findPair() {
    followMainFile();
    const auto pairAmong = [&](const SectionList& list) -> std::optional<DuplicatePair> {
        for (const LexSectionPtr& section : list) {
            if (section->hidden()) continue;
            const std::vector<ConstSection> alike = collect(section->header());
            // Every pair i<j of the tolerantly equal sections is tried, so a group of three gives
            // three tries; the first kind found ends the search.
            for (std::size_t i = 0; i < alike.size(); ++i)
                for (std::size_t j = i + 1; j < alike.size(); ++j)
                    if (const auto kind = duplicateKind(*alike[i], *alike[j])) return DuplicatePair{alike[i], alike[j], *kind};
        }
        return std::nullopt;
    };
    if (auto pair = pairAmong(user_)) return pair;
    for (const Block& block : blocks_)
        if (block.sections)
            if (auto pair = pairAmong(*block.sections)) return pair;
    return std::nullopt;
}

}  // namespace nerq::lexicon
