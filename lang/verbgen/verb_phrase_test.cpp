/*
 * Checks analysePhrase against a table of phrases using the built-in verb lists: each row gives
 * the expected separable and inseparable prefix, core, conjugated base, reflexive case, objects
 * and impersonal flag. The table is written in UTF-8, and the result's fields are converted from
 * CP1252 to UTF-8 before they are compared. Two further tests cover the optional-reflexive flag,
 * which the table does not hold, and texts that must yield no phrase.
 */
#include "lang/verbgen/verb_phrase.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/text/codepage.h"

namespace nerq::verbgen {
namespace {

using text::CodePage;
using text::de;

// One table row; an empty string means no prefix or no objects.
struct PhraseCase {
    const char* text;  // UTF-8 here
    const char* separable;
    const char* inseparable;
    const char* core;
    // For "verstehen" this is "stehen", the key found after the prefix; for "beobachten", with no
    // irregular entry, it is the whole core.
    const char* base;  // the irregular key, or the core of a regular verb
    Reflexive reflexive;
    const char* objects;
    bool impersonal;
};

// Short aliases keep each row on one line.
constexpr Reflexive None = Reflexive::None;
constexpr Reflexive Acc = Reflexive::Accusative;
constexpr Reflexive Dat = Reflexive::Dative;

// Rows that differ only by a stress mark or a "/", such as "übersetzen" and "'übersetzen" or
// "umfahren" and "`umfahren", show how the mark moves a dual prefix from inseparable to separable.
const std::vector<PhraseCase> kPhrases = {
    // separable prefixes: from the list, marked by "/", several, with "einander"
    {"anfangen", "an", "", "fangen", "fangen", None, "", false},
    {"an/fangen", "an", "", "fangen", "fangen", None, "", false},
    {"zurückgeben", "zurück", "", "geben", "geben", None, "", false},
    {"herausnehmen", "heraus", "", "nehmen", "nehmen", None, "", false},
    {"wiederaufnehmen", "wiederauf", "", "nehmen", "nehmen", None, "", false},
    {"auseinandersetzen", "auseinander", "", "setzen", "setzen", None, "", false},
    {"kennenlernen", "kennen", "", "lernen", "lernen", None, "", false},
    {"anerkennen", "an", "er", "erkennen", "kennen", None, "", false},
    {"vorbereiten", "vor", "be", "bereiten", "bereiten", None, "", false},
    // verbs that only look prefixed
    {"antworten", "", "", "antworten", "antworten", None, "", false},
    {"angeln", "", "", "angeln", "angeln", None, "", false},
    {"beten", "", "", "beten", "beten", None, "", false},
    {"beißen", "", "", "beißen", "beißen", None, "", false},
    {"beichten", "", "", "beichten", "beichten", None, "", false},
    {"gehen", "", "", "gehen", "gehen", None, "", false},
    {"gelten", "", "", "gelten", "gelten", None, "", false},
    {"geizen", "", "", "geizen", "geizen", None, "", false},
    {"erben", "", "", "erben", "erben", None, "", false},
    {"zucken", "", "", "zucken", "zucken", None, "", false},
    {"hindern", "", "", "hindern", "hindern", None, "", false},
    // inseparable prefixes; the irregular table by the whole verb first, then its base
    {"verstehen", "", "ver", "verstehen", "stehen", None, "", false},
    {"befehlen", "", "be", "befehlen", "befehlen", None, "", false},
    {"empfehlen", "", "emp", "empfehlen", "empfehlen", None, "", false},
    {"gefallen", "", "ge", "gefallen", "fallen", None, "", false},
    {"gewinnen", "", "ge", "gewinnen", "gewinnen", None, "", false},
    {"beobachten", "", "be", "beobachten", "beobachten", None, "", false},
    {"erinnern", "", "er", "erinnern", "erinnern", None, "", false},
    {"zerstören", "", "zer", "zerstören", "zerstören", None, "", false},
    {"missachten", "", "miss", "missachten", "missachten", None, "", false},
    {"'mißachten", "", "", "mißachten", "mißachten", None, "", false},
    // dual prefixes: inseparable unless stressed or listed as separable
    {"übersetzen", "", "über", "übersetzen", "übersetzen", None, "", false},
    {"'übersetzen", "über", "", "setzen", "setzen", None, "", false},
    {"`umfahren", "um", "", "fahren", "fahren", None, "", false},
    {"umfahren", "", "um", "umfahren", "fahren", None, "", false},
    {"umsteigen", "um", "", "steigen", "steigen", None, "", false},
    {"unterbrechen", "", "unter", "unterbrechen", "brechen", None, "", false},
    {"überversichern", "", "überver", "überversichern", "überversichern", None, "", false},
    {"wiederholen", "", "wieder", "wiederholen", "wiederholen", None, "", false},
    {"wieder/holen", "wieder", "", "holen", "holen", None, "", false},
    // old spellings with two consonants where three meet
    {"vollaufen", "voll", "", "laufen", "laufen", None, "", false},
    {"krummachen", "krumm", "", "machen", "machen", None, "", false},
    // reflexive pronoun: case by marker, object or list; optional
    {"sich freuen", "", "", "freuen", "freuen", Acc, "", false},
    {"sich3 vorstellen", "vor", "", "stellen", "stellen", Dat, "", false},
    {"sich4 vorstellen", "vor", "", "stellen", "stellen", Acc, "", false},
    {"sich merken", "", "", "merken", "merken", Dat, "", false},
    {"sich die Hände waschen", "", "", "waschen", "waschen", Dat, "die Hände", false},
    {"sich4 etwas merken", "", "", "merken", "merken", Acc, "etwas", false},
    {"(sich) ausruhen", "aus", "", "ruhen", "ruhen", Acc, "", false},
    // objects and the impersonal marker
    {"das Licht anmachen", "an", "", "machen", "machen", None, "das Licht", false},
    {"Rad fahren", "", "", "fahren", "fahren", None, "Rad", false},
    {"3 regnen", "", "", "regnen", "regnen", None, "", true},
    {"3 sich lohnen", "", "", "lohnen", "lohnen", Acc, "", true},
    {"  gehen  ", "", "", "gehen", "gehen", None, "", false},
};

class PhraseAnalysis : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseAnalysis, TakesThePhraseApart) {
    const PhraseCase& c = GetParam();
    // The lists are built anew for each row, so no row depends on another.
    const auto lists = builtinVerbLists();
    const auto phrase = analysePhrase(de(c.text), *lists);
    // ASSERT stops the row here, since every later line dereferences phrase.
    ASSERT_TRUE(phrase.has_value()) << c.text;
    // The fields come out in CP1252; converting them to UTF-8 lets them be compared with the
    // table's literals.
    const auto shown = [](const std::string& s) { return text::toUtf8(s, CodePage::Western1252); };
    EXPECT_EQ(shown(phrase->separable), c.separable) << c.text;
    EXPECT_EQ(shown(phrase->inseparable), c.inseparable) << c.text;
    EXPECT_EQ(shown(phrase->core), c.core) << c.text;
    EXPECT_EQ(shown(phrase->base), c.base) << c.text;
    // Holds for every row: head and base together give core without gap or overlap, e.g. "ver" +
    // "stehen", or an empty head when base is the whole core.
    EXPECT_EQ(shown(phrase->head + phrase->base), c.core) << c.text;
    EXPECT_EQ(phrase->reflexive, c.reflexive) << c.text;
    EXPECT_EQ(shown(phrase->objects), c.objects) << c.text;
    EXPECT_EQ(phrase->impersonal, c.impersonal) << c.text;
}


// Readable test names: the row's number and its phrase in ASCII letters.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // Row 1, "an/fangen", becomes "1_an_fangen"; each byte of a UTF-8 umlaut turns into its own
    // '_'. The index prefix makes every name unique.
    std::string name = std::to_string(info.index) + "_";
    for (const char c : std::string(info.param.text))
        name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return name;
}

// caseName gives each generated test its readable name.
INSTANTIATE_TEST_SUITE_P(Table, PhraseAnalysis, ::testing::ValuesIn(kPhrases), caseName<PhraseCase>);

TEST(PhraseAnalysis, OptionalReflexiveIsMarked) {
    // optionalReflexive has no column in PhraseCase, so it is checked here.
    const auto phrase = analysePhrase("(sich) ausruhen", *builtinVerbLists());
    ASSERT_TRUE(phrase);
    EXPECT_TRUE(phrase->optionalReflexive);
}

TEST(PhraseAnalysis, TextsThatAreNoVerbPhrase) {
    const auto lists = builtinVerbLists();
    // Reasons: "" is empty; "Haus", "das Haus" and "Gehen" fail the letter check on the capital;
    // "gehen." fails it on the period; "sich sich freuen" has a second pronoun; "an/" leaves no
    // verb after the slash; "/gehen" has an empty prefix; "an/fan/gen" a second slash; "brr" does
    // not end in 'n'; "3" lacks the blank and is taken as the verb; "ge\x01hen" holds a control
    // byte.
    for (const char* text : {"", "Haus", "das Haus", "gehen.", "sich sich freuen", "an/", "/gehen", "an/fan/gen", "brr",
                             "Gehen", "3", "ge\x01hen"})
        EXPECT_FALSE(analysePhrase(de(text), *lists)) << text;
}

}  // namespace
}  // namespace nerq::verbgen
