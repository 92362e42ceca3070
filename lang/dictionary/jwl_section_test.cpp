/*
 * Tests dictionary entries (TJwlSection) against small dictionaries that the fixture opens from
 * "name|body" strings. Most tests are tables that pair a headword and body with the expected
 * compound type, word class, base, component, reference or status, and report the failing
 * headword. Entries resolve their relations through the shared store, so several tests also check
 * the store's message text and the placeholders it registers. Other tests cover relation cycles, a
 * 5000-link base chain, and how setBody or a store clear makes an entry resolve its relations
 * again.
 */
#include "lang/dictionary/jwl_section.h"

#include <gtest/gtest.h>

#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

using testing::cp;
using testing::entryBody;
using testing::u8;

// Combines gtest with DictionaryFixture, which supplies the store, open, entry and name used
// below.
class Entries : public ::testing::Test, public testing::DictionaryFixture {};

// One row of the compound-type table; expected is '/', '-', 'A' or kNoCompound.
struct CompoundCase {
    const char* name;
    const char* body;
    char expected;
};

// The rows show the rules. A V value is taken as the type, with a lower-case 'a' giving 'A'. V=-
// alone gives '/' for a name of several words, '-' when B or SC is present, and nothing for a
// single word. "°" means no compound. Without V, a name of several words is '/' unless K1 is given
// ("железная дорога" then becomes '-'). A single word becomes '-' only with a B, and a qualifier
// such as "(2)" does not count as a word.
TEST_F(Entries, CompoundTypeComesFromVOrFromTheNameAndTheLinks) {
    const CompoundCase cases[] = {
        {"красная площадь", "V=-", '/'},
        {"площадь", "V=-", kNoCompound},
        {"красная площадь", "V=-;B=площадь", '-'},
        {"красная площадь", "V=-;SC=x", '-'},
        {"красная площадь", "V=a", 'A'},
        {"красная площадь", "V=°", kNoCompound},
        {"ни за что", "W=wdg", '/'},
        {"ни за что", "W=WDZ;B=что", '/'},
        {"железная дорога", "W=SUB", '/'},
        {"железная дорога", "W=SUB;K1=железный", '-'},
        {"домик", "W=SUB;B=дом", '-'},
        {"домик", "W=SUB", kNoCompound},
        {"замок (2)", "W=SUB", kNoCompound},  // the qualifier is no second word
    };
    for (const auto& c : cases) {
        const TJwlSection e(&store, cp(c.name), entryBody(c.body));
        // The body goes into the failure text because one name appears in several rows.
        EXPECT_EQ(e.compoundType(), c.expected) << c.name << " | " << c.body;
    }
}

// wordClass is the number wordClass() must return; the class group is checked as classGroupOf of
// it.
struct ClassCase {
    const char* name;
    int wordClass;
};

TEST_F(Entries, WordClassFromWFromRelationsAndFromTheEnding) {
    // Entries with an empty body leave the class to the name's ending. The others take it from W
    // or from the entry that B, R or TO names.
    open({
        "дом|W=SUB",         "домик|B=дом",
        "дивный|w=adq",      "десять|W=NUM",       "десяток|R=десять",
        "Иван|W=SUV",        "Иван Грозный|B=K1",
        "мыться|V=1;W=KON",  "моется|TO=мыться",   "пустяк|W=XYZ",
        "н\\acu овый|",      "столовая|",          "волчий|",
        "читать|",           "учиться|",           "нести|",
        "стол|",             "ни за что|W=WDG",    "беречь|",
    });
    // "пустяк" has the unknown code XYZ and still comes out as a noun, so an unknown W falls
    // through to the ending. "моется" gets 32 from the V=1 entry its TO names.
    const ClassCase cases[] = {
        {"дом", word_class::kNoun},
        {"домик", word_class::kNoun},                   // the base entry's class
        {"дивный", 3},                                  // codes compare ignoring case
        {"десяток", 17},                                // the reference entry's class
        {"Иван Грозный", word_class::kProperName},      // a first name inside a compound
        {"моется", 32},                                 // the reflexive TO target's class
        {"пустяк", word_class::kNoun},                  // an unknown code decides nothing
        {"н\\acu овый", word_class::kRelationalAdjective},
        {"столовая", word_class::kNounLikeAdjective},
        {"волчий", word_class::kNounLikeAdjective},
        {"читать", word_class::kVerb},
        {"учиться", word_class::kVerb},
        {"нести", word_class::kVerb},
        {"беречь", word_class::kVerb},
        {"стол", word_class::kNoun},
        {"ни за что", word_class::kPhrase},
    };
    for (const auto& c : cases) {
        const JwlSection e = entry(c.name);
        // ASSERT ends the test here, because e-> below would dereference a null entry.
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->wordClass(), c.wordClass) << c.name;
        EXPECT_EQ(e->classGroup(), classGroupOf(c.wordClass)) << c.name;
    }
}

// The class numbers 1 to kWordClassCount-1 each have a code, and 0, -1 and 48 have none. The loop
// checks that every code maps back to its number.
TEST(WordClassTable, CodesNumbersAndGroupsMatch) {
    EXPECT_EQ(wordClassCode(0), "");
    EXPECT_EQ(wordClassCode(16), "V");
    EXPECT_EQ(wordClassCode(47), "WDZ");
    EXPECT_EQ(wordClassCode(48), "");
    EXPECT_EQ(wordClassCode(-1), "");
    for (int i = 1; i < kWordClassCount; ++i) EXPECT_EQ(wordClassOf(wordClassCode(i)), i) << i;
    // Codes are matched exactly apart from case: "ad+" is class 11, while "" and "SUBX" give 0.
    EXPECT_EQ(wordClassOf("ad+"), 11);
    EXPECT_EQ(wordClassOf(""), 0);
    EXPECT_EQ(wordClassOf("SUBX"), 0);
    EXPECT_EQ(classGroupOf(20), class_group::kNoun);
    EXPECT_EQ(classGroupOf(16), class_group::kVerb);
    EXPECT_EQ(classGroupOf(23), class_group::kNumeralLike);
    EXPECT_EQ(classGroupOf(43), class_group::kAffix);
    EXPECT_EQ(classGroupOf(45), class_group::kList);
    // Classes outside every group, and numbers out of range such as 99, give kNone.
    EXPECT_EQ(classGroupOf(1), class_group::kNone);
    EXPECT_EQ(classGroupOf(99), class_group::kNone);
}

struct BaseCase {
    const char* name;
    int relation;
    // name() of a null entry is compared as "<null>".
    const char* base;  // "<null>" for none
};

TEST_F(Entries, BaseEntryByBAndByCompoundType) {
    // Each headword tests one way of naming the base. B=K2 uses the second word, V=1 strips the
    // reflexive ending, V=A uses its K3, and V=0 uses the first word. V=L uses the last word and
    // V=Q the second. B=K cannot be used, B=K3 on a two-word name has no third word, and B=K0
    // defers to the compound type.
    open({
        "Московский государственный университет|B=K2",
        "госуд\\acu арственный|W=ADB",
        "домик|B=дом",
        "дом|W=SUB",
        "мыться|V=1",
        "мыть|W=V",
        "красная площадь|V=A;K3=площадь",
        "площадь|W=SUB",
        "белый гриб|V=0",
        "белый|W=ADQ",
        "три белых гриба|V=L",
        "гриб|W=SUB",
        "белая берёза|V=Q",
        "берёза|W=SUB",
        "что-то вроде|B=K",
        "плохо дело|B=K3",
        "сухое вино|B=K0",
        "вино|W=SUB",
        "стол|W=SUB",
    });
    const BaseCase cases[] = {
        {"Московский государственный университет", 2, "госуд\\acu арственный"},  // marks disregarded
        {"домик", base_relation::kPlain, "дом"},
        {"мыться", base_relation::kPlain, "мыть"},  // compound type 1: without the reflexive ending
        {"красная площадь", 3, "площадь"},
        {"белый гриб", base_relation::kPlain, "белый"},
        {"три белых гриба", 3, "гриба"},  // L: the last word; a placeholder is made for it
        {"белая берёза", 2, "берёза"},
        {"что-то вроде", base_relation::kUnusable, "<null>"},
        {"плохо дело", 3, "<null>"},  // no third word
        {"сухое вино", 2, "вино"},     // K0 leaves the choice to the compound type ("-")
        {"стол", base_relation::kNone, "<null>"},
    };
    for (const auto& c : cases) {
        const JwlSection e = entry(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->baseRelation(), c.relation) << c.name;
        EXPECT_EQ(name(e->baseEntry()), c.base) << c.name;
    }
    // The last-word placeholder is registered in the store and, unlike a missing B target, adds no
    // message.
    EXPECT_TRUE(entry("гриба")->isPlaceholder());
    EXPECT_EQ(store.messageText(), "");
}

// For a three-word name, B=K2 picks the middle word's entry, and the word class follows that base.
// The components are still the single words, and there is no fourth.
TEST_F(Entries, ThreeWordEntryWithBK2HasTheSecondWordsEntryAsBase) {
    open({"Чёрное море побережье|B=K2", "море|W=SUB", "Чёрное|W=ADQ", "побережье|W=SUB"});
    const JwlSection e = entry("Чёрное море побережье");
    EXPECT_EQ(e->baseRelation(), 2);
    EXPECT_EQ(e->baseEntry(), entry("море"));
    EXPECT_EQ(e->wordClass(), word_class::kNoun);
    EXPECT_EQ(e->component(1), entry("Чёрное"));
    EXPECT_EQ(e->component(3), entry("побережье"));
    EXPECT_EQ(e->component(4), nullptr);
}

// A B target that does not exist gets a placeholder that is returned but not registered, plus one
// message. The second call returns the same object and appends nothing, so the answer is kept on
// the entry.
TEST_F(Entries, MissingBaseIsADetachedPlaceholderAndAMessage) {
    open({"домище|B=домина;W=SUB"});
    const JwlSection base = entry("домище")->baseEntry();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isPlaceholder());
    EXPECT_EQ(u8(base->header()), "домина");
    EXPECT_EQ(u8(store.messageText()), "es existiert keine (eindeutige) Sektion zu B=домина\r\n");
    EXPECT_EQ(store.find(cp("домина")), nullptr);
    // Asked again, the entry keeps its answer and says nothing more.
    EXPECT_EQ(entry("домище")->baseEntry(), base);
    EXPECT_EQ(u8(store.messageText()), "es existiert keine (eindeutige) Sektion zu B=домина\r\n");
}

// A base that has its own B or R is still returned, and a message is added for each such entry in
// the order they were asked. K1=- removes the first word, so V=0 has no base and reports the
// missing K1 section instead.
TEST_F(Entries, ABaseWithABaseOrAReferenceOfItsOwnIsReported) {
    open({"домик|B=домок", "домок|B=дом", "дом|W=SUB", "кинцо|B=кино", "кино|R=кинематограф",
          "кинематограф|W=SUB", "зелёная улица|V=0;K1=-"});
    EXPECT_EQ(name(entry("домик")->baseEntry()), "домок");
    EXPECT_EQ(name(entry("кинцо")->baseEntry()), "кино");
    EXPECT_EQ(entry("зелёная улица")->baseEntry(), nullptr);
    EXPECT_EQ(entry("зелёная улица")->baseRelation(), base_relation::kNone);
    // The same message tail follows each offending base name.
    const std::string tail = "\r\nbezieht sich auf ein Lemma, bei dem seinerseits B= (ggf. implizit) oder eine R= vorliegt\r\n";
    EXPECT_EQ(u8(store.messageText()), "домок" + tail + "кино" + tail +
                                           "es existiert keine (eindeutige) K1-Sektion zu зелёная улица\r\n");
}

TEST_F(Entries, ComponentsAreStoredAbbreviatedDerivedOrAbsent) {
    // K1=2ый turns "железная" into "железный": 2 characters are cut from the word's end and "ый"
    // is added. "~" keeps the word as written. In "K1=10|", the "|" makes the 10 characters be cut
    // from the whole 14-character name, leaving "сеть".
    open({
        "железная дорога|K1=2ый;K2=~",
        "железный|W=ADQ",
        "дорога|W=SUB",
        "еж колючий|V=0",
        "ёж|W=SUB",
        "Дом отдыха|V=0",
        "дом|W=SUB",
        "кто-то там ещё|V=0;K2=-",
        "Рио-де-Жанейро -ский|V=0",
        "сеть магазинов|K1=10|",
        "-ский|W=SXD",
    });
    const JwlSection rail = entry("железная дорога");
    EXPECT_EQ(u8(rail->componentName(1)), "железный");
    EXPECT_EQ(rail->component(1), entry("железный"));
    EXPECT_EQ(rail->component(2), entry("дорога"));
    // A derived name is accepted when only marks and ё differ...
    EXPECT_EQ(entry("еж колючий")->component(1), entry("ёж"));
    // ...not when the case differs: a placeholder is made and registered.
    const JwlSection house = entry("Дом отдыха")->component(1);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->isPlaceholder());
    EXPECT_EQ(store.find(cp("Дом")), house);
    // "-" in K2 removes that component and every later one.
    const JwlSection someone = entry("кто-то там ещё");
    EXPECT_EQ(someone->component(2), nullptr);
    EXPECT_EQ(someone->component(3), nullptr);
    EXPECT_EQ(u8(someone->componentName(1)), "кто-то");
    // "|" cuts from the whole name.
    EXPECT_EQ(u8(entry("сеть магазинов")->componentName(1)), "сеть");
    // A later word keeps no leading "-".
    EXPECT_EQ(u8(entry("Рио-де-Жанейро -ский")->componentName(2)), "ский");
    // Components are numbered from 1; index 0 and numbers past the last key give null.
    EXPECT_EQ(someone->component(0), nullptr);
    EXPECT_EQ(someone->component(7), nullptr);
}

TEST_F(Entries, ComponentsOfCompoundTypesOneKAndSlash) {
    // For a single V=1 word, component 1 is the name without "ся" and there is no component 2. V=K
    // splits at the space. A '/' type from W=SUO has no components at all.
    open({"умыться|V=1", "умыть|W=V", "Нью Йорк|V=K;~=3", "Нижний Новгород|W=SUO"});
    EXPECT_EQ(u8(entry("умыться")->componentName(1)), "умыть");
    EXPECT_EQ(entry("умыться")->componentName(2), "");
    EXPECT_EQ(u8(entry("Нью Йорк")->componentName(1)), "Нью");
    EXPECT_EQ(u8(entry("Нью Йорк")->componentName(2)), "Йорк");
    EXPECT_EQ(entry("Нижний Новгород")->compoundType(), '/');
    EXPECT_EQ(entry("Нижний Новгород")->component(1), nullptr);
}

TEST_F(Entries, ReferenceBaseVariantAndTarget) {
    // R=! and R=% name the target or derive it. "учиться" with R=% gives "учить". R=2 cuts 2
    // characters from "лесок" to leave "лес". A target equal to the entry's own name, or one
    // missing from the store, gives null. BV=° means no variant.
    open({
        "кино|R=!кинематограф",
        "кинематограф|W=SUB",
        "учиться|R=%",
        "учить|W=V",
        "мыться|R=%мыть",
        "мыть|W=V",
        "лесок|R=2",
        "лес|W=SUB",
        "сам|R=сам",
        "ноль|BV=нуль",
        "нуль|BV=°",
        "неведомо|R=где-то",
        "тоже|TO=°такж\\acu е;X=",
        "такж\\acu е|X=q",
    });
    EXPECT_EQ(name(entry("кино")->referenceEntry()), "кинематограф");
    EXPECT_EQ(name(entry("учиться")->referenceEntry()), "учить");
    EXPECT_EQ(name(entry("мыться")->referenceEntry()), "мыть");
    EXPECT_EQ(name(entry("лесок")->referenceEntry()), "лес");  // abbreviated relative to the name
    EXPECT_EQ(entry("сам")->referenceEntry(), nullptr);         // a reference to itself is none
    EXPECT_EQ(entry("неведомо")->referenceEntry(), nullptr);
    EXPECT_EQ(name(entry("ноль")->baseVariantEntry()), "нуль");
    EXPECT_EQ(entry("нуль")->baseVariantEntry(), nullptr);
    EXPECT_EQ(name(entry("тоже")->targetEntry()), "такж\\acu е");
    EXPECT_EQ(entry("тоже")->lexemeStatus(), "q");  // the target's X, one step
}

// lexemeStatus takes the entry's own X, else the X of its TO target, and for a WDZ phrase "p". It
// follows TO only one step, so "б" reaches "в", which has no X, and stays empty.
TEST_F(Entries, LexemeStatusFromXTargetOrPhraseClass) {
    open({"а|X=p", "б|TO=в", "в|TO=а", "г|W=WDZ", "д|W=SUB"});
    EXPECT_EQ(entry("а")->lexemeStatus(), "p");
    EXPECT_EQ(entry("б")->lexemeStatus(), "");  // one step only: в has no X of its own
    EXPECT_EQ(entry("в")->lexemeStatus(), "p");
    EXPECT_EQ(entry("г")->lexemeStatus(), "p");
    EXPECT_EQ(entry("д")->lexemeStatus(), "");
}

TEST_F(Entries, CyclesOfRelationsEnd) {
    // Self-references, two- and three-entry loops of B and R, a K1 equal to the name, and a TO
    // loop through a V=1 entry.
    open({
        "а|B=а",
        "б|B=в",
        "в|B=б",
        "г|R=д",
        "д|R=г",
        "е|B=ж",
        "ж|R=з",
        "з|B=е",
        "и к|V=0;K1=и к",
        "л|TO=м",
        "м|V=1;TO=л",
    });
    // Every call must return, and the class must stay in range, whichever loop the entry sits in.
    for (const char* n : {"а", "б", "в", "г", "д", "е", "ж", "з", "и к", "л", "м"}) {
        const JwlSection e = entry(n);
        ASSERT_NE(e, nullptr) << n;
        const int wc = e->wordClass();
        EXPECT_GE(wc, 1) << n;
        EXPECT_LT(wc, kWordClassCount) << n;
        e->baseEntry();
        e->lexemeStatus();
    }
    // A B naming the entry itself yields the entry itself rather than null.
    EXPECT_EQ(entry("а")->baseEntry(), entry("а"));
    EXPECT_EQ(entry("а")->wordClass(), word_class::kNoun);  // its own ending decides
    EXPECT_EQ(entry("и к")->component(1), entry("и к"));
}

TEST_F(Entries, LongBaseChainsEndWithoutExhaustingTheStack) {
    // Builds a chain in which each "словоN" has B naming "словоN+1", and the last one has W=NUM
    // (class 17). 4096 is the block size passed to open.
    std::vector<std::string> entries;
    const int length = 5000;
    for (int i = 0; i < length; ++i) {
        const std::string next = "слово" + std::to_string(i + 1);
        entries.push_back("слово" + std::to_string(i) + (i + 1 < length ? "|B=" + next : "|W=NUM"));
    }
    open(entries, 4096);
    // Far from the end of the chain the depth limit answers; near it the real class comes through.
    EXPECT_EQ(entry("слово0")->wordClass(), word_class::kUnknown);
    EXPECT_EQ(entry("слово4990")->wordClass(), 17);
    EXPECT_NE(entry("слово0")->baseEntry(), nullptr);
}

TEST_F(Entries, ResetForgetsRelationsAndReadsTheCompoundTypeAgain) {
    open({"дом|W=SUB", "кот|W=NUM"});
    // Made outside open, so the test can change its body with setBody.
    const auto e = std::make_shared<TJwlSection>(&store, cp("домик"), entryBody("B=дом"));
    EXPECT_EQ(e->compoundType(), '-');
    EXPECT_EQ(name(e->baseEntry()), "дом");
    EXPECT_EQ(e->wordClass(), word_class::kNoun);
    // setBody must drop the cached compound type, base and class: the old '-' and "дом" would
    // otherwise remain.
    e->setBody(entryBody("R=кот"));
    EXPECT_EQ(e->compoundType(), kNoCompound);
    EXPECT_EQ(e->baseEntry(), nullptr);
    EXPECT_EQ(e->wordClass(), 17);
    EXPECT_EQ(name(e->referenceEntry()), "кот");
}

// A component that was a placeholder is looked up again after clear, so the newly added user
// section replaces it.
TEST_F(Entries, ARelationToAPlaceholderIsResolvedAgainAfterTheStoreIsCleared) {
    open({"Дом отдыха|V=0"});
    const JwlSection holiday = entry("Дом отдыха");
    EXPECT_TRUE(holiday->component(1)->isPlaceholder());
    store.clear();
    store.addUserSection(cp("Дом"), entryBody("W=SUB"));
    EXPECT_FALSE(holiday->component(1)->isPlaceholder());
}

// A fixture identical to Entries, for the accent-correction tests.
class ComponentEntries : public ::testing::Test, public testing::DictionaryFixture {};

TEST_F(ComponentEntries, ADerivedComponentKeepsTheAccentCorrectionsOfItsAcceptance) {
    // componentAccentMarks is nonzero (0b1 here) when a component name derived from the headword
    // was accepted for an entry whose marks or ё differ from it. That happens with "з\acu а"
    // against "за", "город" against "г\acu ород", and "еж" against "ёж". Exact matches and names
    // stored in K1..K6 give 0.
    open({
        "з\\acu а город|V=0;B=K2",
        "за|W=PRP",
        "г\\acu ород|W=SUB",
        "еж колючий|V=0",
        "ёж|W=SUB",
        "колючий|W=ADQ",
        "за город (2)|V=0;K2=город",
    });
    const JwlSection out = entry("з\\acu а город");
    EXPECT_EQ(out->component(1), entry("за"));
    EXPECT_EQ(out->componentAccentMarks(1), 0b1);  // з́а as the headword writes it
    EXPECT_EQ(out->componentAccentMarks(2), 0b1);  // го́род unstressed in the phrase
    EXPECT_EQ(out->baseComponent(), 2);
    EXPECT_EQ(entry("еж колючий")->componentAccentMarks(1), 0b1);
    EXPECT_EQ(entry("еж колючий")->componentAccentMarks(2), 0);
    // A stored component names its entry: no corrections.
    EXPECT_EQ(entry("за город (2)")->component(2), entry("г\\acu ород"));
    EXPECT_EQ(entry("за город (2)")->componentAccentMarks(2), 0);
    // Indices outside the components give 0, like component().
    EXPECT_EQ(out->componentAccentMarks(0), 0);
    EXPECT_EQ(out->componentAccentMarks(7), 0);
}

TEST_F(ComponentEntries, ARealEntryIsPreferredToAPlaceholderOfTheDerivedName) {
    // A real entry with marks wins over an exact-name placeholder, and the accent correction is
    // still recorded.
    open({"з\\acu а город|V=0", "г\\acu ород|W=SUB"});
    // An earlier request for the unstressed name left a placeholder of it in the store.
    EXPECT_TRUE(store.findOrCreate(cp("город"))->isPlaceholder());
    EXPECT_EQ(entry("з\\acu а город")->component(2), entry("г\\acu ород"));
    EXPECT_EQ(entry("з\\acu а город")->componentAccentMarks(2), 0b1);
}

TEST_F(ComponentEntries, AResetClearsTheAccentCorrections) {
    open({"г\\acu ород|W=SUB"});
    // Without K2, "город" is derived and accepted for "г\acu ород", which sets the correction bit.
    const auto e = std::make_shared<TJwlSection>(&store, cp("за город"), entryBody("V=0"));
    EXPECT_EQ(e->componentAccentMarks(2), 0b1);
    // Each setBody must clear the corrections: a stored K2 or a '/' type without components leaves
    // none.
    e->setBody(entryBody("V=0;K2=г\\acu ород"));
    EXPECT_EQ(e->componentAccentMarks(2), 0);
    e->setBody(entryBody("V=/"));
    EXPECT_EQ(e->component(2), nullptr);
    EXPECT_EQ(e->componentAccentMarks(2), 0);
}

TEST_F(ComponentEntries, AQuoteTakesTheSameComponentOfTheAspectPartner) {
    // K2=" (a quote) takes the same component of the partner named by PP or IP. The rows also
    // cover partners that both quote, and a quote with no partner.
    open({
        "вступать в брак|W=V;V=1;PP=вступить в брак;K1=вступать;K2=в;K3=брак (1)",
        "вступить в брак|W=V;V=1;IP=вступать в брак;K1=вступить;K2=\";K3=\"",
        "брать слово|W=WDG;PP=взять слово;K1=брать;K2=слово",
        "взять слово|W=WDG;IP=брать слово;K1=\";K2=\"",
        "брак (1)|W=SUB",
        "в|W=PRP",
        "слово|W=SUB",
        "брать|W=V",
        "вступить|W=V",
        // Partners that both say '"', and a quote without partner.
        "сесть в лужу|W=WDG;IP=садиться в лужу;K2=\"",
        "садиться в лужу|W=WDG;PP=сесть в лужу;K2=\"",
        "стол письменный|W=SUB;V=0;K2=\"",
    });
    const JwlSection perfective = entry("вступить в брак");
    EXPECT_EQ(perfective->component(2), entry("в"));
    EXPECT_EQ(perfective->component(3), entry("брак (1)"));
    // The request evaluator reports the partner's K3 through the quote, but K1 as written in the
    // entry itself.
    EXPECT_EQ(u8(evaluate(store, cp("вступить в брак"), "K3")), "брак (1)");
    EXPECT_EQ(u8(evaluate(store, cp("вступить в брак"), "K1")), "вступить");
    // All six keys alike, K1 too.
    EXPECT_EQ(entry("взять слово")->component(1), entry("брать"));
    EXPECT_EQ(entry("взять слово")->component(2), entry("слово"));
    // When both partners quote, or there is no partner, the component is null.
    EXPECT_EQ(entry("сесть в лужу")->component(2), nullptr);
    EXPECT_EQ(entry("стол письменный")->component(2), nullptr);
}

}  // namespace
}  // namespace nerq::dictionary
