/*
 * Exercises the settings calls against the registry, with each test owning a RegistryTestFolder.
 * Where a test needs a stored value of a given type, it writes that value directly through
 * Registry::shared(). The cases cover round trips, case-insensitive places, defaults for every
 * kind of failed read, relative places, integer parsing, booleans, storage that cannot be written,
 * and the split read.
 */
#include "common/env/settings.h"

#include <gtest/gtest.h>

#include "common/env/registry_place.h"
#include "common/registry/registry.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::env {
namespace {

using registry::Registry;
using registry::Root;
using registry::Value;

class SettingsTest : public ::testing::Test {
protected:
    registry::testing::RegistryTestFolder folder;
    // A fatal assertion inside a helper returns only from the helper, so a failed write does not
    // by itself stop the calling test.
    void write(Root root, std::string_view key, std::string_view name, const Value& value) {
        ASSERT_TRUE(Registry::shared().writeValue(root, key, name, value));
    }
};

TEST_F(SettingsTest, StringsWrittenAreReadBack) {
    EXPECT_TRUE(writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", "/home/lena/Kurs/"));
    // The place is read back in another letter case than it was written, so the check only passes
    // if keys match ignoring case; the value name "name" against "Name" below does the same for
    // value names.
    EXPECT_EQ(readString("r\\quorel.exe\\projects\\vosk_tal\\dir", "", "none"), "/home/lena/Kurs/");
    // The P place appends the project, so "P\Jwl" with "Vosk_Tal" lands in the key that the R
    // place on the next line names.
    EXPECT_TRUE(writeString("P\\Jwl", "Name", "multi\r\nline", "Vosk_Tal"));
    EXPECT_EQ(readString("R\\Quorel.Exe\\Projects\\Vosk_Tal\\Jwl", "name"), "multi\r\nline");
}

TEST_F(SettingsTest, ReadStringGivesTheDefaultForEverythingElse) {
    write(Root::CurrentUser, "\\Software\\Nerq\\K", "empty", Value::string(""));
    write(Root::CurrentUser, "\\Software\\Nerq\\K", "number", Value::dword(5));
    EXPECT_EQ(readString("E\\K", "empty", "dflt"), "dflt");
    EXPECT_EQ(readString("E\\K", "number", "dflt"), "dflt");
    EXPECT_EQ(readString("E\\K", "missing", "dflt"), "dflt");
    EXPECT_EQ(readString("E\\Missing", "", "dflt"), "dflt");
}

TEST_F(SettingsTest, AKeyWithATrailingBackslashIsTheKeyWithoutIt) {
    write(Root::CurrentUser, "\\Software\\Nerq\\Trail", "", Value::string("found"));
    EXPECT_EQ(readString("E\\Trail\\", "", "dflt"), "found");
}

TEST_F(SettingsTest, RelativePlacesUseTheProgramKey) {
    // The key is cleared before the checks, so the raw read must find the value under the key made
    // from the file name. The relative read then goes under "\Software\Settings" and gives -1.
    setProgramKey(programKeyForFile("KURVIS.EXE"));
    EXPECT_TRUE(writeInteger("Settings", "WinState", 2));
    setProgramKey("");
    // The raw Registry call here takes its key without a leading backslash.
    EXPECT_EQ(Registry::shared().readValue(Root::CurrentUser, "Software\\Nerq\\Kurvis.exe\\Settings", "WinState"),
              Value::dword(2));
    EXPECT_EQ(readInteger("Settings", "WinState", -1), -1);
}

TEST_F(SettingsTest, Integers) {
    EXPECT_TRUE(writeInteger("E\\Win", "Left", -8));
    EXPECT_EQ(readInteger("E\\Win", "Left", 0), -8);
    struct Case {
        Value stored;
        int expected;
    };
    // A decimal number written as text counts too; anything else is the default 77.
    for (const auto& [stored, expected] : std::initializer_list<Case>{
             {Value::dword(0xFFFFFFFF), -1},
             {Value::string("42"), 42},
             {Value::string(" -3 "), -3},
             {Value::string("2147483648"), 77},
             {Value::string("12abc"), 77},
             {Value::string("0x10"), 77},
             {Value::string(""), 77},
             {Value{registry::Type::Dword, "\x01\x02"}, 77},
             {Value{registry::Type::Binary, "\x01\x00\x00\x00"}, 77}}) {
        write(Root::CurrentUser, "\\Software\\Nerq\\Ints", "v", stored);
        EXPECT_EQ(readInteger("E\\Ints", "v", 77), expected) << stored.data;
    }
    EXPECT_EQ(readInteger("E\\Ints", "missing", 77), 77);
}

TEST_F(SettingsTest, Booleans) {
    EXPECT_TRUE(writeBool("E\\Flags", "On", true));
    EXPECT_TRUE(writeBool("E\\Flags", "Off", false));
    EXPECT_EQ(Registry::shared().readValue(Root::CurrentUser, "Software\\Nerq\\Flags", "On"), Value::dword(1));
    EXPECT_TRUE(readBool("E\\Flags", "On", false));
    EXPECT_FALSE(readBool("E\\Flags", "Off", true));
    EXPECT_TRUE(readBool("E\\Flags", "Missing", true));
    write(Root::CurrentUser, "\\Software\\Nerq\\Flags", "Seven", Value::dword(7));
    EXPECT_TRUE(readBool("E\\Flags", "Seven", false));
}

TEST_F(SettingsTest, WritesThatCannotBeSavedChangeNothingAndSayNothing) {
    // A regular file stands where a folder of the registry directory would have to be, so nothing
    // can be created below it and every write fails.
    registry::testing::RegistryTestFolder::writeFile(folder.path() + "/file", "x");
    ::setenv("NERQ_REGISTRY_DIR", (folder.path() + "/file/below").c_str(), 1);
    EXPECT_FALSE(writeString("E\\K", "v", "x"));
    EXPECT_FALSE(writeInteger("E\\K", "v", 1));
    EXPECT_EQ(readString("E\\K", "v", "dflt"), "dflt");
    EXPECT_EQ(readInteger("E\\K", "v", 9), 9);
}

TEST_F(SettingsTest, ReadStringSplitReadsTheKeyOrTheValueInItsParent) {
    write(Root::CurrentUser, "\\Software\\Nerq\\_KyrKlavimo", "", Value::string("/as/key.klo"));
    EXPECT_EQ(readStringSplit("E\\_KyrKlavimo", 4096), "/as/key.klo");
    EXPECT_EQ(readStringSplit("E\\\\_kyrklavimo\\", 4096), "/as/key.klo");

    write(Root::LocalMachine, "\\Software\\Nerq", "_KyrKlavimo", Value::string("/as/value.klo"));
    EXPECT_EQ(readStringSplit("R\\_KyrKlavimo", 4096), "/as/value.klo");
    EXPECT_EQ(readStringSplit("R\\_KyrKlavimo\\", 4096), "/as/value.klo");

    // A key that exists is not looked past, even without a default value.
    write(Root::CurrentUser, "\\Software\\Nerq\\Both", "x", Value::string("x"));
    write(Root::CurrentUser, "\\Software\\Nerq", "Both", Value::string("/parent.klo"));
    EXPECT_EQ(readStringSplit("E\\Both", 4096), "");
    EXPECT_EQ(readStringSplit("E\\Nothing", 4096), "");
}

TEST_F(SettingsTest, ReadStringSplitRefusesATextLongerThanTheMaximum) {
    write(Root::CurrentUser, "\\Software\\Nerq\\Long", "", Value::string("/0123456789"));
    // A text of exactly maxLength characters is still returned.
    EXPECT_EQ(readStringSplit("E\\Long", 11), "/0123456789");
    EXPECT_EQ(readStringSplit("E\\Long", 10), "");
}

}  // namespace
}  // namespace nerq::env
