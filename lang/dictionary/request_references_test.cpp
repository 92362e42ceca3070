/*
 * Tests both kinds of reference on a store filled with user sections written as Russian literals.
 * One test runs replaceKeyReferences over a table of values covering each terminator, names that
 * are unknown, and lone ampersands. The other links entries through the first item of DUB and
 * checks the hop limit, a two-entry cycle, and an "&" that names no key.
 */
#include "lang/dictionary/request_references.h"

#include <gtest/gtest.h>

#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

class References : public ::testing::Test {
protected:
    JwlSection add(const std::string& name, const std::string& body) {
        // Fields in a body are separated by "\r". Names and bodies pass through ru() before they
        // reach the store.
        store_.addUserSection(ru(name), ru(body));
        return store_.find(ru(name));
    }
    TJwlSections store_;
};

TEST_F(References, KeyReferencesInsideAValueTakeTheEntrysOwnValues) {
    const JwlSection entry = add("читать", "AB1=видеть+смотреть\rKE=x\r");
    const struct {
        const char* value;
        const char* answer;
    } cases[] = {
        {"SEM:[&AB1]", "SEM:[видеть+смотреть]"},
        {"&KE&KE", "xx"},
        {"&KE.&KE,&KE)&KE}&KE &KE]", "x.x,x)x}x x]"},
        {"&XYZ und &AB1x", "&XYZ und &AB1x"},
        {"&D", ""},
        {"&", "&"},
        {"&&", "&&"},
    };
    for (const auto& c : cases) EXPECT_EQ(replaceKeyReferences(*entry, ru(c.value)), ru(c.answer)) << c.value;
}

TEST_F(References, EntryReferencesAreFollowedThroughAtMostTenEntries) {
    // звено0 -> звено1 -> ... each through its DUB; the chain ends in a German equivalent.
    for (int i = 0; i < 12; ++i)
        add("звено" + std::to_string(i), "D=&DUB\rDUB=звено" + std::to_string(i + 1) + "+другое\r");
    add("звено12", "D=Kette\r");
    const ReferencedValue far = followEntryReferences(store_.find(ru("звено0")), "D");
    EXPECT_EQ(far.entry, nullptr);
    EXPECT_EQ(far.value, "");
    const ReferencedValue near = followEntryReferences(store_.find(ru("звено3")), "D");
    ASSERT_NE(near.entry, nullptr);
    EXPECT_EQ(near.entry->header(), ru("звено12"));
    EXPECT_EQ(near.value, "Kette");

    add("эхо", "D=&DUB\rDUB=отзвук\r");
    add("отзвук", "D=&DUB\rDUB=эхо\r");
    // The two entries name each other, so the chain never ends by itself and breaks off at the hop
    // limit with a null entry.
    EXPECT_EQ(followEntryReferences(store_.find(ru("эхо")), "D").entry, nullptr);
    // An "&" that names no key is text, and a value without "&" is the entry's own.
    const JwlSection plain = add("слово", "D=&amp; Wort\r");
    EXPECT_EQ(followEntryReferences(plain, "D").value, "&amp; Wort");
    EXPECT_EQ(followEntryReferences(plain, "D").entry, plain);
}

}  // namespace
}  // namespace nerq::dictionary
