/*
 * Tests TIniData on small files written by the fixture. Sections are read back as bodies, values
 * or near-look-up results, with Cyrillic names converted through cp and u8 so the cases can be
 * written in UTF-8. The tests cover the text format, the "_default_" section, case-insensitive
 * keys, getValue's truncation, near look-ups, the section cache, stepping through the global
 * order, error texts, the 32765-byte limit and reloading when the file time changes.
 */
#include "common/sections/ini_data.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/sections/sections_test_util.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

using testing::cp;
using testing::u8;

// Each test gets its own fixture files and records the messages shown while it runs.
class IniDataTest : public ::testing::Test {
protected:
    testing::Fixtures files;
    testing::RecordedMessages messages;

    // A store loaded from a file of that UTF-8 text.
    std::unique_ptr<TIniData> load(std::string_view utf8, std::string_view name = "data.dat") {
        // open raises for a faulty file, which then fails the test.
        auto store = std::make_unique<TIniData>();
        store->open(files.write(name, utf8));
        return store;
    }
    // Returns "<missing>" when the section is not found, so a missing section cannot be confused
    // with an empty body.
    static std::string bodyOf(TIniData& store, std::string_view utf8Name) {
        const auto section = store.findSection(cp(utf8Name));
        return section ? u8(section->body()) : "<missing>";
    }
    // Returns the text of a NerqError raised by the action, or "<no error>" when the action raises
    // nothing.
    static std::string errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const NerqError& error) {
            return error.what();
        }
        return "<no error>";
    }
};

struct FormatCase {
    const char* what;
    const char* file;
    const char* section;
    const char* body;
};

TEST_F(IniDataTest, ReadsTheTextFormat) {
    // Examples: "[a] x" names the section "a] " because the last header byte is dropped. "[Ив|ан]"
    // is stored as "Иван" with the stem line "~=2\r", the count of bytes before the mark. A second
    // mark turns the stem length into 32767, and a mark at the very start gives no stem. Only key
    // parts are upper-cased.
    const FormatCase cases[] = {
        {"CR LF lines", "[Иван]\r\nA=Иван\r\nB=Ваня\r\n", "Иван", "A=Иван\rB=Ваня\r"},
        {"CR alone ends a line", "[a]\rk=v\rl=w", "a", "K=v\rL=w\r"},
        {"LF bytes are dropped anywhere", "[a]\n\r\nk=v\n\nw\r\n", "a", "K=vw\r"},
        {"only the key part is upper-cased", "[a]\r\nkey=Value x\r\n", "a", "KEY=Value x\r"},
        {"a line without = is all key part", "[a]\r\nfree text\r\n", "a", "FREE TEXT\r"},
        {"a backslash line end is a paragraph", "[a]\r\nk=x\\\r\n", "a", "K=x\\par \r"},
        {"TAB joins to the previous line", "[a]\r\nk=x\\\r\n\tmore\r\ne=1\r\n", "a", "K=x\\par more\rE=1\r"},
        {"a continued key keeps its case", "[a]\r\nk\r\n\tey=v\r\n", "a", "Key=v\r"},
        {"empty lines are dropped", "[a]\r\n\r\nk=v\r\n\r\n\r\n", "a", "K=v\r"},
        {"the stem mark", "[Ив|ан]\r\nA=1\r\n", "Иван", "A=1\r~=2\r"},
        {"a second stem mark", "[И|в|ан]\r\n", "Иван", "~=32767\r"},
        {"a mark at the start is no stem", "[|Иван]\r\n", "Иван", ""},
        {"the last header byte is dropped", "[a] x\r\nk=v\r\n", "a] ", "K=v\r"},
        {"an X file starts at its first header", "X whatever\r\n;note\r\n[a]\r\nk=v\r\n", "a", "K=v\r"},
        {"sections end at the next header", "[a]\r\nk=1\r\n[b]\r\nk=2\r\n", "b", "K=2\r"},
        {"a header right after a header", "[a]\r\n[b]\r\nk=2\r\n", "a", ""},
    };
    for (const auto& c : cases) {
        const auto store = load(c.file);
        EXPECT_EQ(bodyOf(*store, c.section), c.body) << c.what;
    }
}

TEST_F(IniDataTest, AddsTheDefaultsToEverySectionThatLacksTheirKey) {
    // The "°=" line ends the defaults, so C=3 is never a default.
    const auto store = load(
        "[_default_]\r\nA=1\r\nLong=2\r\n°=\r\nC=3\r\n"
        "[x]\r\nlong=own\r\n"
        "[y]\r\n");
    // Section x has its own LONG, so of the defaults only "a=1" is added; added default lines come
    // out in lower case.
    EXPECT_EQ(bodyOf(*store, "x"), "LONG=own\ra=1\r");
    EXPECT_EQ(bodyOf(*store, "y"), "a=1\rlong=2\r");
    EXPECT_EQ(store->value("y", "LONG"), "2");
    EXPECT_EQ(store->value("y", "C", "none"), "none") << "a ° line ends the defaults";
    // The defaults section is not stored, so only x and y count.
    EXPECT_EQ(store->findSection("_default_"), nullptr);
    EXPECT_EQ(store->sectionCount(), 2);
}

TEST_F(IniDataTest, ADefaultSectionThatIsNotFirstIsAnOrdinarySection) {
    // Placed after [x], "_default_" is an ordinary section and gives x no default.
    const auto store = load("[x]\r\nk=1\r\n[_default_]\r\nA=1\r\n");
    EXPECT_EQ(bodyOf(*store, "_default_"), "A=1\r");
    EXPECT_EQ(store->value("x", "A", "none"), "none");
}

TEST_F(IniDataTest, FindsValuesByCaseInsensitiveKey) {
    // "Empty=" is a key with an empty value, so its look-up returns "" and not the default; the
    // line "+" answers the key "_".
    const auto store = load("[Иван]\r\nA=иван\r\nv1=в\r\nÄb=ä\r\nEmpty=\r\n+\r\n");
    EXPECT_EQ(u8(store->value(cp("Иван"), "a")), "иван");
    EXPECT_EQ(u8(store->value(cp("Иван"), "V1")), "в");
    EXPECT_EQ(store->value(cp("Иван"), "EMPTY", "d"), "");
    EXPECT_EQ(store->value(cp("Иван"), "B", "d"), "d");
    EXPECT_EQ(store->value(cp("Иван"), "_"), "+") << "the key _ asks for a line +";
    EXPECT_EQ(store->value(cp("Иван"), "X", "dflt"), "dflt");
    EXPECT_EQ(store->value(cp("Нет"), "A", "dflt"), "dflt");
}

TEST_F(IniDataTest, TheUnderscoreKeyWithoutAPlusLineGivesTheDefault) {
    const auto store = load("[a]\r\nk=v\r\n");
    EXPECT_EQ(store->value("a", "_", "no"), "no");
}

TEST_F(IniDataTest, GetValueCopiesAtMostCapacityLessOneBytes) {
    const auto store = load("[a]\r\nk=abcdef\r\n");
    // The x bytes show whether getValue wrote its terminating zero.
    char dest[8] = "xxxxxxx";
    EXPECT_EQ(store->getValue("a", "k", 4, dest, ""), 6);
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(store->getValue("a", "k", 1, dest, ""), 6);
    EXPECT_STREQ(dest, "");
    // For a missing section the default is copied, and its length of 4 is returned.
    EXPECT_EQ(store->getValue("b", "k", 8, dest, "dflt"), 4);
    EXPECT_STREQ(dest, "dflt");
    for (const std::int32_t capacity : {0, -1})
        EXPECT_EQ(errorOf([&] { store->getValue("a", "k", capacity, dest, ""); }),
                  "TIniData.GetValue: buffer overflow");
}

TEST_F(IniDataTest, CaseVariantsAreFoundByTheLevelOneLookUpOnly) {
    // The full comparison keeps "Иван" and "иван" apart for exact look-ups; "Ивано" differs even
    // at the first level.
    const auto store = load("[Иван]\r\nA=1\r\n[иван]\r\nA=2\r\n[Ивано]\r\nA=3\r\n");
    EXPECT_EQ(store->value(cp("Иван"), "A"), "1");
    EXPECT_EQ(store->value(cp("иван"), "A"), "2");
    EXPECT_EQ(store->findSection(cp("ИВАН")), nullptr);
    for (const char* form : {"Иван", "иван", "ИВАН"}) {
        std::string name = cp(form);
        // All three spellings match both case variants at the first level, and the lower-case one
        // is collected first.
        EXPECT_EQ(store->nearLookup(name, false), 2) << form;
        EXPECT_EQ(u8(name), "иван") << "the lower-case form sorts first";
        EXPECT_EQ(store->nearNames(), (std::vector<std::string>{cp("иван"), cp("Иван")}));
    }
    for (const char* form : {"Иван", "иван"}) {
        std::string name = cp(form);
        // With exactFirst, an exact real entry wins, returns 0 and keeps its own spelling.
        EXPECT_EQ(store->nearLookup(name, true), 0) << form;
        EXPECT_EQ(u8(name), form);
    }
}

TEST_F(IniDataTest, NearLookUpCollectsOnlyRealEntries) {
    // "ИЧ" has the reference body "-see", "ич\acu " has an empty body, "-Ич" and "-ич" are real
    // entries whose names begin with a hyphen, and "Ёлка" is only a reference.
    const auto store = load(
        "[ИЧ]\r\n-see\r\n[ич]\r\nA=2\r\n[Ич (2)]\r\nA=3\r\n[ич\\acu ]\r\n"
        "[-Ич]\r\nA=1\r\n[-ич]\r\nA=4\r\n[Ёлка]\r\n-ref\r\n");
    std::string name = cp("Ич");
    EXPECT_EQ(store->nearLookup(name, true), 2) << "homonym suffix, case and marks ignored";
    EXPECT_EQ(u8(name), "ич");
    EXPECT_EQ(store->nearNames(), (std::vector<std::string>{cp("ич"), cp("Ич (2)")}))
        << "the reference and the empty entry are not collected";
    name = cp("ИЧ");
    EXPECT_EQ(store->nearLookup(name, true), 2) << "an exact reference does not win";
    name = cp("-ИЧ");
    // "-ИЧ" matches "-Ич" and "-ич". Both begin with "-", so the first one collected is chosen.
    EXPECT_EQ(store->nearLookup(name, false), 2);
    EXPECT_EQ(u8(name), "-ич") << "all begin with a hyphen: the first one";
    for (const char* form : {"Елка", "Ёлка"}) {
        name = cp(form);
        EXPECT_EQ(store->nearLookup(name, true), -1) << form;
        EXPECT_EQ(u8(name), form) << "no match leaves the name";
    }
}

TEST_F(IniDataTest, NearLookUpUsesAtMost140BytesOfTheName) {
    // The extra "bbb" lies past the 140-byte cut, so the probe equals the stored name exactly and
    // the name becomes that header.
    const std::string name140(140, 'a');
    const auto store = load("[" + name140 + "]\r\nk=v\r\n");
    std::string longer = name140 + "bbb";
    EXPECT_EQ(store->nearLookup(longer, true), 0);
    EXPECT_EQ(longer, name140);
    // Nothing matches, so the name is left at its full 150 bytes and is not cut.
    std::string unknown = std::string(150, 'c');
    EXPECT_EQ(store->nearLookup(unknown, false), -1);
    EXPECT_EQ(unknown, std::string(150, 'c'));
}

TEST_F(IniDataTest, RepeatedLookUpsAreServedFromTheCacheOf31) {
    // Counting index searches: "missing" costs 1, and s0 to s29 cost 30 more, giving 31. Those 31
    // entries fill the cache, so "missing" is still answered from it. s30 and s31 cost 2 searches
    // and push out two old entries, one of them s0, whose look-up then makes 34.
    std::string file;
    for (int i = 0; i < 40; ++i) file += "[s" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    const auto store = load(file);
    EXPECT_EQ(store->value("missing", "k", "d"), "d");
    EXPECT_EQ(store->indexSearches(), 1);
    EXPECT_EQ(store->value("missing", "k", "d"), "d");
    EXPECT_EQ(store->findSection("missing"), nullptr);
    EXPECT_EQ(store->indexSearches(), 1) << "the missing name is cached";
    for (int i = 0; i < 30; ++i) store->value("s" + std::to_string(i), "k");
    EXPECT_EQ(store->indexSearches(), 31);
    EXPECT_EQ(store->value("missing", "k", "d"), "d");
    EXPECT_EQ(store->indexSearches(), 31) << "30 newer entries leave it in the cache";
    store->value("s30", "k");
    store->value("s31", "k");
    EXPECT_EQ(store->value("s0", "k"), "0");
    EXPECT_EQ(store->indexSearches(), 34) << "s0 was the oldest and had to go";
}

TEST_F(IniDataTest, ASectionStaysValidAfterItLeavesTheCache) {
    // The shared pointer keeps the section alive after 39 later look-ups have pushed it out of the
    // cache.
    std::string file;
    for (int i = 0; i < 40; ++i) file += "[s" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    const auto store = load(file);
    const auto first = store->findSection("s0");
    for (int i = 1; i < 40; ++i) store->findSection("s" + std::to_string(i));
    EXPECT_EQ(first->value("k"), "0");
}

TEST_F(IniDataTest, StepsThroughTheGlobalOrderAcrossBuckets) {
    // "Анна" appears twice. The order lists the stored headers: digits and Latin letters come
    // before Cyrillic, lower case before upper case at equal names, and the grave accent comes
    // last.
    const auto store =
        load("[Борис]\r\n[Анна]\r\n[Zoe]\r\n[12]\r\n[ Blank]\r\n[`grave]\r\n[анна]\r\n[Анна]\r\n[Яна]\r\n");
    const char* order[] = {" Blank", "12", "Zoe", "анна", "Анна", "Борис", "Яна", "`grave"};
    EXPECT_EQ(u8(store->sectionAfter(cp("Zoe"))), "анна");
    EXPECT_EQ(u8(store->sectionAfter(cp("анна"))), "Анна");
    EXPECT_EQ(u8(store->sectionAfter(cp("Анна"))), "Борис") << "equal names are passed over";
    EXPECT_EQ(u8(store->sectionBefore(cp("Анна"))), "анна");
    // "Вера" is not stored, but its place lies between "Борис" and "Яна".
    EXPECT_EQ(u8(store->sectionAfter(cp("Вера"))), "Яна") << "a missing name has its place too";
    EXPECT_EQ(u8(store->sectionBefore(cp("Вера"))), "Борис");
    EXPECT_EQ(store->sectionBefore(order[0]), "");
    EXPECT_EQ(store->sectionAfter(order[7]), "");
    EXPECT_EQ(store->sectionAfter(order[1]), order[2]);
    EXPECT_EQ(u8(store->sectionAfter(cp(order[6]))), order[7]);
    EXPECT_EQ(store->sectionBefore(order[1]), order[0]);
}

TEST_F(IniDataTest, RaisesItsErrorsWithTheirExactTexts) {
    // The first store is used only for messages it raises; since its open fails, top and
    // nextPosition still raise their own texts.
    const std::string missing = files.path("none.dat");
    TIniData store;
    EXPECT_EQ(errorOf([&] { store.open(missing); }), "readfile: " + missing + " not found");
    const std::string wrong = files.write("wrong.dat", "Y[a]\r\n");
    EXPECT_EQ(errorOf([&] { TIniData().open(wrong); }),
              "wrong file format of \r" + wrong +
                  "\rChecking skipped.\r\rKorrigieren sie bitte den Anfang der\r" + wrong);
    EXPECT_EQ(errorOf([&] { store.top(); }), "TIniData.Top not implemented");
    EXPECT_EQ(errorOf([&] { store.nextPosition(); }), "TIniData.NextPosition not implemented");
}

TEST_F(IniDataTest, SectionsAreLimitedTo32765Bytes) {
    // The section's text is "a", CR, "K=", the value and CR: 5 bytes beside the value.
    const std::string header = "[a]\r\n";
    // 32760 bytes of value plus the 5 other bytes make exactly 32765, which still fits.
    const auto store = load(header + "k=" + std::string(32760, 'x') + "\r\n");
    EXPECT_EQ(store->value("a", "k").size(), 32760u);

    const std::string file = files.write("big.dat", header + "k=" + std::string(32761, 'x') + "\r\n");
    EXPECT_EQ(errorOf([&] { TIniData().open(file); }), "\rsectBuffer overflow" + file);
    // The default line "d=12\r" adds 5 bytes: 32756 + 5 + 5 = 32766, over the limit, so the error
    // names addDefaults.
    const std::string withDefaults = files.write(
        "defaults.dat", "[_default_]\r\nd=12\r\n" + header + "k=" + std::string(32756, 'x') + "\r\n");
    EXPECT_EQ(errorOf([&] { TIniData().open(withDefaults); }),
              "\rsectBuffer overflow during addDefaults" + withDefaults);
    // The header "ab" (2 bytes), the separator (1), the body "K=" plus 32756 bytes and CR (32759)
    // and the stem line "~=1\r" (4) add up to 32766 bytes.
    const std::string withStem = files.write("stem.dat", "[a|b]\r\nk=" + std::string(32756, 'x') + "\r\n");
    EXPECT_EQ(errorOf([&] { TIniData().open(withStem); }), "\rsectBuffer overflow" + withStem);
}

TEST_F(IniDataTest, LinesAreReadWholeAcrossTheReadBlocks) {
    // Sections of odd sizes, so that lines, CR LF pairs and LF bytes fall on every block border.
    std::string file;
    // The count of x bytes runs through i % 37, so line borders shift from section to section. The
    // LF inside each value is dropped, giving "middle", and the TAB line joins "goes on" to the
    // value.
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        file += "[s" + n + "]\r\nk=" + std::string(std::size_t(i % 37), 'x') + "mid\ndle" + n + "\r\n\tgoes on\r\n";
    }
    const auto store = load(file);
    ASSERT_EQ(store->sectionCount(), 3000);
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_EQ(bodyOf(*store, "s" + n), "K=" + std::string(std::size_t(i % 37), 'x') + "middle" + n + "goes on\r");
    }
}

TEST_F(IniDataTest, LfBytesDoNotCountTowardsTheSectionLimit) {
    // An LF every 1000 bytes would push the section past 32765 if those bytes were counted.
    std::string file = "[a]\r\nk=" + std::string(32760, 'x');
    for (std::size_t at = 100; at < file.size(); at += 1000) file.insert(at, 1, '\n');
    const auto store = load(file + "\r\n");
    EXPECT_EQ(store->value("a", "k"), std::string(32760, 'x'));
}

TEST_F(IniDataTest, AFailedLoadLeavesAnEmptyStoreThatTheNextRefreshRetries) {
    // 40000 bytes overflow the limit, so open raises and leaves the store empty with no file time.
    const std::string file = files.write("data.dat", "[a]\r\nk=" + std::string(40000, 'x') + "\r\n");
    TIniData store;
    EXPECT_THROW(store.open(file), NerqError);
    EXPECT_EQ(store.sectionCount(), 0);
    EXPECT_EQ(store.fileTime(), stream::kNoFileTime);
    files.write("data.dat", "[a]\r\nk=v\r\n");
    EXPECT_TRUE(store.refresh());
    EXPECT_EQ(store.value("a", "k"), "v");
}

TEST_F(IniDataTest, RefreshReloadsWhenTheFileTimeChanges) {
    const std::string file = files.write("data.dat", "[a]\r\nk=old\r\n");
    // setTime fixes the file time, so rewriting the file with the same time goes unseen by
    // refresh.
    testing::Fixtures::setTime(file, 1);
    TIniData store;
    store.open(file);
    EXPECT_EQ(store.value("a", "k"), "old");
    files.write("data.dat", "[a]\r\nk=new\r\n");
    testing::Fixtures::setTime(file, 1);
    EXPECT_TRUE(store.refresh());
    EXPECT_EQ(store.value("a", "k"), "old") << "same time: not seen";
    testing::Fixtures::setTime(file, 2);
    EXPECT_TRUE(store.refresh());
    EXPECT_EQ(store.value("a", "k"), "new") << "the reload empties the cache too";
    // open with the unchanged name does not reload, and the value is already the new one.
    store.open(file);
    EXPECT_EQ(store.value("a", "k"), "new");
    // With the file gone, the first refresh sees a changed time and reloads, and the load raises
    // "not found". That failure leaves kNoFileTime, so the second refresh does not reload and
    // returns false.
    std::remove(file.c_str());
    EXPECT_THROW(store.refresh(), NerqError) << "a vanished file is reloaded and not found";
    EXPECT_FALSE(store.refresh());
}

TEST_F(IniDataTest, OpenLoadsOnlyWhenTheNameChanges) {
    // Reopening the same name ignores the new content; only a different name loads.
    const std::string file = files.write("data.dat", "[a]\r\nk=old\r\n");
    TIniData store;
    store.open(file);
    files.write("data.dat", "[a]\r\nk=new\r\n");
    store.open(file);
    EXPECT_EQ(store.value("a", "k"), "old");
    store.open(files.write("other.dat", "[a]\r\nk=other\r\n"));
    EXPECT_EQ(store.value("a", "k"), "other");
}

TEST_F(IniDataTest, VerifyReportsAnEmptyStore) {
    // An empty file loads zero sections, so only this store's verify shows a message; the store
    // loaded from "[a]\r\n" shows none.
    const std::string empty = files.write("empty.dat", "");
    TIniData store;
    store.open(empty);
    store.verify();
    load("[a]\r\n")->verify();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, empty + " not loaded");
    EXPECT_EQ(messages.messages()[0].caption, "???");
    EXPECT_EQ(messages.messages()[0].icon, env::BoxIcon::Information);
}

}  // namespace
}  // namespace nerq::sections
