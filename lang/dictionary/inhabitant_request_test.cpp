/*
 * Checks the EW request against a small dictionary built in SetUp and a six-line pattern list.
 * Each case gives an entry name, option letters and the expected answer. Answers come back in
 * UTF-8, with each "\r\n" shown as "|". The cases cover derivation, stored values with "/" and
 * groups, separators and options, and the descriptive fallback when nothing can be derived.
 */
#include "lang/dictionary/inhabitant_request.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/dictionary/jwl_sections.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

// A small dictionary of places (lines in UTF-8 separated by "\n") and a pattern list; answers
// are shown in UTF-8 with "|" for each line end.
class InhabitantRequest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> lines;
        // Each line holds the place ending, a tab, and the derived endings, where "?" marks an
        // uncertain one. The "-" line is the one "Кр\acu асное" matches, and it yields the
        // descriptive form.
        for (const char* line : {"омск\tом\\acu ич", "ово\tовец\t?овч\\acu анин", "Aое\t-", "ут\tут\\acu янин",
                                 "город\tгор\\acu одец", "мар\tм\\acu арец"})
            lines.push_back(cp(line));
        patterns.load(lines);
        add("Т\\acu омск", "W=SUO\nPLZ=1");
        // Both inhabitant entries have AB1 naming Томск, so "L" links to both of them.
        add("том\\acu ич", "W=SUE\nAB1=Т\\acu омск");
        add("том\\acu ич (2)", "W=SUE\nAB1=Т\\acu омск");
        add("Ив\\acu аново", "W=SUO\nPLZ=1");
        // A leading "/" puts the derived forms before the stored name.
        add("Ом\\acu ово", "W=SUO\nPLZ=1\nEW=/омовск\\acu ий");
        add("Кр\\acu асное", "W=SAO\nPLZ=1");
        // Q starting with "P" makes the descriptive link ask for P2 instead of S2.
        add("Вел\\acu икие Л\\acu уки", "W=SUO\nPLZ=1\nQ=P");
        add("Ирк\\acu утск", "W=SUO\nPLZ=1\nEW=иркутян\\acu ин/");
        add("Сл\\acu авск", "W=SUO\nPLZ=1\nEW=славч\\acu анин+(@слав\\acu янин+слав\\acu ич)+(rславск\\acu ий?)");
        // EW "°" suppresses every answer, but "x" ignores EW. No pattern fits "Замок", so the
        // answer becomes the descriptive form.
        add("Зам\\acu ок", "W=SUO\nPLZ=1\nEW=°");
        add("Л\\acu ондон", "W=SUO");
        // These have no PLZ, but their last word, область or район, still calls for the
        // descriptive form.
        add("Моск\\acu овская \\gra область", "W=SAO");
        add("Л\\acu енинский рай\\acu он", "W=SUB");
        add("д\\acu ом", "W=SUB");
        add("Нар\\acu ьян-М\\acu ар", "W=SUO\nPLZ=1\nV=/");
        // The combining form of K1, "нижне", goes in front of what the base "Новгород" derives.
        add("Н\\acu ижний Н\\acu овгород", "W=SAO\nPLZ=1\nV=M\nK1=н\\acu ижний\nK2=Н\\acu овгород");
        add("Н\\acu овгород", "W=SUO");
        add("н\\acu ижний", "W=ADQ");
        // The base is слобода, which gets only the descriptive form.
        add("Ст\\acu арая слобод\\gra а", "W=SAO\nPLZ=1\nV=M\nK1=ст\\acu арый\nK2=слобод\\gra а");
        add("слобод\\gra а", "W=SUB");
    }

    void add(std::string_view name, std::string_view lines) {
        std::string body = cp(lines);
        // The store separates fields with "\r", so each "\n" becomes one, and a final "\r" ends
        // the last field.
        for (char& c : body)
            if (c == '\n') c = '\r';
        store.addUserSection(cp(name), body + "\r");
    }
    std::string ask(const char* name, const char* options) {
        const JwlSection entry = store.find(cp(name));
        // "<no entry>" keeps a missing entry apart from an empty answer.
        if (!entry) return "<no entry>";
        std::string answer = u8(inhabitants(*entry, cp(options), patterns));
        for (std::size_t p; (p = answer.find("\r\n")) != std::string::npos;) answer.replace(p, 2, "|");
        return answer;
    }

    TJwlSections store;
    TEWPatternList patterns;
};

struct AskCase {
    const char* name;
    const char* options;
    const char* expected;
};

TEST_F(InhabitantRequest, DerivesFromThePlaceName) {
    const AskCase cases[] = {
        {"Т\\acu омск", "", "том\\acu ич"},
        {"Т\\acu омск", "m", "том\\acu ич"},
        {"Т\\acu омск", "mf", "том\\acu ич oder |том\\acu ичка"},
        {"Т\\acu омск", "f", "том\\acu ичка"},
        {"Т\\acu омск", "mO", "том\\acu ич;Т\\acu омск"},
        {"Т\\acu омск", "mL", "{\\&(\"том\\acu ич\").VS()}{\\&(\"том\\acu ич (2)\").VS()}"},
        {"Т\\acu омск", "fL", "том\\acu ичка"},  // no entry of that name: the form stays
        {"Ив\\acu аново", "m", "ив\\acu ановец oder |(ивановч\\acu анин)"},
        {"Ив\\acu аново", "mf", "ив\\acu ановец, |ив\\acu ановка, |(ивановч\\acu анин) oder |(ивановч\\acu анка)"},
        {"Ив\\acu аново", "mh", "ив\\acu ановец"},
        {"Ив\\acu аново", "mH", "(ивановч\\acu анин)"},
        {"Ив\\acu аново", "mO", "ив\\acu ановец;Ив\\acu аново oder |ивановч\\acu анин;Ив\\acu аново"},
        {"Ив\\acu аново", "mG", "ив\\acu ановец|(ивановч\\acu анин)"},
        {"Ив\\acu аново", "mfT/", "ив\\acu ановец/|ив\\acu ановка/|(ивановч\\acu анин)/|(ивановч\\acu анка)"},
        {"Ив\\acu аново", "mfT/+ und ", "ив\\acu ановец/|ив\\acu ановка/|(ивановч\\acu анин) und |(ивановч\\acu анка)"},
        {"Ив\\acu аново", "mT", "ив\\acu ановец|(ивановч\\acu анин)"},  // empty separators
        {"Ив\\acu аново", "mP", "Pattern: \"ово\" ||ив\\acu ановец oder |(ивановч\\acu анин)"},
        {"Ирк\\acu утск", "mPx", "cut: ск|Pattern: \"ут\" ||иркут\\acu янин"},
        // the hyphenated name of compound type "/": the part after the hyphen is derived
        {"Нар\\acu ьян-М\\acu ар", "m", "нарьянм\\acu арец"},
        // compound type "M": the adjective's combining form in front of the base's derivation
        {"Н\\acu ижний Н\\acu овгород", "m", "нижненовгор\\acu одец"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.name, c.options), c.expected) << c.name << " " << c.options;
}

TEST_F(InhabitantRequest, StoredNames) {
    const AskCase cases[] = {
        // the "/" adds the derived forms; one already stored (stressed otherwise) is not repeated
        {"Ирк\\acu утск", "m", "иркутян\\acu ин"},
        {"Ирк\\acu утск", "mf", "иркутян\\acu ин oder |иркут\\acu янка"},
        {"Ирк\\acu утск", "mx", "иркут\\acu янин"},
        {"Ирк\\acu утск", "m1", "иркутян\\acu ин"},
        {"Ирк\\acu утск", "mG", "иркутян\\acu ин"},
        // a leading "/": the derived forms first
        // (the name's stress was in the replaced ending: the short stem takes it)
        {"Ом\\acu ово", "m", "\\acu омовец, |(омовч\\acu анин) oder |омовск\\acu ий"},
        {"Ом\\acu ово", "m1", "омовск\\acu ий"},
        // groups of old and regional names
        {"Сл\\acu авск", "m", "славч\\acu анин, |(alt: слав\\acu янин, слав\\acu ич) oder |(regional: (славск\\acu ий))"},
        {"Сл\\acu авск", "mh", "славч\\acu анин oder |(alt: слав\\acu янин, слав\\acu ич)"},
        {"Сл\\acu авск", "m1", "славч\\acu анин"},
        {"Сл\\acu авск", "f1", "славч\\acu анка"},
        {"Зам\\acu ок", "mf", ""},
        {"Зам\\acu ок", "mx", "ж\\acu итель {\\&(\"Зам\\acu ок\").RSF(S2,H~)}"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.name, c.options), c.expected) << c.name << " " << c.options;
}

TEST_F(InhabitantRequest, DescriptiveFormWhereNoNameIsDerived) {
    const AskCase cases[] = {
        {"Кр\\acu асное", "m", "ж\\acu итель {\\&(\"Кр\\acu асное\").RSF(S2,H~)}"},  // "-" pattern
        {"Кр\\acu асное", "mf",
         "ж\\acu итель {\\&(\"Кр\\acu асное\").RSF(S2,H~)} oder |ж\\acu ительница {\\&(\"Кр\\acu асное\").RSF(S2,H~)}"},
        {"Кр\\acu асное", "mZ", ""},
        {"Вел\\acu икие Л\\acu уки", "m", "ж\\acu итель {\\&(\"Вел\\acu икие Л\\acu уки\").RSF(P2,H~)}"},
        {"Моск\\acu овская \\gra область", "f",
         "ж\\acu ительница {\\&(\"Моск\\acu овская \\gra область\").RSF(S2,H~)}"},
        {"Л\\acu енинский рай\\acu он", "m", "ж\\acu итель {\\&(\"Л\\acu енинский рай\\acu он\").RSF(S2,H~)}"},
        {"Ст\\acu арая слобод\\gra а", "m", "ж\\acu итель {\\&(\"Ст\\acu арая слобод\\gra а\").RSF(S2,H~)}"},
        // no PLZ, no district: no answer
        {"Л\\acu ондон", "mf", ""},
        {"д\\acu ом", "mf", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.name, c.options), c.expected) << c.name << " " << c.options;
}

TEST_F(InhabitantRequest, WithoutPatternsEveryPlaceGetsTheDescriptiveForm) {
    // Without patterns every derivation fails. Томск then falls back to the descriptive form,
    // while Иркутск's stored name remains.
    patterns.clear();
    EXPECT_EQ(ask("Т\\acu омск", "m"), "ж\\acu итель {\\&(\"Т\\acu омск\").RSF(S2,H~)}");
    EXPECT_EQ(ask("Ирк\\acu утск", "m"), "иркутян\\acu ин");
}

}  // namespace
}  // namespace nerq::dictionary
