// The IPA key list: reading lines as written by hand, the edits of the IPA view, the round trip.
#include "keyboard/ipa_key_list.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"

namespace nerq::keyboard {
namespace {

TEST(IpaKeyList, ReadsLinesDropsEmptyOnesAndEdits) {
    stream::TestFolder folder;
    const std::string path = folder.write("IPAkey.txt", "a\xC9\x91\r\n\r\n\nS\xCA\x83\ntt\xCA\xB0");  // aɑ, Sʃ, ttʰ
    IpaKeyList list;
    ASSERT_EQ(list.load(path), std::nullopt);
    EXPECT_EQ(list.lines().size(), 3u);
    EXPECT_EQ(list.ipaFor(U'a'), U"ɑ");
    EXPECT_EQ(list.ipaFor(U't'), U"tʰ");
    EXPECT_EQ(list.ipaFor(U'x'), U"");

    list.drop(U'a', U'ː', true);   // with Shift: appended
    list.drop(U'S', U'ʒ', false);  // replaced
    list.drop(U'x', U'χ', false);  // a new line
    EXPECT_EQ(list.ipaFor(U'a'), U"ɑː");
    EXPECT_EQ(list.ipaFor(U'S'), U"ʒ");
    EXPECT_EQ(list.ipaFor(U'x'), U"χ");

    ASSERT_EQ(list.save(path), std::nullopt);
    IpaKeyList again;
    ASSERT_EQ(again.load(path), std::nullopt);
    EXPECT_EQ(again.lines(), list.lines());
}

TEST(IpaKeyList, MissingAndOversizedFilesAreNamed) {
    stream::TestFolder folder;
    IpaKeyList list;
    const auto missing = list.load(folder.path("fehlt.txt"));
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("kann nicht gelesen werden"), std::string::npos);
    const auto huge = list.load(folder.write("gross.txt", std::string(70000, 'a')));
    ASSERT_TRUE(huge);
    EXPECT_TRUE(list.lines().empty());
}

}  // namespace
}  // namespace nerq::keyboard
