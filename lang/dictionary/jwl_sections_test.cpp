/*
 * Tests the dictionary store. Every section from the file, the user dictionary, findOrCreate or
 * createSection must be an entry. The candidate search is tested flag by flag, each table row on a
 * fresh fixture, along with the dashed-name lookup and the taboo levels. Other tests cover the
 * pronunciation samples found in the course folder, the auxiliary files reread after clear, and
 * the order in which an entry's lines are written back.
 */
#include "lang/dictionary/jwl_sections.h"

#include <gtest/gtest.h>

#include "common/sections/sections00.h"
#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/line_order.h"

namespace nerq::dictionary {
namespace {

using testing::cp;
using testing::entryBody;
using testing::u8;
using namespace lookup_flag;

class Store : public ::testing::Test, public testing::DictionaryFixture {
protected:
    std::vector<std::string> results() {
        std::vector<std::string> out;
        for (const std::string& n : store.resultNames()) out.push_back(u8(n));
        return out;
    }
};

TEST_F(Store, EveryEntryIsADictionaryEntryWhereverItComesFrom) {
    open({"дом|W=SUB", "кот|W=SUB"});
    // The user dictionary's "дом" section begins with "+" and adds D to the file's entry. "мак"
    // exists only there.
    folder.write("user.jwl", cp("[мак]\r\nW=SUB\r\n[дом]\r\n+\r\nD=Haus\r\n"));
    store.setUserDictionary(folder.path("user.jwl"));
    EXPECT_NE(entry("кот"), nullptr);
    EXPECT_NE(entry("мак"), nullptr);
    const JwlSection house = entry("дом");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->raw("D"), "Haus");
    EXPECT_EQ(house->compoundType(), kNoCompound);
    EXPECT_NE(store.findOrCreate(cp("кит")), nullptr);
    // createSection must also produce an entry, not a plain section.
    EXPECT_NE(dynamic_cast<const TJwlSection*>(store.createSection("x", "W=V\r").get()), nullptr);
}

TEST_F(Store, FindOrCreateRegistersOnePlaceholderThatLookupsLeaveOut) {
    // "кит" has the body "-" in the file, so it is a placeholder without ever being created.
    open({"дом|W=SUB", "кит|-"});
    const JwlSection whale = store.findOrCreate(cp("кит"));
    EXPECT_EQ(whale, entry("кит"));  // an existing entry, even a placeholder, is found
    const JwlSection made = store.findOrCreate(cp("ёрш"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->body(), "-");
    EXPECT_TRUE(made->isPlaceholder());
    // The created placeholder is registered: a second call returns the same object.
    EXPECT_EQ(store.findOrCreate(cp("ёрш")), made);
    std::string name = cp("ёрш");
    // Placeholders are never candidates: the made one is not found, and neither is the file's
    // under kExactReal.
    EXPECT_EQ(store.lookup(name, 0), -1);
    name = cp("кит");
    EXPECT_EQ(store.lookup(name, kExactReal), -1);
}

struct LookupCase {
    std::vector<std::string> entries;
    const char* query;
    std::uint16_t flags;
    int result;
    std::vector<std::string> names;
    // lookup rewrites the query to the single candidate's name when it finds exactly one.
    const char* nameAfter;  // the query as lookup leaves it
};

TEST_F(Store, CandidateSearchFlags) {
    const std::vector<std::string> onion{"лук|W=SUB", "лук (1)|W=SUB", "лук (2)|W=SUB"};
    const std::vector<std::string> castle{"замок (1)|W=SUB", "замок (2)|W=SUB", "замок (вид)|W=SUB"};
    // Rows to note: a query with a qualifier and no flag finds only its own name (result 1). When
    // the exact entry is a placeholder, kExactReal answers with the other names (2).
    // kMergeBaseVariants keeps one of each BV pair, and the HE rows show which one. Under
    // kNoTaboo, "vulg" and "o" are left out but "d" stays.
    const LookupCase cases[] = {
        {onion, "лук (1)", kExactReal, 0, {"лук (1)"}, "лук (1)"},
        {onion, "лук (1)", 0, 1, {"лук (1)"}, "лук (1)"},  // the name itself among several
        {{"лук (1)|-", "лук (2)|W=SUB", "лук|W=SUB"}, "лук (1)", kExactReal, 2, {"лук", "лук (2)"}, "лук (1)"},
        {onion, "ЛУК", 0, 2, {"лук", "лук (1)", "лук (2)"}, "ЛУК"},
        {onion, "лук", kSkipExactName, 2, {"лук (1)", "лук (2)"}, "лук"},
        {{"мост (1)|BV=мост (2);HE=x", "мост (2)|BV=мост (1)"}, "мост", kMergeBaseVariants, 1, {"мост (1)"}, "мост (1)"},
        {{"мост (1)|BV=мост (2)", "мост (2)|BV=мост (1);HE=x"}, "мост", kMergeBaseVariants, 1, {"мост (2)"}, "мост (2)"},
        {{"мост (1)|BV=мост (2);HE=x", "мост (2)|BV=мост (1)"}, "мост", 0, 2, {"мост (1)", "мост (2)"}, "мост"},
        {{"пол|BV=пол (2)", "пол (2)|W=SUB"}, "ПОЛ", kMergeBaseVariants, 1, {"пол"}, "пол"},
        {{"лист (a)|BV=лист (b)", "лист (b)|W=SUB"}, "лист", kMergeBaseVariants, 1, {"лист (b)"}, "лист (b)"},
        {{"чай (2)|BV=чай", "чай|W=SUB"}, "ЧАЙ", kMergeBaseVariants, 1, {"чай"}, "чай"},
        {{"ель|BV=ЕЛЬ", "Ель|W=SUN"}, "ЕЛЬ", kMergeBaseVariants, 1, {"Ель"}, "Ель"},
        {castle, "замок", kNoHomonymNumbers, 1, {"замок (вид)"}, "замок (вид)"},
        {{"-ить|W=V", "-ить (суффикс)|W=SXD"}, "-ить", kNoHomonymNumbers, 1, {"-ить (суффикс)"}, "-ить (суффикс)"},
        {{"-ка|W=SXD", "-ка (2)|W=SXD", "ка|W=PAR"}, "-КА", 0, 2, {"-ка", "-ка (2)"}, "-КА"},
        {{"-ка|W=SXD", "-ка (2)|W=SXD", "ка|W=PAR"}, "-КА", kNoDashNames, -1, {}, "-КА"},
        {castle, "замок (3)", kSameQualifier, -1, {}, "замок (3)"},
        {castle, "замок (3)", 0, 2, {"замок (1)", "замок (2)", "замок (вид)"}, "замок (3)"},
        {{"дуб|UR=kl", "дуб (2)|W=SUB"}, "дуб", kSkipAuthored, 1, {"дуб (2)"}, "дуб (2)"},
        {{"жопа|SE=vulg", "жопа (2)|SE=d", "жопа (3)|SE=o"}, "жопа", kNoTaboo, 1, {"жопа (2)"}, "жопа (2)"},
        {{"Иван|W=SUV", "иван (2)|W=SUB", "Иван (3)|W=ADO", "Иван (4)|W=SUE"}, "ИВАН", kNoPersonsOrPlaces, 1,
         {"иван (2)"}, "иван (2)"},
        {{"так (1)|W=WDG", "так (2)|W=PAR", "так (3)|W=PAR;X=p", "так (4)|W=PAR;TO=так (5)", "так (5)|W=PAR;X=up",
          "так (6)|W=WDZ"},
         "так", kNoPhrasesOrUnlisted, 1, {"так (2)"}, "так (2)"},
        {{"Роза|W=SUV", "роза (2)|W=SUB"}, "роза", 0, 1, {"Роза"}, "Роза"},  // first letter upper-cased
        {{"роза|W=SUB"}, "яма", 0, -1, {}, "яма"},
    };
    for (const auto& c : cases) {
        // A fixture per row, so the entries of one row are never candidates of another.
        testing::DictionaryFixture fixture;
        fixture.open(c.entries);
        std::string name = cp(c.query);
        const int result = fixture.store.lookup(name, c.flags);
        std::vector<std::string> names;
        for (const std::string& n : fixture.store.resultNames()) names.push_back(u8(n));
        EXPECT_EQ(result, c.result) << c.query << " flags " << c.flags;
        EXPECT_EQ(names, c.names) << c.query << " flags " << c.flags;
        EXPECT_EQ(u8(name), c.nameAfter) << c.query << " flags " << c.flags;
    }
}

TEST_F(Store, DashedNamesAreTriedFirst) {
    // Both "-ка" and "ка" exist, as do "из-" and "из", while "ко" exists only undashed.
    open({"-ка|W=SXD", "ка|W=PAR", "ко|W=PAR", "из-|W=PXD", "из|W=PRP"});
    std::string name = cp("ка");
    EXPECT_EQ(store.lookupWithDash(name, false, false), 1);
    EXPECT_EQ(u8(name), "-ка");
    name = cp("из");
    EXPECT_EQ(store.lookupWithDash(name, true, false), 1);
    EXPECT_EQ(u8(name), "из-");
    name = cp("ко");  // no dashed entry: the name as written
    // No dashed "ко" exists, so the plain name is looked up again; tryBoth adds kExactReal, which
    // gives 0 instead of 1.
    EXPECT_EQ(store.lookupWithDash(name, false, true), 0);
    EXPECT_EQ(u8(name), "ко");
    name = cp("ко");
    EXPECT_EQ(store.lookupWithDash(name, false, false), 1);
    name = cp("-ка");  // a dash already there is not doubled
    EXPECT_EQ(store.lookupWithDash(name, false, false), 1);
    EXPECT_EQ(u8(name), "-ка");
}

TEST_F(Store, TabooLevelFromTheStyleLayer) {
    open({"а|SE=dX", "б|SE=v", "в|SE=o", "г|SE=x", "д|W=SUB"});
    // "г" has SE starting with "x" and "д" has no SE; "е" has no entry at all. All three give 0.
    const std::pair<const char*, int> cases[] = {{"а", 1}, {"б", 2}, {"в", 3}, {"г", 0}, {"д", 0}, {"е", 0}};
    for (const auto& [n, level] : cases) EXPECT_EQ(store.tabooLevel(cp(n)), level) << n;
}

class Samples : public Store {
protected:
    // The path is relative to the fixture's folder, which is two folders above the dictionary's
    // GR/JWL folder where samples() searches.
    void writeSamples(std::string_view utf8Text, const char* path = "AUD/RUPRON.CIX") {
        std::filesystem::create_directories(std::filesystem::path(folder.path(path)).parent_path());
        folder.write(path, cp(utf8Text));
    }
};

TEST_F(Samples, SampleQueries) {
    // The last two lines are one with an empty sample field and one without a tab.
    writeSamples("дом\t0206\r\nкот\t00ff\r\nлес\t\r\nбез табуляции\r\n");
    open({"дом|W=SUB"});
    // Each row is the answer of TSampleList::text. A headword not in the file, or on a line
    // without a tab, answers empty. "лес", with an empty field, still answers the plain "?"
    // selector.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"дом", "?3", "дом"},
        {"дом", "?7", "дом"},
        {"дом", "?4", ""},
        {"дом", "?", "дом"},
        {"дом", "", "дом"},
        {"ДОМ", "?3", "ДОМ"},  // headwords match ignoring case
        {"дом", "?>1+", ":s2_дом_:P5_:s6_дом_:P5"},
        {"дом", "?>2+", "дом"},  // n not below the number of samples
        {"дом", "?>0", "дом"},   // without "+"
        {"дом", "?x", ""},
        {"дом", "?300", ""},
        {"кот", "?>0+", ":s0_кот_:P5_:s255_кот_:P5"},
        {"кот", "?1", "кот"},
        {"лес", "?1", ""},
        {"лес", "?", "лес"},
        {"мак", "?", ""},
        {"без табуляции", "?", ""},
    };
    for (const auto& [headword, selector, expected] : cases)
        EXPECT_EQ(u8(store.sampleText(cp(headword), selector)), expected) << headword << " " << selector;
}

TEST_F(Samples, FileFoundInAnyCaseWithAnyLineEnds) {
    // Lower-case file name and bare LF line ends; both lines must still be found.
    writeSamples("дом\t02\nкот\t06\n", "aud/rupron.cix");
    open({"дом|W=SUB"});
    EXPECT_EQ(u8(store.sampleText(cp("кот"), "?7")), "кот");
    EXPECT_EQ(u8(store.sampleText(cp("дом"), "?3")), "дом");
}

TEST_F(Samples, MissingFileAnswersEmpty) {
    open({"дом|W=SUB"});
    EXPECT_EQ(store.sampleText(cp("дом"), "?"), "");
    // An unopened store has no data folder, so no file is searched for.
    TJwlSections unopened;
    EXPECT_EQ(unopened.sampleText(cp("дом"), "?"), "");
}

TEST_F(Store, AuxiliaryFilesAreReadOnDemandAndLetGoByClear) {
    open({"дом|W=SUB"});
    // The auxiliary files sit in GR/JWL beside the dictionary, the text folder by default.
    // Texts.dat is written as "texts.dat" and is still found.
    folder.write("GR/JWL/S.Dat", cp("[KL10]\r\nB1i=читать\r\nB1p=-\r\n[KL20]\r\nB1i=белеть\r\n"));
    folder.write("GR/JWL/texts.dat", "[Hilfe]\r\nT1=Text eins\r\n");
    EXPECT_EQ(u8(store.auxiliaryValue(AuxiliaryFile::S, "KL10", "B1i")), "читать");
    // Section and key names match regardless of case.
    EXPECT_EQ(u8(store.auxiliaryValue(AuxiliaryFile::S, "kl20", "b1i")), "белеть");
    EXPECT_EQ(store.auxiliaryValue(AuxiliaryFile::S, "KL10", "B2i"), "");
    EXPECT_EQ(store.auxiliaryValue(AuxiliaryFile::S, "KL30", "B1i"), "");
    EXPECT_EQ(store.auxiliaryValue(AuxiliaryFile::Texts, "Hilfe", "T1"), "Text eins");
    // The reader opened above still holds the old S.Dat; only clear makes the rewritten file be
    // read.
    folder.write("GR/JWL/S.Dat", cp("[KL10]\r\nB1i=делать\r\n"));
    store.clear();
    EXPECT_EQ(u8(store.auxiliaryValue(AuxiliaryFile::S, "KL10", "B1i")), "делать");
}

TEST_F(Store, MissingAuxiliaryFileAnswersEmpty) {
    open({"дом|W=SUB"});
    EXPECT_EQ(store.auxiliaryValue(AuxiliaryFile::Texts, "Hilfe", "T1"), "");
    // With no text folder, the reader is made without a file and every value is empty.
    TJwlSections unopened;
    EXPECT_EQ(unopened.auxiliaryValue(AuxiliaryFile::S, "KL10", "B1i"), "");
}

TEST(LineOrder, SortsMarksLeadingKeysOthersDateAndRest) {
    // The expected order: the mark lines ">", "+" and "*" come first, then W, V and the other
    // known keys in a fixed order, and U after K1. Unknown keys are placed by name. Each ";KEY="
    // line follows its key's line, while the other lines, a free comment and the empty line come
    // last. stable_sort keeps equal lines in input order.
    std::vector<std::string> lines{"",      "zz",     "U=07101", "ab=1",  ";D=alt", "d=Haus", "SY=x",
                                   "W=SUB", "*",      "DD=y",    "+",     "PP=z",   "IP=q",   ";ab=0",
                                   "V=0",   ">",      "K1=~",    "; note"};
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return entryLineBefore(a, b); });
    const std::vector<std::string> expected{">",    "+",     "*",     "W=SUB", "V=0",     "d=Haus", ";D=alt", "IP=q", "PP=z",
                                            "SY=x", "DD=y",  "ab=1",  ";ab=0", "K1=~",    "U=07101", "zz",    "; note", ""};
    EXPECT_EQ(lines, expected);
}

TEST_F(Store, EntriesAreWrittenBackInTheDictionarysLineOrder) {
    open({"дом|U=07101;HE=x;D=Haus;W=SUB;;PT=dom"});
    store.setWriteOptions(sections::write_option::kSortLines);
    // With kSortLines, the lines are reordered (W first, U last), the empty field between ";;"
    // disappears, and lines inside the entry end with a bare CR.
    EXPECT_EQ(u8(entry("дом")->writtenText()), "[дом]\r\nW=SUB\rD=Haus\rHE=x\rPT=dom\rU=07101\r\n");
}

}  // namespace
}  // namespace nerq::dictionary
