/*
 * Tests how a German equivalent is resolved and rendered, using small dictionaries built by a
 * fixture. Entry names and non-German values go into the store as CP1251, and D values as CP1252.
 * Each test reads the resolved markup or the rendered answer back through CP1252 into UTF-8 and
 * compares it. VerbParts takes aspect partners and genders straight from the entries' own IP, PP
 * and G fields. A final seeded random test builds tangled dictionaries and checks only that every
 * entry answers under every option without failing.
 */
#include "lang/dictionary/meaning_resolve.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <random>
#include <utility>

#include "common/text/codepage.h"
#include "lang/dictionary/jwl_sections.h"

namespace nerq::dictionary {
namespace {

using text::de;

// ru() turns UTF-8 into the store's Russian encoding, and utf8() turns every result back from
// CP1252; any Russian text inside a result must therefore be expected as utf8(ru(...)).
std::string ru(std::string_view utf8) { return text::fromUtf8(utf8, text::CodePage::Cyrillic1251); }
std::string utf8(std::string_view cp1252) { return text::toUtf8(cp1252, text::CodePage::Western1252); }

// Verb data and gender as the verb and declension data will give them: IP names the partner
// of a perfective verb, PP that of an imperfective one; G is the gender.
class VerbParts : public ArticleParts {
public:
    // An entry that has IP uses it even when it is empty, and PP is then not consulted; an empty
    // name gives no partner.
    std::optional<JwlSection> aspectPartner(const TJwlSection& verb) override {
        const std::string name = verb.has("IP") ? verb.raw("IP") : verb.raw("PP");
        return name.empty() ? nullptr : verb.store().find(name);
    }
    std::optional<std::string> genderCode(const TJwlSection& entry) override { return entry.raw("G"); }
};

using Lines = std::initializer_list<std::pair<const char*, const char*>>;

// A small dictionary: names and values in UTF-8; D values are German (CP1252), all others
// Russian (CP1251).
class Equivalents : public ::testing::Test {
protected:
    // parts_ is declared before evaluator_, so it is already constructed when the evaluator is
    // given it.
    Equivalents() : evaluator_(parts_) {}

    // Each pair becomes "key=value\r", for example {"W","SUB"} becomes "W=SUB\r"; only the value
    // of D is encoded as German.
    void add(std::string_view name, Lines lines) {
        std::string body;
        for (const auto& [key, value] : lines)
            body += std::string(key) + "=" + (std::string_view(key) == "D" ? de(value) : ru(value)) + "\r";
        store_.addUserSection(ru(name), body);
    }
    // Looks the entry up with findOrCreate, just as the random test does for e12 and e13, which
    // are never added.
    std::string markup(std::string_view name, std::string_view options = "") {
        return utf8(germanEquivalentMarkup(evaluator_, *store_.findOrCreate(ru(name)), options, helpers_));
    }
    std::string rendered(std::string_view name, std::string_view options) {
        return utf8(renderMeaning(evaluator_, *store_.findOrCreate(ru(name)), options, helpers_));
    }

    TJwlSections store_;
    VerbParts parts_;
    RequestEvaluator evaluator_;
    EquivalentHelpers helpers_;
};

// The entry's own D is used as written. "&DD" takes the DD entry's value. A leading quote mark
// puts the BV base's equivalent in front of the rest. A base form without D inherits from BV, and
// an R reference supplies the value of a headword with no D. A list class gets a fixed text.
TEST_F(Equivalents, OwnValueReferencesAndAppendix) {
    add("дом", {{"W", "SUB"}, {"D", "Haus † Heim"}});
    add("хата", {{"W", "SUB"}, {"DD", "дом"}, {"D", "&DD"}});
    add("домик", {{"W", "SUB"}, {"BV", "дом"}, {"D", "\" (klein)"}});
    add("дома", {{"W", "FRM"}, {"BV", "дом"}});
    add("телевизор", {{"W", "SUB"}, {"D", "Fernseher"}});
    add("телик", {{"W", "SUB"}, {"R", "телевизор"}});
    add("слова", {{"W", "LST"}});
    EXPECT_EQ(markup("дом"), "Haus † Heim");
    EXPECT_EQ(markup("хата"), "Haus † Heim");
    EXPECT_EQ(markup("домик"), "Haus † Heim (klein)");
    EXPECT_EQ(markup("дома"), "Haus † Heim");
    EXPECT_EQ(markup("телик"), "Fernseher");
    // With "R~" the reference is not asked, and nothing else is left to supply a value.
    EXPECT_EQ(markup("телик", "R~"), "");
    EXPECT_EQ(markup("слова"), "in verschiedenen Bedeutungen");
    // Under "c" the separator "†" becomes a comma and the comment is wrapped in the grey group
    // written by TDePieceParenthese::render.
    EXPECT_EQ(rendered("домик", "c"), "Haus, Heim {\\cf4\\i (klein)}");
    EXPECT_EQ(rendered("дом", "U"), "Haus † Heim");
}

// Here the entries have no D of their own, so the value comes from DD, KTX, TO or the AB1
// possessive template.
TEST_F(Equivalents, StillEmptyAsksRelatedEntries) {
    add("дом", {{"W", "SUB"}, {"D", "Haus"}});
    add("здание", {{"W", "SUB"}, {"DD", "дом+%хоромы"}});
    add("университет", {{"W", "SUB"}, {"D", "Universität"}});
    add("МГУ", {{"W", "ABK"}, {"KTX", "университет|Московский"}});  // a note after "|" is no part of the name
    add("домишко", {{"W", "SUB"}, {"TO", "дом"}});
    // With TM present, TO is not followed, so the equivalent stays empty.
    add("домина", {{"W", "SUB"}, {"TO", "дом"}, {"TM", "x"}});
    add("мама", {{"W", "SUB"}, {"D", "Mama"}});
    add("мамин", {{"W", "ADP"}, {"AB1", "мама"}});
    EXPECT_EQ(markup("здание"), "Haus");
    EXPECT_EQ(markup("МГУ"), "Universität");
    EXPECT_EQ(markup("домишко"), "Haus");
    EXPECT_EQ(markup("домина"), "");
    // The ADP class builds a possessive from its AB1 base: "Mama" gives "Mamas", then "†", then
    // "Mama gehörig".
    EXPECT_EQ(markup("мамин"), "Mamas†Mama gehörig");
}

// Inhabitants (SUE) are built from an AB1 place, following their gender. A feminine inhabitant
// chains through the masculine one, and two places joined by "+" are joined by "bzw.". Place
// adjectives are made from the templates ^O, ^P and ^G.
TEST_F(Equivalents, PlacesAndInhabitants) {
    add("Москва", {{"W", "SUO"}, {"D", "Moskau"}});
    add("Тверь", {{"W", "SUO"}, {"D", "Twer"}});
    add("Тюбинген", {{"W", "SUO"}, {"D", "Tübingen"}});
    add("москвич", {{"W", "SUE"}, {"G", "m"}, {"AB1", "Москва"}});
    add("москвичка", {{"W", "SUE"}, {"G", "f"}, {"AB1", "москвич"}});
    add("тюбингенец", {{"W", "SUE"}, {"G", "m"}, {"AB1", "Тюбинген"}});
    add("житель", {{"W", "SUE"}, {"G", "m"}, {"AB1", "Москва+Тверь"}});
    add("московский", {{"W", "ADB"}, {"D", "^O"}, {"AB1", "Москва"}});
    add("тверской", {{"W", "ADB"}, {"D", "^P"}, {"AB1", "Тверь"}});
    add("Тверская область", {{"W", "SUO"}, {"D", "^G"}, {"AB1", "Тверь"}});
    add("большой", {{"W", "ADB"}, {"D", "^^ ^1@> (^1@+)"}, {"AB1", "Москва"}});
    EXPECT_EQ(markup("москвич"), "Moskauer†Einwohner von Moskau");
    EXPECT_EQ(markup("москвичка"), "Moskauerin†Einwohnerin von Moskau");
    // "Tübingen" gives "Tübinger", with the final "en" replaced.
    EXPECT_EQ(markup("тюбингенец"), "Tübinger†Einwohner von Tübingen");
    EXPECT_EQ(markup("житель"), "Einwohner von Moskau bzw. Twer");
    EXPECT_EQ(markup("московский"), "Moskauer†Moskau\\_†[aus/von] Moskau†auf Moskau bezogen");
    EXPECT_EQ(markup("тверской"), "Twer\\_†[aus/von] Twer†auf Twer bezogen");
    EXPECT_EQ(markup("Тверская область"), "Gebiet (Oblast) Twer");
    // The expected result shows "^^" giving a single "^", "^1@>" giving the base name and "^1@+"
    // giving the adjective form followed by "†".
    EXPECT_EQ(markup("большой"), "^ Moskau (Moskauer†)");
    EXPECT_EQ(rendered("москвич", "c"), "Moskauer, Einwohner von Moskau");
}

// An AB1 base whose D holds several meanings ("‡"), or one that cannot be found, yields nothing.
// Diagnostics mode says why, and a TO relation is still tried when AB1 fails.
TEST_F(Equivalents, BasesThatCannotBeUsed) {
    add("пара", {{"W", "SUB"}, {"D", "Paar ‡ Dampf"}});
    add("парный", {{"W", "ADB"}, {"D", "^P"}, {"AB1", "пара"}});
    add("пустой", {{"W", "ADB"}, {"D", "^P"}, {"AB1", "нечто"}});
    add("целевой", {{"W", "ADB"}, {"D", "^P"}, {"AB1", "нечто"}, {"TO", "пара"}});
    EXPECT_EQ(markup("парный"), "");
    EXPECT_EQ(markup("пустой"), "");
    store_.setDiagnostics(true);
    EXPECT_EQ(markup("парный"), "* AB1 \\cchs204 \r" + utf8(ru("пара")) + "\r\\cchs0 enthaelt mehrere dt. Bed.:");
    EXPECT_EQ(markup("пустой"), "* AB1 nicht beschaffbar:\\cchs204 \r" + utf8(ru("нечто")) + "\\cchs0 ");
    // The value reached through TO is taken whole, "‡" included.
    EXPECT_EQ(markup("целевой"), "Paar ‡ Dampf");
}

// Patronymics, family names and first names are transliterated and given a fixed German note
// chosen by class and gender; an own D wins over the template.
TEST_F(Equivalents, Names) {
    add("Петрович", {{"W", "SUC"}});
    add("Петров", {{"W", "SUF"}, {"G", "m"}});
    add("Петрова", {{"W", "SUF"}, {"G", "f"}});
    add("Иван", {{"W", "SUV"}, {"G", "m"}});
    add("Ваня (м)", {{"W", "SUV"}, {"G", "m"}, {"AB1", "Иван"}});
    add("Мария", {{"W", "SUV"}, {"G", "f"}, {"D", "Maria (Vorname)"}});
    EXPECT_EQ(markup("Петрович"), "Petrowitsch (Vatersname)");
    EXPECT_EQ(markup("Петров"), "Petrow (Herr P.)");
    EXPECT_EQ(markup("Петрова"), "Petrowa (Frau P.)");
    EXPECT_EQ(markup("Иван"), "Iwan (männl. Vorname)");
    // The parenthesised part of the headword is not transliterated, and the AB1 name is quoted in
    // the note.
    EXPECT_EQ(markup("Ваня (м)"), "Wanja (zum männl. Vornamen Iwan)");
    EXPECT_EQ(markup("Мария"), "Maria (Vorname)");
}

// With "e", делать takes its partner's value only because that value begins with "‡"; читать keeps
// its own, since its partner's does not.
TEST_F(Equivalents, VerbTakesPartnerWithLeadingMeaningSeparator) {
    add("делать", {{"W", "V"}, {"PP", "сделать"}, {"D", "machen"}});
    add("сделать", {{"W", "V"}, {"IP", "делать"}, {"D", "‡ fertig machen"}});
    add("читать", {{"W", "V"}, {"PP", "прочитать"}, {"D", "lesen"}});
    add("прочитать", {{"W", "V"}, {"IP", "читать"}, {"D", "durchlesen"}});
    EXPECT_EQ(markup("делать", "e"), "‡ fertig machen");
    EXPECT_EQ(markup("делать"), "machen");
    EXPECT_EQ(markup("читать", "e"), "lesen");
}

// Each AA code puts a fixed German phrase in front of every meaning of a base verb. The base is
// named in brackets, given through a field reference, or taken from AB2. DUB and DUI duplicates
// supply a value directly.
TEST_F(Equivalents, VerbsDerivedFromTheirAktionsart) {
    add("читать", {{"W", "V"}, {"D", "lesen † sich vorlesen"}});
    add("почитать", {{"W", "V"}, {"AA", "DEL:[читать]"}});
    add("стукать", {{"W", "V"}, {"D", "klopfen"}});
    add("стукнуть", {{"W", "V"}, {"AA", "SEM:[&AB1]"}, {"AB1", "стукать"}});
    add("зачитать", {{"W", "V"}, {"AA", "ING"}, {"AB2", "читать"}});
    add("дочитать", {{"W", "V"}, {"AA", "FIN:[нечто]"}});
    add("начитать", {{"W", "V"}, {"AA", "KUM"}, {"AB2", "читать"}, {"DUB", "прочесть"}});
    add("прочесть", {{"W", "V"}, {"D", "durchlesen"}});
    add("вычитать", {{"W", "V"}, {"DUI", "прочесть"}});
    add("сделать", {{"W", "V"}, {"IP", "делать"}, {"AA", "RES"}, {"AB2", "читать"}});
    add("делать", {{"W", "V"}, {"PP", "сделать"}, {"D", "‡ machen"}});
    // The phrase is repeated before each meaning separated by "†".
    const std::string del = "\x02[eine Zeitlang/etwas/ein bisschen] \x02";
    EXPECT_EQ(markup("почитать"), del + "lesen † " + del + "sich vorlesen");
    EXPECT_EQ(rendered("почитать", "c"),
              "eine Zeitlang\\=/ etwas\\=/ ein bisschen \\li300\\fi-300 lesen, sich vorlesen");
    EXPECT_EQ(markup("стукнуть"), "\002einmal \x02klopfen");
    // The duplicate comes before the derivation; a partner's "‡" puts the derived meanings after it.
    EXPECT_EQ(markup("начитать"), "durchlesen");
    EXPECT_EQ(markup("вычитать"), "durchlesen");
    // The partner делать's value begins with "‡", so it comes first and the RES derivation of
    // читать follows after the "‡".
    EXPECT_EQ(markup("сделать"), "‡ machen‡\x02ganz und gar \x02lesen † \x02ganz und gar \x02sich vorlesen");
    add("мыть", {{"W", "V"}, {"D", "sich waschen † baden"}});
    add("помыть", {{"W", "V"}, {"AA", "DEL"}, {"AB2", "мыть"}});
    // Under "ci" the "sich" of the first meaning stands before the shared phrase, and the meanings
    // follow on an indented line.
    EXPECT_EQ(rendered("помыть", "ci"),
              "\\li0 sich eine Zeitlang\\=/ etwas\\=/ ein bisschen\\par\\li600 waschen, baden");

    // The infinitive with "zu" comes from the verb generator; a piece it cannot take leaves
    // the derivation failed, which diagnostics mode says in front.
    const std::string ing = "\x02[beginnen/anfangen] \x02";
    // The default generator puts "zu" inside a separable verb: "vorlesen" becomes "vorzulesen".
    EXPECT_EQ(markup("зачитать"), ing + "zu lesen † " + ing + "sich vorzulesen");
    // A generator that refuses every phrase makes the derivation fall back to the bare
    // infinitives.
    helpers_.zuInfinitive = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_EQ(markup("зачитать"), ing + "lesen † " + ing + "sich vorlesen");
    store_.setDiagnostics(true);
    EXPECT_EQ(markup("зачитать"), "*(Infinitiv II gescheitert) " + ing + "lesen † " + ing + "sich vorlesen");
    // FIN names an entry that does not exist, so only the error text is left.
    EXPECT_EQ(markup("дочитать"), "*(Infinitiv II gescheitert) Fehler bei FIN:[" + utf8(ru("нечто")) + "]");
}

// раз and два point at each other, and три's DD names itself; each ends empty instead of looping.
TEST_F(Equivalents, CyclesEndQuietly) {
    add("раз", {{"W", "SUB"}, {"R", "два"}});
    add("два", {{"W", "SUB"}, {"R", "раз"}, {"BV", "раз"}});
    add("три", {{"W", "SUB"}, {"D", "&DD"}, {"DD", "три"}});
    EXPECT_EQ(markup("раз"), "");
    EXPECT_EQ(markup("три"), "");
}

}  // namespace
}  // namespace nerq::dictionary

namespace nerq::dictionary {
namespace {

// Random small dictionaries whose relations point anywhere (at nothing, at themselves, in
// circles): every entry answers under every option, in and out of diagnostics mode.
TEST(EquivalentsRandom, RandomEntriesNeverBreakTheResolution) {
    const char* const classes[] = {"SUB", "V", "SUE", "SUC", "SUF", "SUV", "ADP", "ADB", "LST", "ABK", "SUO"};
    const char* const relations[] = {"R", "BV", "DD", "TO", "KTX", "KX", "DUB", "DUI", "DUP", "AB1", "AB2", "IP", "PP"};
    const char* const values[] = {"",     "\"x",  "&DD", "&AB1", "^O",      "^P",     "^B",        "^o",
                                  "^1@+", "^2@>", "^^",  "^",    "a\x87 b", "\x87 c", "[a/b] (c)", "{a \x86 b} (d)",
                                  "(",    "x\\q", "^@+>"};
    const char* const aktionsarten[] = {"ATT", "ING:[e1]", "SEM:[&AB1]", "FIN[&R]", "XYZ", "DEL:[", "ITE[e99]"};
    const char* const options[] = {"", "e", "R~", "#", "-m", "Cx", "U", "iD"};
    // A fixed seed makes every run build the same dictionaries.
    std::mt19937 random(31);
    VerbParts parts;
    RequestEvaluator evaluator(parts);
    for (int round = 0; round < 40; ++round) {
        TJwlSections store;
        // Odd rounds run in diagnostics mode, so the error texts are exercised too.
        store.setDiagnostics(round % 2 == 1);
        constexpr int kEntries = 12;
        for (int e = 0; e < kEntries; ++e) {
            std::string body = std::string("W=") + classes[random() % std::size(classes)] + "\r";
            body += std::string("G=") + (random() % 2 ? "m" : "f") + "\r";
            for (int r = 0; r < 4; ++r) {
                // Targets range over e0 to e14, so e12, e13 and e14 name entries that do not
                // exist.
                const std::string target = "e" + std::to_string(random() % (kEntries + 3));
                const std::string other = "e" + std::to_string(random() % kEntries);
                // One relation in three lists a second name after "+".
                body += std::string(relations[random() % std::size(relations)]) + "=" + target +
                        (random() % 3 == 0 ? "+" + other : "") + "\r";
            }
            if (random() % 2) body += std::string("D=") + values[random() % std::size(values)] + "\r";
            if (random() % 3 == 0) body += std::string("AA=") + aktionsarten[random() % std::size(aktionsarten)] + "\r";
            if (random() % 4 == 0) body += "TM=!\r";
            store.addUserSection("e" + std::to_string(e), body);
        }
        EquivalentHelpers helpers;
        helpers.zuInfinitive = [](std::string_view phrase) {
            return std::optional<std::string>("zu " + std::string(phrase));
        };
        // The two extra names e12 and e13 are asked as well; the results are discarded, so the
        // test fails only if a call throws or crashes.
        for (int e = 0; e < kEntries + 2; ++e)
            for (const char* o : options)
                (void)renderMeaning(evaluator, *store.findOrCreate("e" + std::to_string(e)), o, helpers);
    }
}

}  // namespace
}  // namespace nerq::dictionary
