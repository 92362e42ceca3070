/*
 * Checks the German verb-form generator against a table of expected forms and against its rules
 * for refused input. Each table row is a UTF-8 phrase that de() turns into CP1252 before
 * analyse(). The form asked for is turned back into UTF-8 with toUtf8, so the comparison and any
 * failure message read as plain German. Every test builds its own TVerbGen, most with the lists
 * compiled into the library, so no analysed phrase carries over from one test to the next. The
 * remaining tests cover an empty result, a phrase that is too long, reporting through the callback
 * or by exception, and a generator without lists.
 */
#include "lang/verbgen/verb_gen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::verbgen {
namespace {

using text::CodePage;
using text::de;

// Form numbers by name, so that the table reads as German grammar.
enum Code {
    Inf = 0, InfZu = 1, Part1 = 2, Part1Zu = 3, Part2 = 4, InfPerf = 5,
    Pres1s = 6, Pres2s = 7, Pres3s = 8, Pres1p = 9, Pres2p = 10, Pres3p = 11,
    Pret1s = 12, Pret2s = 13, Pret3s = 14, Pret1p = 15, Pret2p = 16, Pret3p = 17,
    Konj1s = 18, Konj2s = 19, Konj3s = 20, Konj1p = 21, Konj2p = 22, Konj3p = 23,
    KonjII1s = 24, KonjII2s = 25, KonjII3s = 26, KonjII1p = 27, KonjII2p = 28, KonjII3p = 29,
};

// One row of the table: the phrase as the learner would type it, the form number, the option
// letters of form() ("P", "N", "M" in any combination, or none) and the expected text, which is
// "-" where the verb lacks the form.
struct FormCase {
    const char* phrase;  // UTF-8 here, CP1252 for the generator
    int code;
    const char* options;
    const char* expected;
};

// The generator with the word lists of the sample course, compiled into the library.
const std::vector<FormCase> kForms = {
    // regular (weak) verbs, linking e after d, t and consonant + m/n
    {"sagen", Pres2s, "", "sagst"}, {"sagen", Pret3p, "P", "sie sagten"}, {"sagen", Part2, "", "gesagt"},
    {"sagen", InfPerf, "", "gesagt haben"}, {"sagen", Konj2s, "", "sagest"}, {"sagen", KonjII2p, "", "sagtet"},
    {"arbeiten", Pres3s, "", "arbeitet"}, {"arbeiten", Pret1s, "", "arbeitete"}, {"arbeiten", Part2, "", "gearbeitet"},
    {"reden", Pres2s, "", "redest"}, {"atmen", Pres3s, "", "atmet"}, {"rechnen", Pret2s, "", "rechnetest"},
    {"öffnen", Part2, "", "geöffnet"}, {"lernen", Pres3s, "", "lernt"}, {"wohnen", Pret1s, "", "wohnte"},
    {"kämmen", Pres2s, "", "kämmst"},
    // stems on s, ß, z, x: no second s in the 2nd person
    {"reisen", Pres2s, "", "reist"}, {"grüßen", Pres2s, "", "grüßt"}, {"tanzen", Pres2s, "", "tanzt"},
    {"mixen", Pres2s, "", "mixt"}, {"waschen", Pres2s, "", "wäschst"}, {"heißen", Pret2s, "", "hießest"},
    // verbs on -eln and -ern
    {"sammeln", Pres1s, "P", "ich sammle"}, {"sammeln", Pres1p, "", "sammeln"}, {"sammeln", Konj3s, "", "sammle"},
    {"sammeln", Pret1s, "", "sammelte"}, {"lächeln", Part2, "", "gelächelt"}, {"wandern", Pres1s, "", "wandere"},
    {"wandern", Pres2p, "", "wandert"}, {"ändern", Konj2s, "", "änderst"}, {"wandern", InfPerf, "", "gewandert sein"},
    // strong verbs: vowel change in the 2nd/3rd person, ablaut, length of the vowel
    {"geben", Pres3s, "", "gibt"}, {"geben", Pret1s, "", "gab"}, {"geben", KonjII1s, "", "gäbe"},
    {"geben", Part2, "", "gegeben"}, {"fahren", Pres2s, "", "fährst"}, {"fahren", Pret2p, "", "fuhrt"},
    {"lesen", Pres2s, "", "liest"}, {"lesen", Pret2s, "", "lasest"}, {"essen", Pres3s, "", "isst"},
    {"essen", Pret1s, "", "aß"}, {"essen", Part2, "", "gegessen"}, {"kommen", Pret1s, "", "kam"},
    {"greifen", Pret1s, "", "griff"}, {"greifen", Part2, "", "gegriffen"}, {"schneiden", Pret3s, "", "schnitt"},
    {"beißen", Pret1s, "", "biss"}, {"schließen", Part2, "", "geschlossen"}, {"fallen", Pret1s, "", "fiel"},
    {"lassen", Pret1s, "", "ließ"}, {"nehmen", Pres2s, "", "nimmst"}, {"nehmen", Part2, "", "genommen"},
    {"nehmen", KonjII1s, "", "nähme"}, {"schreien", Part2, "", "geschrien"}, {"schreien", Pret1p, "", "schrien"},
    {"stehen", KonjII1s, "M", "stünde/stände"}, {"gehen", InfPerf, "", "gegangen sein"},
    {"fahren", InfPerf, "M", "gefahren sein/haben"},
    // 2nd and 3rd person of stems on t and d after a vowel change
    {"halten", Pres3s, "", "hält"}, {"halten", Pres2s, "", "hältst"}, {"laden", Pres3s, "", "lädt"},
    {"laden", Pres2s, "", "lädst"}, {"treten", Pres3s, "", "tritt"}, {"raten", Pres3s, "", "rät"},
    {"bersten", Pres2s, "", "birst"}, {"bersten", Pres3s, "", "birst"}, {"finden", Pres2s, "", "findest"},
    {"finden", Pret2s, "", "fandest"}, {"finden", Pret2p, "", "fandet"},
    // mixed verbs
    {"brennen", Pret1s, "", "brannte"}, {"brennen", KonjII1s, "", "brennte"}, {"brennen", Part2, "", "gebrannt"},
    {"denken", KonjII3s, "", "dächte"}, {"bringen", Part2, "", "gebracht"}, {"kennen", Pret2p, "", "kanntet"},
    {"senden", Pret1s, "M", "sandte/sendete"}, {"rennen", InfPerf, "", "gerannt sein"},
    // modal and preterite-present verbs
    {"können", Pres1s, "P", "ich kann"}, {"können", Pres2s, "", "kannst"}, {"können", Pres1p, "", "können"},
    {"wissen", Pres3s, "", "weiß"}, {"wissen", Pres2s, "", "weißt"}, {"wissen", Pret1s, "", "wusste"},
    {"müssen", Pres2s, "", "musst"}, {"wollen", Pres1s, "", "will"}, {"mögen", KonjII1s, "", "möchte"},
    {"dürfen", Part2, "", "gedurft"}, {"sollen", Pres2p, "", "sollt"},
    // sein, haben, werden, tun
    {"sein", Pres1s, "P", "ich bin"}, {"sein", Pres2p, "", "seid"}, {"sein", Pres3p, "", "sind"},
    {"sein", Konj1s, "", "sei"}, {"sein", Konj1p, "", "seien"}, {"sein", KonjII2s, "", "wärest"},
    {"sein", Pret2s, "", "warst"}, {"sein", InfPerf, "", "gewesen sein"}, {"haben", Pres2s, "", "hast"},
    {"haben", Pres3s, "", "hat"}, {"haben", Pret1s, "", "hatte"}, {"haben", KonjII1p, "", "hätten"},
    {"haben", Part2, "", "gehabt"}, {"werden", Pres2s, "", "wirst"}, {"werden", Pres3s, "", "wird"},
    {"werden", Pret1s, "M", "wurde/ward"}, {"werden", KonjII1s, "", "würde"}, {"werden", Part2, "M", "geworden/worden"},
    {"tun", Pres1p, "", "tun"}, {"tun", Pres2p, "", "tut"}, {"tun", Pres1s, "", "tue"}, {"tun", Pret1s, "", "tat"},
    {"tun", Part2, "", "getan"},
    // separable verbs: prefix at the end, "zu" and "ge" inside
    {"anfangen", Pres3s, "P", "er fängt an"}, {"anfangen", InfZu, "", "anzufangen"}, {"anfangen", Part2, "", "angefangen"},
    {"anfangen", Part1Zu, "", "anzufangend"}, {"anfangen", Pres3s, "PN", "er anfängt"}, {"an/fangen", Pret1s, "", "fing an"},
    {"aufstehen", InfPerf, "", "aufgestanden sein"}, {"zurückkehren", Pret3p, "P", "sie kehrten zurück"},
    {"umsteigen", Pres1s, "P", "ich steige um"}, {"'umfahren", Part2, "", "umgefahren"}, {"umfahren", Part2, "", "umfahren"},
    {"anerkennen", Part2, "", "anerkannt"}, {"vorbereiten", Part2, "", "vorbereitet"},
    {"auseinandersetzen", InfZu, "", "auseinanderzusetzen"}, {"wieder/holen", Part2, "", "wiedergeholt"},
    // inseparable verbs: no "ge", the irregular base verb found
    {"verstehen", Part2, "", "verstanden"}, {"verstehen", Pret1s, "", "verstand"}, {"bekommen", InfPerf, "", "bekommen haben"},
    {"befehlen", Pres3s, "", "befiehlt"}, {"befehlen", Part2, "", "befohlen"}, {"erzählen", Part2, "", "erzählt"},
    {"übersetzen", Pres3s, "", "übersetzt"}, {"übersetzen", InfZu, "", "zu übersetzen"}, {"wiederholen", Part2, "", "wiederholt"},
    {"gehören", Part2, "", "gehört"}, {"gefallen", InfPerf, "", "gefallen haben"}, {"studieren", Part2, "", "studiert"},
    {"frieren", Part2, "", "gefroren"}, {"prophezeien", Part2, "", "prophezeit"}, {"beantworten", Part2, "", "beantwortet"},
    {"antworten", Part2, "", "geantwortet"}, {"beten", Part2, "", "gebetet"}, {"geben", Part2, "", "gegeben"},
    {"zerbrechen", Part2, "", "zerbrochen"}, {"missverstehen", Part2, "", "missverstanden"},
    {"überversichern", Part2, "", "überversichert"}, {"vollaufen", Part2, "", "vollgelaufen"}, {"stillegen", InfZu, "", "stillzulegen"},
    // reflexive verbs: pronoun by person and case, "haben" in the perfect
    {"sich freuen", InfZu, "", "sich zu freuen"}, {"sich freuen", Pres1s, "P", "ich freue mich"},
    {"sich freuen", Pres2p, "P", "ihr freut euch"}, {"sich freuen", Pres3p, "PN", "sie sich freuen"},
    {"sich freuen", InfPerf, "", "sich gefreut haben"}, {"sich3 vorstellen", Pres1s, "P", "ich stelle mir vor"},
    {"sich4 vorstellen", Pres1s, "P", "ich stelle mich vor"}, {"sich merken", Pres2s, "P", "du merkst dir"},
    {"(sich) ausruhen", Pres1s, "P", "ich ruhe (mich) aus"}, {"sich anfangen", InfZu, "", "sich anzufangen"},
    {"sich beeilen", Pret1p, "P", "wir beeilten uns"}, {"sich verlaufen", InfPerf, "", "sich verlaufen haben"},
    // objects in front of the verb
    {"das Licht anmachen", InfZu, "", "das Licht anzumachen"}, {"das Licht anmachen", Pres1s, "P", "ich mache das Licht an"},
    {"das Licht anmachen", Pres1s, "PN", "ich das Licht anmache"}, {"sich die Hände waschen", Pres1s, "P", "ich wasche mir die Hände"},
    {"sich die Hände waschen", InfZu, "", "sich die Hände zu waschen"}, {"Rad fahren", Pres3s, "P", "er fährt Rad"},
    // impersonal and restricted verbs
    {"3 regnen", Pres3s, "P", "es regnet"}, {"regnen", Pres3s, "P", "es regnet"}, {"regnen", Pres1s, "P", "-"},
    {"3 geben", Pres3s, "P", "es gibt"}, {"3 geben", Pres1s, "P", "ich gebe"}, {"geschehen", Pres3p, "P", "sie geschehen"},
    {"geschehen", Pres1s, "", "-"}, {"stattfinden", Pret3s, "P", "er fand statt"}, {"gebären", Pres3s, "P", "sie gebiert"},
    {"gebären", Part2, "", "geboren"}, {"verschallen", Part2, "", "verschollen"}, {"verschallen", Pres1s, "", "-"},
    {"brauchen", KonjII1s, "M", "brauchte/bräuchte"},
    // alternatives only with "M"
    {"saugen", Pret1s, "", "sog"}, {"saugen", Pret1s, "M", "sog/saugte"}, {"backen", Pres3s, "M", "bäckt/backt"},
    {"backen", Pret1s, "", "backte"}, {"backen", Part2, "", "gebacken"}, {"mahlen", Part2, "", "gemahlen"},
    {"senden", Pret1s, "MPN", "ich sandte/sendete"}, {"absenden", Pret1s, "MN", "absandte/absendete"},
};

// The table rows become the parameters of this fixture through INSTANTIATE_TEST_SUITE_P below, one
// test per row.
class VerbForms : public ::testing::TestWithParam<FormCase> {};

// A fresh generator per row, so a row's result cannot depend on the phrase analysed before it.
TEST_P(VerbForms, AsGermanGrammarHasThem) {
    const FormCase& c = GetParam();
    TVerbGen generator;
    // ASSERT rather than EXPECT: once the phrase is refused, every form would be "-", and
    // comparing it would only repeat the same failure.
    ASSERT_TRUE(generator.analyse(de(c.phrase))) << c.phrase;
    // The result is compared in UTF-8 so that umlauts and ß in the expected text match byte for
    // byte; the stream names the phrase, code and options of the failing row.
    EXPECT_EQ(text::toUtf8(generator.form(c.code, c.options), CodePage::Western1252), c.expected)
        << c.phrase << " form " << c.code << " options " << c.options;
}


// Readable test names: the row's number and its phrase in ASCII letters.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // The row index comes first because phrases repeat across rows ("sagen" has six), and test
    // names must be unique.
    std::string name = std::to_string(info.index) + "_";
    for (const char c : std::string(info.param.phrase))
        name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return name;
}

// ValuesIn copies every row of kForms into the suite, and caseName turns each row into the suffix
// of its test name.
INSTANTIATE_TEST_SUITE_P(Table, VerbForms, ::testing::ValuesIn(kForms), caseName<FormCase>);

// None of these texts is a verb phrase: empty, blanks only, a noun, a noun with an article, a bare
// digit, a bare pronoun, a verb with punctuation, and a slash with nothing after it.
TEST(VerbGen, WithoutAnAnalysedVerbEveryFormIsADash) {
    TVerbGen generator;
    for (const char* text : {"", "   ", "Haus", "das Buch", "3 ", "sich", "gehen!", "x/"}) {
        EXPECT_FALSE(generator.analyse(text)) << text;
        // Every code from 0 to kFormCount - 1 is asked for with "P" and "M" as well, so the
        // pronoun and the alternatives must not bring back any text once there is no verb.
        for (int code = 0; code < TVerbGen::kFormCount; ++code) EXPECT_EQ(generator.form(code, "PM"), "-") << text;
    }
}

// A refused phrase must clear the phrase that was analysed before it, or form() would go on giving
// "gehen"; a later successful analyse must work again.
TEST(VerbGen, ANewAnalysisForgetsTheOldVerb) {
    TVerbGen generator;
    ASSERT_TRUE(generator.analyse("gehen"));
    EXPECT_FALSE(generator.analyse("Haus"));
    EXPECT_EQ(generator.form(Inf), "-");
    ASSERT_TRUE(generator.analyse("lesen"));
    EXPECT_EQ(generator.form(Pres3s), "liest");
}

// The codes one below and one above the valid range 0..29 (30 is kFormCount) both give "-", even
// with a verb analysed.
TEST(VerbGen, NumbersOutsideTheFormsGiveADash) {
    TVerbGen generator;
    ASSERT_TRUE(generator.analyse("gehen"));
    EXPECT_EQ(generator.form(-1), "-");
    EXPECT_EQ(generator.form(30), "-");
}

TEST(VerbGen, APhraseLongerThanTheGeneratorTakesIsRefused) {
    TVerbGen generator;
    // The objects alone are kMaxPhrase characters long, so with " gehen" added the phrase is
    // longer than the limit and must be refused as a whole.
    const std::string objects(kMaxPhrase, 'x');
    EXPECT_FALSE(generator.analyse(objects + " gehen"));
}

// Reporting is opt-in per call: a refusal with flags 0 stays silent, and only kReportFailure sends
// one German message that names the refused text in „ “ quotes.
TEST(VerbGen, ARefusedPhraseIsReportedToTheOwnerOnlyWhenAsked) {
    std::vector<std::string> messages;
    TVerbGen generator([&](const std::string& m) { messages.push_back(m); });
    EXPECT_FALSE(generator.analyse("Haus"));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(generator.analyse("Haus", TVerbGen::kReportFailure));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(text::toUtf8(messages[0], CodePage::Western1252), "Kein deutsches Verb: „Haus“");
}

// With no callback set, the report a refusal is asked to make is thrown as NerqError out of
// analyse() itself.
TEST(VerbGen, WithoutACallbackTheReportIsThrown) {
    TVerbGen generator;
    EXPECT_THROW(generator.analyse("Haus", TVerbGen::kReportFailure), NerqError);
}

// A null list pointer is accepted by the constructor; such a generator reports listsLoaded()
// false, refuses even a plain verb and answers "-".
TEST(VerbGen, GeneratorsWithoutListsAnalyseNothing) {
    TVerbGen generator(std::shared_ptr<const TVerbLists>{});
    EXPECT_FALSE(generator.listsLoaded());
    EXPECT_FALSE(generator.analyse("gehen"));
    EXPECT_EQ(generator.form(Inf), "-");
}

}  // namespace
}  // namespace nerq::verbgen
