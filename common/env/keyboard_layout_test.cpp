/*
 * Tests KeyboardLayout against layout files in a temp folder, with the registry redirected for
 * each test. The fixture's path source returns the member `path`, so a test points the layout at
 * another file simply by assigning it. A helper builds a file of zeros with chosen entries in one
 * table. Modification times are set explicitly, because reloading depends on the stamp of path and
 * time, not on the contents.
 */
#include "common/env/keyboard_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/env/settings.h"
#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"
#include "common/registry/registry.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::env {
namespace {

using registry::testing::RegistryTestFolder;
using text::cyr;
using text::de;

// A layout file in which layout `layout` turns each `from` character into the `to` one.
std::string layoutFile(int layout, std::string_view from, std::string_view to) {
    // All entries start at zero, which translate treats as keeping the typed character.
    std::string bytes(kLayoutFileSize, '\0');
    for (std::size_t i = 0; i < from.size(); ++i)
        bytes[std::size_t(layout) * kLayoutTableSize + static_cast<unsigned char>(from[i])] = to[i];
    return bytes;
}

class KeyboardLayoutTest : public ::testing::Test {
protected:
    RegistryTestFolder registryFolder;
    stream::TestFolder files;
    // files is declared before path, so it is ready when this initializer calls files.path.
    std::string path = files.path("klavimo.klo");
    // The lambda captures this and returns path at each use, so assigning path takes effect at the
    // next table or translate.
    KeyboardLayout layout{[this] { return path; }};
};

TEST(PlainVowel, AccentedVowelsAreReducedAndNothingElse) {
    // de turns "À" into its code-page byte, which plainVowel reduces to 'A'.
    EXPECT_EQ(de(std::string(1, plainVowel(de("À")[0]))), "A");
    const std::string accented = de("ÀÁÈÉÌÍÒÓÙÚÝàáèéìíòóùúý");
    const std::string plain = "AAEEIIOOUUYaaeeiioouuy";
    for (std::size_t i = 0; i < accented.size(); ++i) EXPECT_EQ(plainVowel(accented[i]), plain[i]) << i;
    // Accented letters not in the list, ñ, ß and plain or control bytes all pass unchanged.
    for (const char kept : de("ÂÄÅÊËÎÏÔÖÛÜÿâäñßqA\x01"))
        EXPECT_EQ(plainVowel(kept), kept) << int(static_cast<unsigned char>(kept));
}

TEST_F(KeyboardLayoutTest, ATableEntryTranslatesAndZeroKeepsTheCharacter) {
    const std::string to{cyr(U'я'), cyr(U'а')};
    files.write("klavimo.klo", layoutFile(3, "qa", to));
    EXPECT_EQ(layout.translate('q', 3), cyr(U'я'));
    EXPECT_EQ(layout.translate('a', 3), cyr(U'а'));
    // "à" has no entry of its own but is reduced to 'a', which has one.
    EXPECT_EQ(layout.translate(de("à")[0], 3), cyr(U'а'));  // reduced to "a" first
    EXPECT_EQ(layout.translate('x', 3), 'x');
    // Table 2 is all zeros, so 'q' stays.
    EXPECT_EQ(layout.translate('q', 2), 'q');  // another layout's table
    EXPECT_EQ(layout.table(3)[static_cast<unsigned char>('q')], static_cast<unsigned char>(cyr(U'я')));
}

TEST_F(KeyboardLayoutTest, AnAccentedVowelWithoutEntryStaysAsTyped) {
    files.write("klavimo.klo", layoutFile(0, "q", std::string{cyr(U'я')}));
    // The reduced 'e' has no entry either, so the original accented byte comes back, not 'e'.
    EXPECT_EQ(layout.translate(de("é")[0], 0), de("é")[0]);
}

TEST_F(KeyboardLayoutTest, FilesThatAreNoLayoutFileGiveZeroTables) {
    const std::string valid = layoutFile(1, "q", std::string{cyr(U'я')});
    // One byte short, one byte long and empty: none is exactly 1280 bytes.
    for (const std::string& content : {valid.substr(1), valid + "x", std::string()}) {
        files.write("klavimo.klo", content);
        // Each content gets its own time, so the stamp changes and the file is read again instead
        // of the previous round's tables being kept.
        stream::setModificationTime(path, std::time_t(1'600'000'000 + content.size()));
        for (int k = 0; k <= kLastLayout; ++k)
            EXPECT_EQ(layout.table(k), KeyboardLayout::Table{}) << content.size() << " layout " << k;
        EXPECT_EQ(layout.translate('q', 1), 'q');
    }
    // A path with no file gives a stamp without a time, so the tables are cleared.
    path = files.path("missing.klo");
    EXPECT_EQ(layout.translate('q', 1), 'q');
    // A FIFO in the layout file's place blocked every program that takes Russian input.
    path = files.path("fifo.klo");
    // The call must return although no writer ever opens the FIFO.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(layout.translate('q', 1), 'q');
}

TEST_F(KeyboardLayoutTest, TheFileIsReadAgainWhenItsTimeChanges) {
    files.write("klavimo.klo", layoutFile(0, "q", std::string{cyr(U'я')}));
    stream::setModificationTime(path, 1'600'000'000);
    EXPECT_EQ(layout.translate('q', 0), cyr(U'я'));

    files.write("klavimo.klo", layoutFile(0, "q", std::string{cyr(U'ю')}));
    // New contents under the same time and path leave the stamp unchanged.
    stream::setModificationTime(path, 1'600'000'000);
    EXPECT_EQ(layout.translate('q', 0), cyr(U'я')) << "same time: the tables read before stay";

    stream::setModificationTime(path, 1'600'000'060);
    EXPECT_EQ(layout.translate('q', 0), cyr(U'ю'));

    // Removal changes the stamp to no time and clears the tables; the new write gets a fresh time,
    // which loads the new letter.
    std::filesystem::remove(path);
    EXPECT_EQ(layout.translate('q', 0), 'q');
    files.write("klavimo.klo", layoutFile(0, "q", std::string{cyr(U'ш')}));
    EXPECT_EQ(layout.translate('q', 0), cyr(U'ш'));
}

TEST_F(KeyboardLayoutTest, AnotherPathIsReadAtOnce) {
    files.write("a.klo", layoutFile(0, "q", std::string{cyr(U'я')}));
    files.write("b.klo", layoutFile(0, "q", std::string{cyr(U'ю')}));
    // Both files share one time, so only the path in the stamp differs between them.
    stream::setModificationTime(files.path("a.klo"), 1'600'000'000);
    stream::setModificationTime(files.path("b.klo"), 1'600'000'000);
    path = files.path("a.klo");
    EXPECT_EQ(layout.translate('q', 0), cyr(U'я'));
    path = files.path("b.klo");
    EXPECT_EQ(layout.translate('q', 0), cyr(U'ю'));
}

TEST_F(KeyboardLayoutTest, TheSelectedLayoutComesFromTheRegistry) {
    struct Case {
        const char* stored;  // nullptr: no value
        int expected;        // with 2 selected before
    };
    for (const auto& [stored, expected] : std::initializer_list<Case>{
             {"4", 4}, {"0", 0}, {" 3", 3}, {"5", 2}, {"-1", 2}, {"abc", 2}, {"", 0}, {nullptr, 0}}) {
        // A fresh object per case starts at 0; reading the stored "2" first makes 2 the previous
        // selection each case starts from.
        KeyboardLayout fresh([this] { return path; });
        ASSERT_TRUE(writeString("E\\_KyrKeySel", "", "2"));
        ASSERT_EQ(fresh.selectedLayout(), 2);
        if (stored != nullptr)
            ASSERT_TRUE(writeString("E\\_KyrKeySel", "", stored));
        else
            ASSERT_TRUE(registry::Registry::shared().deleteKey(registry::Root::CurrentUser, "Software\\Nerq\\_KyrKeySel"));
        EXPECT_EQ(fresh.selectedLayout(), expected) << (stored ? stored : "(none)");
    }
}

TEST_F(KeyboardLayoutTest, TypingUsesTheSelectedLayout) {
    std::string bytes = layoutFile(1, "w", std::string{cyr(U'в')});
    // Table 4 gives the same key another letter, so the two selections can be told apart.
    bytes[4 * kLayoutTableSize + 'w'] = cyr(U'ш');
    files.write("klavimo.klo", bytes);
    // translate(char) reads the selection from the registry at each call, so each write takes
    // effect at once.
    writeSelectedLayout(1);
    EXPECT_EQ(layout.translate('w'), cyr(U'в'));
    writeSelectedLayout(4);
    EXPECT_EQ(layout.translate('w'), cyr(U'ш'));
}

TEST_F(KeyboardLayoutTest, TheDefaultPathIsTheLayoutToolsFile) {
    files.write("klavimo.klo", layoutFile(2, "q", std::string{cyr(U'я')}));
    ASSERT_TRUE(writeString("E\\_KyrKlavimo", "", path));
    // Default-constructed, so the path comes from keyboardLayoutFile, which finds the user's place
    // set just above.
    KeyboardLayout shared;
    EXPECT_EQ(shared.translate('q', 2), cyr(U'я'));
}

}  // namespace
}  // namespace nerq::env
