/*
 * Checks duplicateKind on pairs of sections built in place, and findPair on a store, where only
 * blocks already read take part. The table shows which headword pairs count as one word entered
 * twice: same name, same without marks, same ignoring case, and one name qualified. Homonym
 * numbers, a capital only on the qualified name and different words give no pair, and in these
 * cases so does a body on either side.
 */
#include "lang/lexicon/duplicate_pair.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"
#include "common/text/text_test_util.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::lexicon {
namespace {

using text::testing::cp;

struct Case {
    const char* a;
    const char* bodyA;
    const char* b;
    const char* bodyB;
    int kind;  // -1: no pair
};

TEST(DuplicateKind, Table) {
    const Case cases[] = {
        {"дом", "", "дом", "", duplicate_kind::kSameName},
        {"д\\acu ом", "", "дом", "", duplicate_kind::kSameWithoutMarks},
        {"Дом", "", "дом", "", duplicate_kind::kSameIgnoringCase},
        {"замок (Schloss)", "", "замок (schloss)", "", duplicate_kind::kSameIgnoringCase},
        {"замок (1)", "", "замок (2)", "", -1},
        {"замок", "", "замок (крепость)", "", duplicate_kind::kOneQualified},
        {"замок", "HE=Burg\r", "замок (крепость)", "", -1},
        {"замок", "", "замок (2)", "", -1},           // a homonym number
        {"Орёл (город)", "", "орёл", "", -1},         // a capital only on the qualified one
        {"дом", "W=LST\r", "Дом", "", -1},
        {"дом", "", "Дом", "R=здание\r", -1},
        {"дом", "", "дым", "", -1},
    };
    for (const Case& c : cases) {
        const TLexSection a(nullptr, cp(c.a), c.bodyA);
        const TLexSection b(nullptr, cp(c.b), c.bodyB);
        // value_or(-1) turns no pair into the table's -1, and both names are printed on failure.
        EXPECT_EQ(duplicateKind(a, b).value_or(-1), c.kind) << c.a << " / " << c.b;
    }
}

TEST(FindPair, ReportsTheFirstPairAmongLoadedEntries) {
    stream::TestFolder folder;
    TLexSections store;
    store.open(folder.write("Jwl.jwl", cp("[дом]\r\nW=SUB\r\n[кот]\r\n_\r\n[лес]\r\n[лес (чаща)]\r\n")));
    EXPECT_FALSE(store.findPair());  // nothing loaded yet
    store.find(cp("дом"));
    EXPECT_FALSE(store.findPair());
    store.find(cp("лес"));
    // Reading лес loads the second block, where лес and лес (чаща) form the first pair.
    const auto pair = store.findPair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first->header(), cp("лес"));
    EXPECT_EQ(pair->second->header(), cp("лес (чаща)"));
    EXPECT_EQ(pair->kind, duplicate_kind::kOneQualified);
}

}  // namespace
}  // namespace nerq::lexicon
