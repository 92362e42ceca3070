// Binding of clitics and hyphenated words: the word list after word creation and the passes
// that work on the words' text.
#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/spelling_pass.h"
#include "lang/transcription/tokenizer.h"
#include "lang/transcription/word_creation.h"
#include "lang/transcription/word_list_passes.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;
using text::testing::u8;

RuleTables cliticTables() {
    RuleTables tables;
    tables.proclitics.load({cp("; prepositions"), "", cp("в"), cp("на"), cp("из"), cp("сквозь#"),
                            cp("так\tкак")});
    tables.enclitics.load({cp("же"), cp("ж#"), cp("где\tто")});
    return tables;
}

TWordList wordsOf(std::string_view utf8, const RuleTables& tables) {
    TWordList list;
    createWords(collectWordTokens(tokenize(cp(utf8)), true), tables, list);
    bindListedPairs(list, tables);
    unbindEllipses(list);
    joinHyphenatedWords(list);
    return list;
}

// Each word as text (boundaries shown as "|"), binding bits, separator and devoicing flag.
std::string described(const TWordList& list) {
    std::string out;
    for (const TWord& word : list.words) {
        std::string text = word.text;
        for (char& c : text) {
            if (c == '\x16') c = '|';
            else if (c == '\x19') c = '\'';
        }
        std::string separator = word.separator;
        if (separator.starts_with('\x86')) separator.replace(0, 1, "+");
        out += "[" + u8(text) + " " + std::to_string(word.binding) + " '" + separator + "'" +
               (word.finalDevoicing ? "" : " nd") + "]";
    }
    return out;
}

struct BindingCase {
    const char* text;
    const char* expected;
};

TEST(CliticBinding, ListedWordsBindToTheirNeighbours) {
    const RuleTables tables = cliticTables();
    const BindingCase cases[] = {
        {"в доме", "[в 2 '' nd][до|ме 0 '']"},
        {"н\\acu а пол", "[н'а 2 '' nd][пол 0 '']"},   // a stressed proclitic stays one
        {"сквозь окно", "[сквозь 2 ''][о|кно 0 '']"},  // "#": keeps final devoicing
        {"в", "[в 0 '']"},                             // nothing follows
        {"дом в", "[дом 0 '+ '][в 0 '']"},
        {"в. дом", "[в 0 ' '][дом 0 '']"},  // a full stop ends the phrase
        {"дом же", "[дом 0 ''][же 1 '' nd]"},
        {"дом ж", "[дом 0 ''][ж 1 '']"},
        {"дом ж\\acu е", "[дом 0 '+ '][ж'е 0 '']"},  // a stressed enclitic is a word
        {"же дом", "[же 0 '+ '][дом 0 '']"},         // nothing to lean on
        {"так как", "[так 2 ''][как 0 '']"},         // a listed pair
        {"где то", "[где 0 ''][то 1 '']"},
        {"как то", "[как 0 '+ '][то 0 '']"},
        {"дом, дым", "[дом 0 ' '][дым 0 '']"},
        {"«дом»", "[дом 0 '+ ']"},
    };
    for (const BindingCase& c : cases) EXPECT_EQ(described(wordsOf(c.text, tables)), c.expected) << c.text;
}

TEST(CliticBinding, HyphensBindOrJoin) {
    const RuleTables tables = cliticTables();
    const BindingCase cases[] = {
        {"по-р\\acu усски", "[по 2 ''][р'у|сски 0 '']"},  // unstressed first part leans on
        {"ч\\acu то-то", "[ч'то*то 0 '']"},               // joined into one word
        {"к\\acu ак-нибудь", "[к'а*кни|будь 0 '']"},
        {"ч\\acu то-то дом", "[ч'то*то 0 '+ '][дом 0 '']"},
        {"Ив\\acu ан-ч\\acu ай", "[и|в'ан 0 '+ '][ч'ай 0 '']"},  // both stressed: two words
        {"из-за", "[из 2 '' nd][за 1 '']"},
    };
    for (const BindingCase& c : cases) EXPECT_EQ(described(wordsOf(c.text, tables)), c.expected) << c.text;
}

TEST(CliticBinding, EllipsisBreaksBindings) {
    const RuleTables tables = cliticTables();
    EXPECT_EQ(described(wordsOf("дом... же", tables)), "[дом 0 ''][… 0 ' '][же 0 '' nd]");
    EXPECT_EQ(described(wordsOf("в ...дом", tables)), "[в 0 ' ' nd][… 0 ''][дом 0 '']");
}

TEST(CliticBinding, SeparatorsOfTheText) {
    EXPECT_EQ(outputSeparator(" "), "\x86 ");
    EXPECT_EQ(outputSeparator("\xAB"), "\x86 ");
    EXPECT_EQ(outputSeparator(" \xAB"), "\x86 ");
    EXPECT_EQ(outputSeparator("+"), "\x86 ");
    EXPECT_EQ(outputSeparator("  "), " ");
    EXPECT_EQ(outputSeparator(", "), " ");
    EXPECT_EQ(outputSeparator("*x"), "H*");
    EXPECT_EQ(outputSeparator("| "), "H");
    EXPECT_EQ(outputSeparator(""), "");
}

}  // namespace
}  // namespace nerq::transcription
