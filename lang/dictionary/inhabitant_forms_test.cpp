#include "lang/dictionary/inhabitant_forms.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text/text_test_util.h"
#include "lang/dictionary/ew_pattern_list.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "|" : "") + u8(lines[i]);
    return text;
}

std::string derive(const char* patternLine, const char* name, const char* prefix, const char* options) {
    const auto pattern = parseEwPatternLine(cp(patternLine));
    if (!pattern) return "<no pattern>";
    return joined(deriveInhabitants(*pattern, cp(name), cp(prefix), options).forms);
}

TEST(InhabitantDerivation, ReplacesTheEndingAndSetsTheStress) {
    const struct {
        const char* pattern;
        const char* name;
        const char* prefix;
        const char* options;
        const char* expected;
    } cases[] = {
        {"омск\tом\\acu ич", "Т\\acu омск", "", "m", "том\\acu ич"},
        {"омск\tом\\acu ич", "Т\\acu омск", "", "mf", "том\\acu ич|том\\acu ичка"},
        {"омск\tом\\acu ич", "Т\\acu омск", "", "f", "том\\acu ичка"},
        {"омск\tом\\acu ич", "Т\\acu омск", "", "", ""},  // neither: the caller asks for "m"
        // uncertain forms: "?" appended; "h" leaves them out, "H" the certain ones
        {"ово\tовец\t?овч\\acu анин", "Ив\\acu аново", "", "m", "ив\\acu ановец|ивановч\\acu анин?"},
        {"ово\tовец\t??овч\\acu анин", "Ив\\acu аново", "", "mh", "ив\\acu ановец"},
        {"ово\tовец\t?овч\\acu анин", "Ив\\acu аново", "", "mH", "ивановч\\acu анин?"},
        {"ово\tовец\t?овч\\acu анин", "Ив\\acu аново", "", "mf",
         "ив\\acu ановец|ив\\acu ановка|ивановч\\acu анин?|ивановч\\acu анка?"},
        // neither stem nor ending stressed: a stem of at most two vowels gets the stress
        {"ов\tовец", "Ростов", "", "m", "р\\acu остовец"},
        {"ов\tовец", "Саратов", "", "m", "с\\acu аратовец"},
        {"ов\tовец", "Ивангоров", "", "m", "ивангоровец"},
        // "\gra" of the stem becomes "\acu"; ё of the stem goes when the ending is stressed
        {"город\tгородец", "Н\\gra овгород", "", "m", "н\\acu овгородец"},
        {"ино\t\\acu инец", "Ёлкино", "", "m", "елк\\acu инец"},
        // a stem ending in "ь" loses it before "е" only
        {"ск\tец", "Тверьск", "", "m", "тв\\acu ерец"},
        {"ск\tич", "Тверьск", "", "m", "тв\\acu ерьич"},
        // the part before the hyphen: joined, its own stress left out
        {"мар\tм\\acu арец", "мар", "Нар\\acu ьян", "m", "нарьянм\\acu арец"},
        {"мар\tм\\acu арец", "мар", "Нар\\acu ьян-", "m", "нар\\dot ьян-м\\acu арец"},
        // "j" and "'" stand for й and ь in the feminine only
        {"ай\t\\acu аjец", "Кит\\acu ай", "", "mf", "кит\\acu аец|кит\\acu айка"},
        {"ь\t'ец", "Тверь", "", "mf", "тв\\acu ерец|тв\\acu ерька"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(derive(c.pattern, c.name, c.prefix, c.options), c.expected) << c.pattern << " " << c.name << " "
                                                                               << c.options;
}

TEST(InhabitantDerivation, DiagnosticsNameTheCutAndThePattern) {
    const auto pattern = parseEwPatternLine(cp("kS2ут\tут\\acu янин"));
    const DerivedNames names = deriveInhabitants(*pattern, cp("Ирк\\acu ут"), "", "mP", 2, cp("ск"));
    EXPECT_EQ(joined(names.diagnostics), "cut: ск|Pattern: \"kS2ут\" |");
    EXPECT_EQ(joined(names.forms), "иркут\\acu янин");
    EXPECT_EQ(joined(deriveInhabitants(*pattern, cp("Ирк\\acu ут"), "", "mP").diagnostics), "Pattern: \"kS2ут\" |");
    EXPECT_TRUE(deriveInhabitants(*pattern, cp("Ирк\\acu ут"), "", "m", 2, cp("ск")).diagnostics.empty());
}

TEST(InhabitantFeminine, FollowsTheEndingOfTheMasculine) {
    const struct {
        const char* masculine;
        const char* expected;
    } cases[] = {
        {"москв\\acu ич", "москв\\acu ичка"},
        {"иркут\\acu янин", "иркут\\acu янка"},
        {"иркутян\\acu ин", "иркут\\acu янка"},     // the stress of the lost letters moves to the last vowel
        {"россия\\acu нин", "росси\\acu янка"},
        {"новгор\\acu одец", "новгор\\acu одка"},
        {"сибир\\acu як", "сибир\\acu ячка"},        // к → ч
        {"с\\acu иг", "с\\acu ижка"},                // г → ж
        {"м\\acu ыск", "м\\acu ысечка"},             // consonant before к: е inserted
        {"т\\acu орг", "т\\acu оржка"},              // р before г, a vowel before р: nothing inserted
        {"ж\\acu ормк", "ж\\acu ормечка"},           // м before к, a consonant before м: е inserted
        {"т\\acu оло", "т\\acu олойка"},             // final vowel
        {"к\\acu иви", "к\\acu ивийка"},
        {"ом\\acu ич?", "ом\\acu ичка?"},            // the "?" stays at the end
        {"ом\\acu ич??", "ом\\acu ичка??"},
        {"кит\\acu аjец", "кит\\acu айка"},
        {"тв\\acu ер'ец", "тв\\acu ерька"},
        {"", "ка"},
        {"?", "ка?"},
    };
    for (const auto& c : cases) EXPECT_EQ(u8(feminine(cp(c.masculine))), c.expected) << c.masculine;
}

// Random pattern lines and names (letters, marks, markers, separators) never break the
// matching, the derivation or the feminine form.
TEST(InhabitantRandom, PatternsAndNamesOfAnyShape) {
    const std::vector<std::string> pieces = {cp("а"), cp("к"), cp("г"), cp("ь"), cp("е"), cp("ск"), cp("ё"), "\\acu ",
                                             "\\gra ", "\\dot ", "?", "j", "'", "-", " ", "\t", ";", "2", "A", "v", "\x01"};
    std::mt19937 random(11);
    const auto text = [&](int maxPieces) {
        std::string s;
        for (int n = int(random() % std::uint32_t(maxPieces)); n > 0; --n) s += pieces[random() % pieces.size()];
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines;
        for (int i = 0; i < 8; ++i) lines.push_back(text(10));
        TEWPatternList list;
        list.load(lines);
        for (int i = 0; i < 10; ++i) {
            const std::string name = text(12);
            const EwMatch match = list.match(name, 28 + int(random() % 2));
            ASSERT_LE(match.name.size(), name.size());
            if (match.index < 0) continue;
            const TEwPattern& pattern = list[std::size_t(match.index)];
            const DerivedNames names = deriveInhabitants(pattern, match.name, text(4), "mfP", match.cut, match.removed);
            ASSERT_EQ(names.forms.size(), 2 * pattern.derived.size());
        }
        const std::string f = feminine(text(8));
        ASSERT_NE(f.find(cp("ка")), std::string::npos);
    }
}

}  // namespace
}  // namespace nerq::dictionary
