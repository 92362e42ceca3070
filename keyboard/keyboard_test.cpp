// The layouts, the own-layout edits, the picture's hit test and the layout file on disk.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <thread>
#include <atomic>

#include "common/stream/test_folder.h"
#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"
#include "keyboard/german_keyboard.h"
#include "keyboard/key_geometry.h"
#include "keyboard/key_planes.h"
#include "keyboard/layout_file_store.h"
#include "keyboard/layout_names.h"

namespace nerq::keyboard {
namespace {

using text::cyr;

// Uses the same rule as the picture's translation: plainVowel first, and a 0 entry leaves the
// character unchanged.
char typedUnder(int layout, char typed) {
    const unsigned char result = bundledLayouts()[layout][static_cast<unsigned char>(env::plainVowel(typed))];
    return result ? static_cast<char>(result) : typed;
}

// The typed character is printed as a number, because it may be a non-ASCII code-page byte.
struct TranslationCase {
    int layout;
    char typed;
    char expected;
    friend void PrintTo(const TranslationCase& c, std::ostream* out) {
        *out << "layout " << c.layout << " typed " << int(static_cast<unsigned char>(c.typed));
    }
};

class BundledLayouts : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(BundledLayouts, TranslateTheTypedCharacter) {
    const TranslationCase& c = GetParam();
    EXPECT_EQ(typedUnder(c.layout, c.typed), c.expected) << "layout " << c.layout << " key " << c.typed;
}

// Layout 1 leaves '1' as it is because its entry is 0. Layout 2 also moves punctuation ('-' gives
// '.'). Layout 3 gives щ on ß and Щ on its shifted '?'.
INSTANTIATE_TEST_SUITE_P(Keys, BundledLayouts, ::testing::Values(
    TranslationCase{0, 'q', cyr(U'я')}, TranslationCase{0, 'Q', cyr(U'Я')}, TranslationCase{0, 'z', cyr(U'ц')},
    TranslationCase{0, 'c', cyr(U'ч')}, TranslationCase{0, '\xE1', cyr(U'а')},  // á is typed as a
    TranslationCase{1, 'z', cyr(U'з')}, TranslationCase{1, '\xB0', cyr(U'Ё')}, TranslationCase{1, '1', '1'},
    TranslationCase{2, 'q', cyr(U'й')}, TranslationCase{2, 'z', cyr(U'н')}, TranslationCase{2, 'y', cyr(U'я')},
    TranslationCase{2, ';', cyr(U'Б')}, TranslationCase{2, '-', '.'}, TranslationCase{2, '_', ','},
    TranslationCase{2, '\xE4', cyr(U'э')}, TranslationCase{3, 'x', cyr(U'ж')}, TranslationCase{3, 'w', cyr(U'ш')},
    TranslationCase{3, '\xDF', cyr(U'щ')}, TranslationCase{3, '?', cyr(U'Щ')}, TranslationCase{4, 'q', cyr(U'я')}));

// Every bundled layout types all 33 letters in both cases, each from exactly one key. (Only
// entries count: an untranslated ß would otherwise pass for Я, which has its byte.)
TEST(BundledLayoutsComplete, EveryLetterOnceInBothCases) {
    // Reads the raw entry without plainVowel or the fallback, so an untranslated key contributes 0
    // rather than its own byte.
    const auto entry = [](int layout, char typed) { return static_cast<char>(bundledLayouts()[layout][static_cast<unsigned char>(typed)]); };
    for (int layout = 0; layout < 4; ++layout) {
        // The bytes 0xE0 to 0xFF give 32 small letters. The extra pass at 0x100 takes ё, whose
        // byte lies outside that range, making 33.
        for (unsigned letter = 0xE0; letter <= 0x100; ++letter) {
            const char small = letter == 0x100 ? cyr(U'ё') : char(letter);
            // The letter and its capital are counted over both characters of all 48 keys, and each
            // must occur exactly once.
            for (const char c : {small, text::cyrUpper(small)}) {
                int keys = 0;
                for (const GermanKey& key : germanKeys())
                    keys += (entry(layout, key.shifted) == c) + (entry(layout, key.unshifted) == c);
                EXPECT_EQ(keys, 1) << "layout " << layout << " letter " << int(static_cast<unsigned char>(c));
            }
        }
    }
}

// The file the course ships is the bundled layouts, byte for byte (rewrite it with
// "klavimo --belegungen-schreiben samples/course/klavimo.klo" after changing them).
TEST(BundledLayoutsComplete, TheShippedFileHoldsThem) {
    // NERQ_TEST_DATA must name a folder next to samples/course. The test fails at once when it is
    // unset.
    const char* source = std::getenv("NERQ_TEST_DATA");
    ASSERT_TRUE(source);
    EXPECT_EQ(stream::TestFolder::read(std::string(source) + "/../samples/course/klavimo.klo"),
              layoutFileBytes(bundledLayouts()));
}

// The lengths 13 + 12 + 12 + 11 add up to the 48 keys.
TEST(GermanKeyboard, RowsAndAltGr) {
    EXPECT_EQ(rowLength(0), 13);
    EXPECT_EQ(rowLength(1), 12);
    EXPECT_EQ(rowLength(2), 12);
    EXPECT_EQ(rowLength(3), 11);
    EXPECT_EQ(germanKey(14).unshifted, 'q');
    EXPECT_EQ(germanKey(14).altGr, '@');
    EXPECT_EQ(germanKey(16).altGr, '\x80');  // the euro sign
    EXPECT_EQ(germanKey(26).shifted, 'A');
    EXPECT_EQ(germanKey(38).unshifted, '<');
    EXPECT_EQ(germanKey(48).shifted, '_');
    // Key 15 (w) has no AltGr character, so its value stays 0.
    EXPECT_EQ(germanKey(15).altGr, 0);
    EXPECT_THROW(germanKey(49), std::out_of_range);
}

// Only q and Q get entries, so every other key shows its German characters.
TEST(KeyPlanes, CapitalOnlyWhereUpperIsTheCapitalOfLower) {
    Table table{};
    table['q'] = static_cast<unsigned char>(cyr(U'я'));
    table['Q'] = static_cast<unsigned char>(cyr(U'Я'));
    const KeyPlanes planes = translatedPlanes(table);
    // Index 13 is key 14, the q key.
    EXPECT_TRUE(showsUpperOnly(planes.upper[13], planes.lower[13]));
    EXPECT_EQ(planes.upper[13], cyr(U'Я'));
    EXPECT_FALSE(showsUpperOnly(planes.upper[1], planes.lower[1]));  // ! over 1
    EXPECT_TRUE(showsUpperOnly('W', 'w'));
    EXPECT_FALSE(showsUpperOnly('1', '1'));
}

struct DropCase {
    const char* what;
    int key;
    bool lowerHalf;
    char dropped;
    DropResult result;
    char upper;  // expected afterwards
    char lower;
    friend void PrintTo(const DropCase& c, std::ostream* out) { *out << c.what; }
};

class OwnLayoutEdits : public ::testing::TestWithParam<DropCase> {};

// Beyond the target key, every other key is checked to be unchanged.
TEST_P(OwnLayoutEdits, DropOneCharacter) {
    const DropCase& c = GetParam();
    KeyPlanes planes = germanPlanes();
    const KeyPlanes before = planes;
    EXPECT_EQ(dropCharacter(planes, c.key, c.lowerHalf, c.dropped), c.result);
    EXPECT_EQ(planes.upper[c.key - 1], c.upper);
    EXPECT_EQ(planes.lower[c.key - 1], c.lower);
    for (int key = 1; key <= kKeyCount; ++key) {
        if (key == c.key) continue;
        EXPECT_EQ(planes.upper[key - 1], before.upper[key - 1]) << key;
        EXPECT_EQ(planes.lower[key - 1], before.lower[key - 1]) << key;
    }
}

// gtest parameter names allow only letters, digits and underscores, hence the spaces become
// underscores. The reserved case keeps the accent key's ` above ´ ('\xB4').
INSTANTIATE_TEST_SUITE_P(Drops, OwnLayoutEdits, ::testing::Values(
    DropCase{"small letter sets both", 26, false, cyr(U'ж'), DropResult::Changed, cyr(U'Ж'), cyr(U'ж')},
    DropCase{"capital sets both", 26, true, cyr(U'Ж'), DropResult::Changed, cyr(U'Ж'), cyr(U'ж')},
    DropCase{"yo sets both", 1, true, cyr(U'ё'), DropResult::Changed, cyr(U'Ё'), cyr(U'ё')},
    DropCase{"sign on lower half", 2, true, '!', DropResult::Changed, '!', '!'},
    DropCase{"sign on upper half", 2, false, '%', DropResult::Changed, '%', '1'},
    DropCase{"accent key reserved", kAccentKey, true, cyr(U'ж'), DropResult::ReservedKey, '`', '\xB4'}),
    [](const auto& param) { std::string n = param.param.what; for (char& ch : n) if (ch == ' ') ch = '_'; return n; });

// Dropping ж on key 14 sets both planes, so the table gets ж at 'q' and Ж at 'Q'.
TEST(KeyPlanes, TableFromPlanesStoresBothCharactersOfEveryKey) {
    KeyPlanes planes = translatedPlanes(bundledLayouts()[2]);
    dropCharacter(planes, 14, true, cyr(U'ж'));
    const Table table = tableFromPlanes(planes, bundledLayouts()[2]);
    EXPECT_EQ(table['q'], static_cast<unsigned char>(cyr(U'ж')));
    EXPECT_EQ(table['Q'], static_cast<unsigned char>(cyr(U'Ж')));
    EXPECT_EQ(translatedPlanes(table), planes);  // the saved table shows what was edited
}

struct HitCase {
    int x, y;
    std::optional<KeyHit> hit;
    friend void PrintTo(const HitCase& c, std::ostream* out) { *out << "x " << c.x << " y " << c.y; }
};

class PictureHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(PictureHits, FindTheKey) {
    // At u = 60 the rows start at 2, 62, 122 and 182, and the picture ends at 242.
    const int u = 60;
    EXPECT_EQ(hitKey(GetParam().x, GetParam().y, u), GetParam().hit);
}

// In the fifth case, row 2 begins at 60 * 11 / 6 + 2 = 112. Key 26 spans 112 to 171, so x = 172 is
// key 27, and y 50 pixels into the row is its lower half. The other cases run one pixel each side
// of key 14's edge at 92, the rightmost row-0 key's bound at 842, and y outside 2 to 241.
INSTANTIATE_TEST_SUITE_P(U60, PictureHits, ::testing::Values(
    HitCase{3, 3, KeyHit{1, false}}, HitCase{3, 40, KeyHit{1, true}},
    HitCase{2 + 90 + 1, 62 + 5, KeyHit{14, false}},   // row 1 begins 9/6 of a key in
    HitCase{2 + 90 - 1, 62 + 5, std::nullopt},        // the tab key
    HitCase{2 + 110 + 60, 122 + 50, KeyHit{27, true}},
    HitCase{2 + 12 * 60 + 70, 10, KeyHit{13, false}},  // right of the last key, within a width
    HitCase{2 + 12 * 60 + 125, 10, std::nullopt}, HitCase{5, 300, std::nullopt}, HitCase{5, 0, std::nullopt}));

TEST(LayoutNames, ParameterSelectsByFirstLetter) {
    EXPECT_EQ(layoutFromParameter("T"), 3);
    EXPECT_EQ(layoutFromParameter("original"), 2);
    EXPECT_EQ(layoutFromParameter("b"), 4);
    EXPECT_EQ(layoutFromParameter("X"), std::nullopt);
    EXPECT_EQ(layoutFromParameter(""), std::nullopt);
}

// Each test gets its own folder with the layout file path inside it.
class LayoutFileOnDisk : public ::testing::Test {
protected:
    stream::TestFolder folder;
    std::string path = folder.path("klavimo.klo");
};

// A changed own-layout entry must survive the save and load, and the file size stays fixed at 1280
// bytes.
TEST_F(LayoutFileOnDisk, SaveAndReloadRoundTrip) {
    LayoutTables tables = bundledLayouts();
    tables[kOwnLayout]['q'] = static_cast<unsigned char>(cyr(U'щ'));
    ASSERT_EQ(saveLayoutFile(path, tables), std::nullopt);
    const auto loaded = loadLayoutFile(path);
    ASSERT_TRUE(std::holds_alternative<LayoutTables>(loaded));
    EXPECT_EQ(std::get<LayoutTables>(loaded), tables);
    EXPECT_EQ(folder.read(path).size(), 1280u);
}

TEST_F(LayoutFileOnDisk, UnusableFilesGiveAGermanReason) {
    struct Case { std::string content; std::string expected; };
    // An empty file, a file one byte short and an over-long file each give their own German
    // reason.
    for (const Case& c : {Case{"", "hat nur 0 Bytes statt 1280"}, Case{std::string(1279, 'x'), "hat nur 1279 Bytes"},
                          Case{std::string(5000, 'x'), text::de("ist länger als 1280 Bytes")}}) {
        folder.write("klavimo.klo", c.content);
        const auto loaded = loadLayoutFile(path);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
        EXPECT_NE(std::get<std::string>(loaded).find(c.expected), std::string::npos) << std::get<std::string>(loaded);
    }
    const auto missing = loadLayoutFile(folder.path("fehlt.klo"));
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    // The missing-file message is checked to start with its English text, as rfind at position 0
    // only matches a prefix.
    EXPECT_EQ(std::get<std::string>(missing).rfind("Keyboard layout not found", 0), 0u);
}

TEST_F(LayoutFileOnDisk, FailedSaveKeepsTheOldFile) {
    // Root ignores the folder's missing write permission, so the save would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_EQ(saveLayoutFile(path, bundledLayouts()), std::nullopt);
    // A read-only folder lets the old file be read but blocks any new file or rename in the
    // folder.
    ASSERT_EQ(chmod(folder.path("").c_str(), 0555), 0);
    LayoutTables changed = bundledLayouts();
    // Filling with 1 makes the refused content differ from the file on disk.
    changed[kOwnLayout].fill(1);
    const auto message = saveLayoutFile(path, changed);
    // Write permission is restored before the assertions, so a failing assertion does not leave a
    // folder that cannot be cleaned up.
    chmod(folder.path("").c_str(), 0755);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(text::de("Die bisherige Datei ist unverändert.")), std::string::npos) << *message;
    EXPECT_EQ(folder.read(path), layoutFileBytes(bundledLayouts()));
}

// A write that stops part-way, as on a full disk: a child process may write no more than 1000
// bytes into any file, so the 1280 bytes never fit.
TEST_F(LayoutFileOnDisk, AWriteCutShortKeepsTheOldFile) {
    ASSERT_EQ(saveLayoutFile(path, bundledLayouts()), std::nullopt);
    LayoutTables changed = bundledLayouts();
    changed[kOwnLayout].fill(1);
    // The size limit is set only in the forked child, so the parent test process keeps writing
    // normally.
    const pid_t child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto message = saveLayoutFile(path, changed);
        // _exit skips the atexit handlers and stream flushes copied from the parent. The exit code
        // carries the result: 0 only for a reported failure naming the unchanged file.
        _exit(message && message->find(text::de("unverändert")) != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have exited normally with 0. A signal or code 1 means the failure went
    // unreported.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not report its failure";
    EXPECT_EQ(folder.read(path), layoutFileBytes(bundledLayouts()));
}

// A reader running while the file is saved again and again sees one whole file or the other.
TEST_F(LayoutFileOnDisk, ConcurrentReaderNeverSeesATornFile) {
    // The two versions differ only in the own layout, so that table shows which save a reader saw.
    LayoutTables a = bundledLayouts(), b = bundledLayouts();
    a[kOwnLayout].fill(0x11);
    b[kOwnLayout].fill(0x22);
    ASSERT_EQ(saveLayoutFile(path, a), std::nullopt);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // Alternates b and a for 100 saves while the main thread reads.
        for (int i = 0; i < 100; ++i) saveLayoutFile(path, i % 2 ? a : b);
        done = true;
    });
    int reads = 0;
    while (!done) {
        const auto loaded = loadLayoutFile(path);
        // A missing, short or unreadable file during a save makes the load return a reason and
        // fails here.
        ASSERT_TRUE(std::holds_alternative<LayoutTables>(loaded)) << std::get<std::string>(loaded);
        const Table& own = std::get<LayoutTables>(loaded)[kOwnLayout];
        // A mixture of the two versions would match neither table.
        ASSERT_TRUE(own == a[kOwnLayout] || own == b[kOwnLayout]);
        ++reads;
    }
    writer.join();
    EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace nerq::keyboard
