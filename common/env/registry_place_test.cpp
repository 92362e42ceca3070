/*
 * Checks place resolution with parameterised tables, where each PlaceCase gives a place, a project
 * and the expected root and key. The fixture sets a program key before each case and clears it
 * afterwards, so relative cases show where they land and later tests see the empty key. Separate
 * suites cover every letter, the lower-case letters and relative places. Plain tests cover the
 * empty program key and key names built from file names.
 */
#include "common/env/registry_place.h"

#include <gtest/gtest.h>

namespace nerq::env {
namespace {

using registry::Root;

struct PlaceCase {
    const char* place;
    const char* project;
    Root root;
    const char* key;
};

// gtest prints each parameter through PrintTo, so a failing case is named by its place string
// instead of a byte dump of the struct.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << '"' << c.place << '"'; }

class PlaceTable : public ::testing::TestWithParam<PlaceCase> {
protected:
    // The speech engine's key, so that relative places show where they go.
    void SetUp() override { setProgramKey("Nerq\\Vokara.exe\\"); }
    // The program key is a static that outlives each test; clearing it here keeps the empty key
    // that ProgramKey.TheLibraryHasTheEmptyKey expects.
    void TearDown() override { setProgramKey(""); }
};

TEST_P(PlaceTable, Resolves) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(resolvePlace(c.place, c.project), (RegistryPlace{c.root, c.key}));
}

// Letters missing from the table (B, Q, 1) resolve to the current-user root with only the path
// after the letter. The last case checks that the backslash after the letter is kept.
INSTANTIATE_TEST_SUITE_P(
    Letters, PlaceTable,
    ::testing::Values(
        PlaceCase{"A\\Dir", "Vosk_Tal", Root::CurrentUser, "\\Software\\Nerq\\Quorel.Exe\\Projects\\Vosk_Tal\\Dir"},
        PlaceCase{"C\\.klo", "", Root::ClassesRoot, "\\.klo"},
        PlaceCase{"E\\_KyrKlavimo", "", Root::CurrentUser, "\\Software\\Nerq\\_KyrKlavimo"},
        PlaceCase{"F\\Personal", "", Root::CurrentUser,
                  "\\Software\\Microsoft\\Windows\\Currentversion\\Explorer\\Shell Folders\\Personal"},
        PlaceCase{"H\\Settings", "", Root::LocalMachine, "\\Software\\Nerq\\Quorel.Exe\\Settings"},
        PlaceCase{"K\\.wav", "", Root::LocalMachine, "\\Software\\Classes\\.wav"},
        PlaceCase{"M\\Software", "", Root::LocalMachine, "\\Software"},
        PlaceCase{"P\\Jwl", "Vosk_Tal", Root::LocalMachine, "\\Software\\Nerq\\Quorel.Exe\\Projects\\Vosk_Tal\\Jwl"},
        PlaceCase{"R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", Root::LocalMachine,
                  "\\Software\\Nerq\\Quorel.exe\\Projects\\Vosk_Tal\\Dir"},
        PlaceCase{"U\\Environment", "", Root::CurrentUser, "\\Environment"},
        PlaceCase{"V\\ProgramFilesDir", "", Root::LocalMachine,
                  "\\Software\\Microsoft\\Windows\\Currentversion\\ProgramFilesDir"},
        PlaceCase{"Z\\.klo", "", Root::CurrentUser, "\\Software\\Classes\\.klo"},
        PlaceCase{"B\\Other", "", Root::CurrentUser, "\\Other"},
        PlaceCase{"Q\\Other", "", Root::CurrentUser, "\\Other"},
        PlaceCase{"1\\Other", "", Root::CurrentUser, "\\Other"},
        PlaceCase{"R\\", "", Root::LocalMachine, "\\Software\\Nerq\\"}));

INSTANTIATE_TEST_SUITE_P(
    LowerCaseLetters, PlaceTable,
    ::testing::Values(
        PlaceCase{"a\\Dir", "Vosk_Tal", Root::CurrentUser, "\\Software\\Nerq\\Quorel.Exe\\Projects\\Vosk_Tal\\Dir"},
        PlaceCase{"c\\.klo", "", Root::ClassesRoot, "\\.klo"},
        PlaceCase{"e\\_kyrKeySel", "", Root::CurrentUser, "\\Software\\Nerq\\_kyrKeySel"},
        PlaceCase{"h\\x", "", Root::LocalMachine, "\\Software\\Nerq\\Quorel.Exe\\x"},
        PlaceCase{"m\\x", "", Root::LocalMachine, "\\x"},
        PlaceCase{"r\\Quorel.exe", "", Root::LocalMachine, "\\Software\\Nerq\\Quorel.exe"},
        PlaceCase{"z\\x", "", Root::CurrentUser, "\\Software\\Classes\\x"}));

// A place counts as lettered only when its second character is a backslash, so "R" and "RR\x" are
// relative. The empty place gives the program key itself, with its trailing backslash.
INSTANTIATE_TEST_SUITE_P(
    RelativeToTheProgramKey, PlaceTable,
    ::testing::Values(PlaceCase{"Settings", "", Root::CurrentUser, "\\Software\\Nerq\\Vokara.exe\\Settings"},
                      PlaceCase{"Window\\Main", "", Root::CurrentUser, "\\Software\\Nerq\\Vokara.exe\\Window\\Main"},
                      PlaceCase{"R", "", Root::CurrentUser, "\\Software\\Nerq\\Vokara.exe\\R"},
                      PlaceCase{"", "", Root::CurrentUser, "\\Software\\Nerq\\Vokara.exe\\"},
                      PlaceCase{"RR\\x", "", Root::CurrentUser, "\\Software\\Nerq\\Vokara.exe\\RR\\x"}));

// Relies on no earlier test leaving a program key set; PlaceTable's TearDown clears its own.
TEST(ProgramKey, TheLibraryHasTheEmptyKey) {
    EXPECT_EQ(programKey(), "");
    EXPECT_EQ(resolvePlace("Settings", ""), (RegistryPlace{Root::CurrentUser, "\\Software\\Settings"}));
}

// Every letter after the first is lowered, so "TesTara.Exe" loses its inner capital.
TEST(ProgramKey, MadeFromTheFileName) {
    EXPECT_EQ(programKeyForFile("VOKARA.EXE"), "Nerq\\Vokara.exe\\");
    EXPECT_EQ(programKeyForFile("klavimo.exe"), "Nerq\\Klavimo.exe\\");
    EXPECT_EQ(programKeyForFile("TesTara.Exe"), "Nerq\\Testara.exe\\");
    // Western case rules, not just ASCII: Ä (0xC4) is lowered to ä (0xE4) and raised again first.
    EXPECT_EQ(programKeyForFile("\xC4RGER.EXE"), "Nerq\\\xC4rger.exe\\");
}

}  // namespace
}  // namespace nerq::env
