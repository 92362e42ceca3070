#include "lang/names/second_variant.h"

#include "common/text/cyrillic_letters.h"
#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/orthography.h"

namespace nerq::names {
namespace {

using text::cyr;

bool isVelarLetter(char c) { return text::isVelar(c); }

// л, м, н, р or a vowel: the letters after which the velar alternation gives a second form.
bool allowsSecondForm(char c) {
    return c == cyr(U'л') || c == cyr(U'м') || c == cyr(U'н') || c == cyr(U'р') || text::isVowel(c);
}

std::string_view withoutLast(std::string_view s, char c) {
    return !s.empty() && s.back() == c ? s.substr(0, s.size() - 1) : s;
}

std::string alternated(char velar) { return text::consonantAlternation(std::string_view(&velar, 1)); }

// The chain is exactly "а" and the stem (a trailing apostrophe passed over) ends in a velar
// after л, м, н, р or a vowel: the stem's velar alternates.
std::optional<StemAndChain> alternateStem(std::string_view stem, std::string_view chain) {
    if (chain.size() != 1 || chain[0] != cyr(U'а')) return std::nullopt;
    const std::string_view core = withoutLast(stem, '\'');
    if (core.size() < 2 || !isVelarLetter(core.back()) || !allowsSecondForm(core[core.size() - 2])) return std::nullopt;
    std::string changed(core.substr(0, core.size() - 1));
    changed += alternated(core.back());
    changed += stem.substr(core.size());
    return StemAndChain{std::move(changed), std::string(chain)};
}

// The text in front of the chain's velar: one vowel, "#" or "v", optionally after a mark.
bool isSingleFillLetter(std::string_view front) {
    if (front.size() == 1 + text::kMarkLength && front[0] == '\\') front.remove_prefix(text::kMarkLength);
    return front.size() == 1 && (text::isVowel(front[0]) || front[0] == '#' || front[0] == 'v');
}

bool stemAllowsSecondForm(std::string_view stem) {
    const std::string_view core =
        stem.empty() || (stem.back() != '\'' && stem.back() != cyr(U'ь')) ? stem : stem.substr(0, stem.size() - 1);
    return !core.empty() && allowsSecondForm(core.back());
}

// The chain ends in a velar, "_" and "а": that velar alternates.
std::optional<StemAndChain> alternateChain(std::string_view stem, std::string_view chain) {
    const std::size_t n = chain.size();
    if (n <= 2 || !isVelarLetter(chain[n - 3]) || chain[n - 2] != '_' || chain[n - 1] != cyr(U'а')) return std::nullopt;
    const std::string_view front = chain.substr(0, n - 3);
    if (!isSingleFillLetter(front) && !(front.empty() && stemAllowsSecondForm(stem))) return std::nullopt;
    std::string changed(front);
    changed += alternated(chain[n - 3]);
    changed += chain.substr(n - 2);
    return StemAndChain{std::string(stem), std::move(changed)};
}

}  // namespace

std::optional<StemAndChain> secondVariant(std::string_view stem, std::string_view chain) {
    if (auto byStem = alternateStem(stem, chain)) return byStem;
    return alternateChain(stem, chain);
}

}  // namespace nerq::names
