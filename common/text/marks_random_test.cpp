// Random byte strings through every mark and word operation (and, for robustness, the other text
// operations of this unit). Overruns are caught by the sanitizer build; here the invariants that
// must hold for any input are checked. The seed is fixed, so a failure is reproducible.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "common/text/form_abbreviation.h"
#include "common/text/marks.h"
#include "common/text/orthography.h"
#include "common/text/rich_text.h"
#include "common/text/words.h"

namespace nerq::text {
namespace {

constexpr int kRounds = 100'000;
constexpr std::uint32_t kSeed = 0x5EED1251u;

// Bytes the generator favours: the letters of the control words, blanks, backslashes, Cyrillic
// vowels, ё/Ё, ь, the mark codes and the syllable boundary, hyphens and digits.
constexpr std::string_view kFavoured =
    "\\\\\\\\acugrdotbl   --12"
    "\xE0\xE5\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xC0\xC5\xCE\xB8\xA8\xB8\xA8\xFC\xDC\xF6\xE6"
    "\x19\x1A\x1C\x16";

class Generator {
public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}

    std::string next() {
        std::string s;
        const int length = pick(0, 64);
        while (int(s.size()) < length) {
            const int kind = pick(0, 9);
            if (kind < 2) {
                // A whole mark or a piece of one, so that the marks are really met.
                static constexpr std::array<std::string_view, 6> pieces = {"\\acu ", "\\gra ", "\\dot ",
                                                                           "\\obl ", "\\acu", "\\ac"};
                s += pieces[std::size_t(pick(0, int(pieces.size()) - 1))];
            } else if (kind < 8) {
                s += kFavoured[std::size_t(pick(0, int(kFavoured.size()) - 1))];
            } else {
                s += char(pick(0, 255));
            }
        }
        if (int(s.size()) > length) s.resize(std::size_t(length));
        return s;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_;
};

bool holdsRawCodes(std::string_view s) {
    return s.find_first_of(std::string_view("\x16\x19\x1A\x1C", 4)) != std::string_view::npos;
}

bool holdsStressWord(std::string_view s) {
    return s.find(kAcuteWord) != std::string_view::npos || s.find(kGraveWord) != std::string_view::npos ||
           s.find(kDotWord) != std::string_view::npos;
}

bool holdsYo(std::string_view s) { return s.find_first_of("\xA8\xB8") != std::string_view::npos; }

TEST(MarksRandom, InvariantsHoldForRandomBytes) {
    Generator gen(kSeed);
    for (int round = 0; round < kRounds; ++round) {
        const std::string input = gen.next();
        SCOPED_TRACE(::testing::Message() << "round " << round << ", input of " << input.size() << " bytes");
        const std::size_t n = input.size();
        const std::size_t p = std::size_t(gen.pick(0, int(n) + 2));

        // Queries: positions within 0..length.
        const std::size_t stress = findMainStress(input);
        ASSERT_LE(stress, n);
        if (stress > 0) { ASSERT_TRUE(input[stress - 1] == '\\' || holdsYo(input.substr(stress - 1, 1))); }
        (void)hasMarkAfterLastVowel(input);
        ASSERT_LE(firstLetter(input, p), n);
        if (const std::size_t f = firstLetter(input, p); f > 0) { ASSERT_GE(f, p); }
        ASSERT_LE(lastLetter(input, p), std::min(p, n));
        ASSERT_LE(lastLetter(input), n);
        for (std::size_t i = 0; i <= n + 1; ++i)
            if (isWordSeparator(input, i)) { ASSERT_EQ(input[i - 1], ' '); }

        // Words: every word is a non-empty piece of the input without a separating blank.
        for (bool hyphen : {false, true}) {
            const std::size_t count = wordCount(input, hyphen);
            ASSERT_LE(count, n);
            for (std::size_t w = 1; w <= count; ++w) {
                const std::string word = nthWord(input, w, hyphen);
                ASSERT_FALSE(word.empty());
                ASSERT_NE(input.find(word), std::string::npos);
                if (hyphen) { ASSERT_EQ(word.find('-'), std::string::npos); }
            }
            ASSERT_TRUE(nthWord(input, count + 1, hyphen).empty());
        }
        ASSERT_EQ(capitalPattern(input) & ~std::uint32_t{0x1FE}, 0u);

        // Strip: no control word of a stress mark is left; the position lies within the input.
        for (bool oblique : {false, true}) {
            std::string s = input;
            const std::size_t last = stripMarks(s, oblique);
            ASSERT_LE(last, n);
            ASSERT_LE(last, s.size() + 1);
            ASSERT_LE(s.size(), n);
            ASSERT_FALSE(holdsStressWord(s));
            if (oblique) { ASSERT_EQ(s.find(kObliqueWord), std::string::npos); }
            if (last == 0) { ASSERT_EQ(s, input); }
        }
        {
            std::string s = input;
            ASSERT_LE(stripMarksAndYo(s), n);
            ASSERT_FALSE(holdsStressWord(s));
            ASSERT_FALSE(holdsYo(s));
        }
        {
            std::string s = input;
            const std::size_t first = foldYo(s);
            ASSERT_LE(first, n);
            ASSERT_EQ(s.size(), n);
            ASSERT_FALSE(holdsYo(s));
            ASSERT_EQ(first == 0, !holdsYo(input));
        }

        // Mark changes keep the length or add one written mark.
        {
            std::string s = input;
            ASSERT_LE(graveToAcute(s), n);
            ASSERT_EQ(s.size(), n);
        }
        {
            std::string s = input;
            const std::size_t at = mainToSecondary(s);
            ASSERT_LE(at, n);
            ASSERT_TRUE(s.size() == n || s.size() == n + kMarkLength);
        }
        for (int level : {1, 2, 3}) {
            std::string s = input;
            const std::size_t at = ensureStress(s, level, level == 1);
            ASSERT_LE(at, n);
            ASSERT_EQ(s.size(), at == 0 ? n : n + kMarkLength);
            if (at > 0) { ASSERT_EQ(s.substr(at - 1, kMarkLength), markForLevel(level)); }
            std::string t = input;
            const std::size_t lastAt = ensureStressOnLast(t, level);
            ASSERT_LE(lastAt, n);
            ASSERT_EQ(t.size(), lastAt == 0 ? n : n + kMarkLength);
        }
        {
            std::string s = input;
            const bool changed = insertStressAt(s, p, gen.pick(0, 1) == 1, gen.pick(0, 1) == 1, gen.pick(1, 3));
            ASSERT_TRUE(s.size() == n || s.size() == n + kMarkLength);
            if (!changed) { ASSERT_EQ(s, input); }
        }

        // Codes: the round trip restores every string free of raw codes.
        {
            std::string s = input;
            marksToCodes(s);
            ASSERT_LE(s.size(), n);
            codesToMarks(s);
            if (!holdsRawCodes(input)) { ASSERT_EQ(s, input); }
            std::string c = input;
            codesToMarks(c);
            ASSERT_EQ(c.find('\x16'), std::string::npos);
        }

        // The rest of the unit must at least survive any bytes.
        {
            std::string s = input;
            lowerFirstLetter(s);
            ASSERT_EQ(s.size(), n);
            upperFirstLetter(s);
            ASSERT_EQ(s.size(), n);
            std::string stem = input;
            ASSERT_LE(alternateStemEnd(stem), 2u);
            (void)consonantAlternation(input.substr(0, std::min<std::size_t>(n, 2)));
            if (n > 0) (void)softenVowel(input[0], true), (void)vowelAfterConsonant(input[0], input[n - 1]);
            const std::string base = gen.next();
            (void)expandForm(base, input, {.lowerCase = true, .separator = '|'});
            (void)expandDictionaryForm(base, input, p);
            ASSERT_LE(richToPlainText(input, {.keepCharset = true, .keepColour = true}).size(), 4 * n + 16);
            (void)richToPlainText(input);
            (void)richToExportedRichText(input);
        }
    }
}

}  // namespace
}  // namespace nerq::text
