// Sorting a large word list with the multi-level key comparison, as the dictionary indexes do:
// accented Russian keys (CP1251, "\acu " before the stressed vowel, some ё, some capitals).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "common/text/key_compare.h"

namespace {

using nerq::text::CodePage;

// CP1251 pieces from a UTF-8 list separated by "|".
std::vector<std::string> pieces(std::string_view utf8) {
    // Each piece runs up to the next "|"; at the last one find gives npos, so substr takes the
    // rest of the string and the loop returns. A trailing "|", as in the onset list, adds an empty
    // piece.
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const std::size_t bar = utf8.find('|', start);
        out.push_back(
            nerq::text::fromUtf8(utf8.substr(start, bar - start), CodePage::Cyrillic1251));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

// Makes pseudo-Russian words syllable by syllable from one seeded generator, so a given seed
// always yields the same sequence of words.
class WordMaker {
public:
    explicit WordMaker(unsigned seed) : random_(seed) {}

    std::string next() {
        // The repeated entries weight the count: of ten draws, one gives one syllable, three give
        // two, four give three and two give four.
        const std::size_t syllables = any(syllableCounts_);
        const std::size_t stressed = pick(syllables);
        std::string word;
        for (std::size_t i = 0; i < syllables; ++i) {
            word += any(onsets_);
            std::string vowel = any(vowels_);
            if (i == stressed) {
                // A stressed е becomes ё one time in four and then gets no mark; otherwise the
                // mark goes before the vowel only when the word has more than one syllable.
                if (vowel == yeSmall_ && pick(4) == 0) {
                    vowel = yoSmall_;  // ё carries the stress by itself
                } else if (syllables > 1) {
                    word += "\\acu ";
                }
            }
            word += vowel;
            if (pick(3) == 0) word += any(codas_);
        }
        // About one word in twelve gets its first byte, one CP1251 letter, made upper case.
        if (pick(12) == 0) word[0] = nerq::text::cyrUpper(word[0]);
        if (pick(50) == 0) word += any(glosses_);
        return word;
    }

private:
    // Uniform in [0, count - 1]; callers pass a count of at least one.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    template <class T>
    const T& any(const std::vector<T>& choices) {
        return choices[pick(choices.size())];
    }

    std::mt19937 random_;
    const std::vector<std::size_t> syllableCounts_ = {1, 2, 2, 2, 3, 3, 3, 3, 4, 4};
    const std::vector<std::string> onsets_ =
        pieces("б|в|г|д|ж|з|к|л|м|н|п|р|с|т|ф|х|ц|ч|ш|щ|ст|пр|кр|тр|гр|бр|сл|зв|дв|св|");
    const std::vector<std::string> vowels_ = pieces("а|е|и|о|у|ы|я|ю|э");
    const std::vector<std::string> codas_ = pieces("н|к|т|л|р|й|сть|ль|м|в");
    const std::vector<std::string> glosses_ = pieces(" (1)| (2)| (сущ.)| (разг.)");
    const std::string yeSmall_ = nerq::text::fromUtf8("е", CodePage::Cyrillic1251);
    const std::string yoSmall_ = nerq::text::fromUtf8("ё", CodePage::Cyrillic1251);
};

// Built once, on the first call, with a fixed seed, so both benchmarks sort the same million
// words.
const std::vector<std::string>& words() {
    static const std::vector<std::string> all = [] {
        WordMaker maker(4711);
        std::vector<std::string> list(1'000'000);
        for (auto& word : list) word = maker.next();
        return list;
    }();
    return all;
}

template <class Less>
void sortCopies(benchmark::State& state, Less less) {
    for (auto _ : state) {
        // The copy is made outside the timing, and each iteration sorts a fresh unsorted copy.
        state.PauseTiming();
        std::vector<std::string> keys = words();
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end(), less);
        benchmark::DoNotOptimize(keys.data());
    }
    // One item is one word of the list, per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words().size()));
}

void BM_SortAccentedRussianKeys(benchmark::State& state) {
    sortCopies(state, [](const std::string& a, const std::string& b) {
        // The three-way result of compareKeys becomes a strict less-than for std::sort.
        return nerq::text::compareKeys(a, b, nerq::text::kCyrillicCharset, 0,
                                       nerq::text::kCyrillicCharset) < 0;
    });
}
BENCHMARK(BM_SortAccentedRussianKeys)->Unit(benchmark::kMillisecond);

// The same sort in plain byte order: what moving and touching the strings costs by itself.
void BM_SortSameKeysByteOrder(benchmark::State& state) {
    sortCopies(state, std::less<std::string>());
}
BENCHMARK(BM_SortSameKeysByteOrder)->Unit(benchmark::kMillisecond);

}  // namespace
