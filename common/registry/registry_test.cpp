// The registry as its callers see it: Windows naming rules, the two hive files, import and export.
#include "common/registry/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "common/text/nerq_error.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::registry {
namespace {

using testing::RegistryTestFolder;

// Each test gets its own folder. `folder` is declared before `registry`, so it is constructed
// first and its path exists before `registry` computes its hive locations from it.
class RegistryTest : public ::testing::Test {
protected:
    RegistryTestFolder folder;
    // The two hive files sit directly in the folder; test 107 shows them as user.reg and
    // machine.reg, each with a .lock file beside it.
    Registry registry{hiveLocationsInFolder(folder.path())};
    // A second instance stands for another program reading the same files.
    Registry freshReader() const { return Registry(hiveLocationsInFolder(folder.path())); }
};

// Two writes under different spellings reach one key and one value. The second write replaces the
// data, but the stored key and value names keep the spelling of the first write. A fresh reader
// proves that this spelling reached the file.
TEST_F(RegistryTest, NamesMatchWithoutCaseAndKeepTheirFirstSpelling) {
    ASSERT_TRUE(registry.writeValue(Root::LocalMachine, "\\Software\\Nerq\\Quorel.exe\\Projects\\Vosk_Tal", "Dir",
                                    Value::string("first")));
    // Different case everywhere plus a trailing backslash, and "DIR" for "Dir": all of it still
    // addresses the key and value of the first write.
    ASSERT_TRUE(registry.writeValue(Root::LocalMachine, "SOFTWARE\\nerq\\QUOREL.EXE\\projects\\vosk_tal\\", "DIR",
                                    Value::string("second")));
    Registry reader = freshReader();
    EXPECT_EQ(reader.readValue(Root::LocalMachine, "software\\NERQ\\quorel.exe\\PROJECTS\\Vosk_tal", "dir"),
              Value::string("second"));
    // The subkey is listed as first written, "Quorel.exe", not as the later "QUOREL.EXE".
    EXPECT_EQ(reader.subkeys(Root::LocalMachine, "software\\nerq"), std::vector<std::string>{"Quorel.exe"});
    const auto values = reader.values(Root::LocalMachine, "Software\\Nerq\\Quorel.exe\\Projects\\Vosk_Tal");
    ASSERT_EQ(values.size(), 1u);
    // The value name is still "Dir", not "DIR".
    EXPECT_EQ(values[0].name, "Dir");
}

// In the C++ source "\\\\A\\\\B\\" is the path \\A\\B\. The doubled, leading and trailing
// separators collapse, so it names the same key as A\B.
TEST_F(RegistryTest, KeyPathsTolerateStrayBackslashes) {
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "\\\\A\\\\B\\", "v", Value::dword(7)));
    EXPECT_EQ(registry.readValue(Root::CurrentUser, "A\\B", "v"), Value::dword(7));
    EXPECT_TRUE(registry.keyExists(Root::CurrentUser, "a\\b\\"));
}

// Writing a value creates every key above it. "Outer" then exists with no values, so even its
// default value is absent.
TEST_F(RegistryTest, AKeyCanExistWithoutValuesAndTheDefaultValueIsTheEmptyName) {
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Outer\\Inner", "named", Value::string("x")));
    EXPECT_TRUE(registry.keyExists(Root::CurrentUser, "Outer"));
    // readValue gives nothing when a value is missing, and the test checks this as false.
    EXPECT_FALSE(registry.readValue(Root::CurrentUser, "Outer", ""));
    EXPECT_FALSE(registry.readValue(Root::CurrentUser, "Outer\\Inner", ""));
    EXPECT_FALSE(registry.keyExists(Root::CurrentUser, "Outer\\Other"));

    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Outer\\Inner", "", Value::string("default")));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Outer\\Inner", "@", Value::string("at sign")));
    // A fresh reader confirms that the two values stay separate in the file.
    EXPECT_EQ(freshReader().readValue(Root::CurrentUser, "Outer\\Inner", ""), Value::string("default"));
    EXPECT_EQ(freshReader().readValue(Root::CurrentUser, "Outer\\Inner", "@"), Value::string("at sign"));
}

// Three keys with a value each; Top\A also has Deep\Deeper two levels below it.
TEST_F(RegistryTest, DeletingValuesAndKeys) {
    for (const char* key : {"Top\\A", "Top\\A\\Deep\\Deeper", "Top\\B"})
        ASSERT_TRUE(registry.writeValue(Root::CurrentUser, key, "v", Value::string(key)));

    // The first delete matches "TOP\b" and "V" without case and succeeds. The second finds nothing
    // and returns false. Key B survives with no values.
    EXPECT_TRUE(registry.deleteValue(Root::CurrentUser, "TOP\\b", "V"));
    EXPECT_FALSE(registry.deleteValue(Root::CurrentUser, "Top\\B", "v"));
    EXPECT_TRUE(registry.keyExists(Root::CurrentUser, "Top\\B"));

    // deleteKey removes the whole subtree, Deep\Deeper included. A repeated call finds no key and
    // returns false.
    EXPECT_TRUE(registry.deleteKey(Root::CurrentUser, "top\\a"));
    EXPECT_FALSE(registry.deleteKey(Root::CurrentUser, "Top\\A"));
    Registry reader = freshReader();
    EXPECT_FALSE(reader.keyExists(Root::CurrentUser, "Top\\A\\Deep"));
    EXPECT_EQ(reader.subkeys(Root::CurrentUser, "Top"), std::vector<std::string>{"B"});

    // An empty path and a lone backslash both name a root itself. Removing a root is refused, for
    // ClassesRoot as well.
    EXPECT_FALSE(registry.deleteKey(Root::CurrentUser, ""));
    EXPECT_FALSE(registry.deleteKey(Root::ClassesRoot, "\\"));
}

// ClassesRoot is a view on Software\Classes of LocalMachine. A value written through it reads back
// there under ".KLO", ignoring case. Nothing appears under CurrentUser.
TEST_F(RegistryTest, ClassesRootIsTheClassesKeyOfTheMachine) {
    ASSERT_TRUE(registry.writeValue(Root::ClassesRoot, ".klo", "", Value::string("Klavimo.Layout")));
    EXPECT_EQ(registry.readValue(Root::LocalMachine, "Software\\Classes\\.KLO", ""), Value::string("Klavimo.Layout"));
    EXPECT_FALSE(registry.keyExists(Root::CurrentUser, "Software\\Classes"));
}

TEST_F(RegistryTest, PathsBeyondTheWindowsLimitsAreRefused) {
    std::string deep;
    // For a depth limit of N the loop adds N+1 segments, one more than allowed.
    for (size_t i = 0; i <= kMaxKeyDepth; ++i) deep += "k\\";
    EXPECT_FALSE(registry.writeValue(Root::CurrentUser, deep, "v", Value::dword(1)));
    // A single key name one character longer than kMaxKeyNameLength is refused as well.
    EXPECT_FALSE(registry.writeValue(Root::CurrentUser, std::string(kMaxKeyNameLength + 1, 'n'), "v", Value::dword(1)));
    // A refused path is not created.
    EXPECT_FALSE(registry.keyExists(Root::CurrentUser, deep));
    // The classes prefix counts against the depth.
    std::string classes;
    // This loop adds N-1 segments, which would fit in CurrentUser. On ClassesRoot the two keys
    // Software\Classes come first, making N+1, so the write is refused.
    for (size_t i = 0; i + 1 < kMaxKeyDepth; ++i) classes += "k\\";
    EXPECT_FALSE(registry.writeValue(Root::ClassesRoot, classes, "v", Value::dword(1)));
}

TEST_F(RegistryTest, AnyBytesSurviveTheFile) {
    std::string bytes;
    // Every byte value from 255 down to 0, NUL included. It serves as both the value name and the
    // data, so neither may be lost or changed in the hive file's quoting.
    for (int b = 255; b >= 0; --b) bytes += char(b);
    // CR LF, a lone LF and a tab must come back exactly as written.
    const std::string multiLine = "first line\r\nsecond line\nthird\ttab";
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Bytes", bytes, Value::string(bytes)));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Bytes", "lines", Value::string(multiLine)));
    Registry reader = freshReader();
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "bytes", bytes), Value::string(bytes));
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "bytes", "LINES"), Value::string(multiLine));
}

// The registry points into a folder that does not exist yet. Its first writes must create "a" and
// "a/b" with mode 0700 and give each hive file mode 0600.
TEST_F(RegistryTest, HiveFilesAndNewFoldersAreTheUsersOnly) {
    const std::string nested = folder.path() + "/a/b";
    Registry registryBelow(hiveLocationsInFolder(nested));
    ASSERT_TRUE(registryBelow.writeValue(Root::CurrentUser, "K", "v", Value::dword(1)));
    ASSERT_TRUE(registryBelow.writeValue(Root::LocalMachine, "K", "v", Value::dword(1)));
    struct stat info {};
    for (const std::string& path : {folder.path() + "/a", nested}) {
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
    std::vector<std::string> names;
    // Every entry in the folder must be 0600, the lock files too, and the exact list of four names
    // shows that no temporary file was left behind.
    for (const auto& entry : std::filesystem::directory_iterator(nested)) {
        names.push_back(entry.path().filename().string());
        ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
    }
    // directory_iterator gives no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"machine.reg", "machine.reg.lock", "user.reg", "user.reg.lock"}));
}

TEST_F(RegistryTest, AnUnsavableHiveReportsFailureAndReadsStayEmpty) {
    // A plain file stands where a folder is needed, so no hive can be created below it.
    RegistryTestFolder::writeFile(folder.path() + "/not-a-folder", "x");
    Registry blocked(hiveLocationsInFolder(folder.path() + "/not-a-folder/registry"));
    // Writing fails with false and reading finds nothing. Import throws instead, since its return
    // value is the list of skipped lines (see saveBatch).
    EXPECT_FALSE(blocked.writeValue(Root::CurrentUser, "K", "v", Value::dword(1)));
    EXPECT_FALSE(blocked.readValue(Root::CurrentUser, "K", "v"));
    EXPECT_THROW(blocked.importReg("REGEDIT4\n[HKCU\\K]\n"), NerqError);
}

TEST_F(RegistryTest, ADamagedHiveFileIsReadButNotOverwritten) {
    const std::string damaged = "REGEDIT4\r\n[Good]\r\n\"a\"=\"1\r\n\"b\"=\"2\"\r\n" +
                                std::string("\x00\xff\x01[[[\r\n", 8) + "[Also\\Good]\r\n@=dword:5\r\n";
    RegistryTestFolder::writeFile(folder.userFile(), damaged);
    // Reading skips unreadable lines: "a" is lost, while "b" and the dword default of Also\Good
    // are read.
    EXPECT_FALSE(registry.readValue(Root::CurrentUser, "Good", "a"));
    EXPECT_EQ(registry.readValue(Root::CurrentUser, "Good", "b"), Value::string("2"));
    EXPECT_EQ(registry.readValue(Root::CurrentUser, "Also\\Good", ""), Value::dword(5));
    // Writing it back would lose the lines a user may still mend by hand.
    EXPECT_FALSE(registry.writeValue(Root::CurrentUser, "New", "c", Value::string("3")));
    // The error names the file, the first unreadable line number and that line's text, quoted with
    // its own quotes escaped, followed by the refusal to overwrite.
    EXPECT_EQ(registry.lastError(), folder.userFile() + ", Zeile 3: \"\\\"a\\\"=\\\"1\": Zeile nicht lesbar; "
                                    "die Datei wird nicht \u00fcberschrieben, bis sie berichtigt ist");
    // A delete is a write too and is refused; so is an import into this hive.
    EXPECT_FALSE(registry.deleteValue(Root::CurrentUser, "Good", "b"));
    EXPECT_THROW(registry.importReg("REGEDIT4\n[HKCU\\K]\n"), NerqError);
    EXPECT_EQ(RegistryTestFolder::contentOf(folder.userFile()), damaged);
    // The other hive is not concerned.
    EXPECT_TRUE(registry.writeValue(Root::LocalMachine, "New", "c", Value::string("3")));
    EXPECT_EQ(registry.lastError(), "");
}

TEST_F(RegistryTest, KeyNamesBeginningWithADashSurviveTheHive) {
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "-kurs", "", Value::string("/x")));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "-kurs\\-sub", "v", Value::dword(1)));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Other", "v", Value::dword(2)));  // the next write
    Registry reader = freshReader();
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "-kurs", ""), Value::string("/x"));
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "-kurs\\-sub", "v"), Value::dword(1));
    RegistryTestFolder other;
    Registry copy(hiveLocationsInFolder(other.path()));
    copy.importReg(registry.exportReg());
    EXPECT_EQ(copy.readValue(Root::CurrentUser, "-kurs", ""), Value::string("/x"));
}

// user.reg is a relative symlink to elsewhere.reg in the same folder. A write must keep the link
// and replace its target, so the old key Kept and the new key New both end up in elsewhere.reg.
TEST_F(RegistryTest, ASymlinkedHiveIsWrittenThroughToItsTarget) {
    const std::string elsewhere = folder.path() + "/elsewhere.reg";
    RegistryTestFolder::writeFile(elsewhere, "REGEDIT4\n\n[Kept]\n\"v\"=dword:00000001\n\n");
    std::filesystem::create_symlink("elsewhere.reg", folder.userFile());
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "New", "v", Value::dword(2)));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.userFile()));
    Registry reader = freshReader();
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "Kept", "v"), Value::dword(1));
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "New", "v"), Value::dword(2));
    EXPECT_NE(RegistryTestFolder::contentOf(elsewhere).find("[New]"), std::string::npos);
}

TEST_F(RegistryTest, AWriteRemovesTheTemporariesOfKilledWriters) {
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "K", "v", Value::dword(1)));
    // Leftovers in both temporary forms, a suffix after the name and a hidden dot-name, each
    // beside user.reg.
    const std::string stale[] = {folder.userFile() + ".a1B2c3", folder.path() + "/.user.reg.Q9w8E7"};
    const std::string young = folder.path() + "/.user.reg.Yy7777";
    for (const auto& file : {stale[0], stale[1], young}) RegistryTestFolder::writeFile(file, "half");
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Only the two stale files are backdated by an hour. The young one keeps its fresh time, as a
    // running writer's file would, and must survive the next write.
    for (const auto& file : stale) std::filesystem::last_write_time(file, anHourAgo);
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "K", "v", Value::dword(2)));
    for (const auto& file : stale) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(young)) << "a live writer's file is young";
}

TEST_F(RegistryTest, ImportReportsTheLinesItSkipsAndAppliesTheRest) {
    const auto skipped = registry.importReg("REGEDIT4\n; a comment\n\"early\"=\"x\"\n[HKCU\\Software\\A]\n"
                                            "\"good\"=\"1\"\n\"bad\"=\"2\nnonsense\n");
    ASSERT_EQ(skipped.size(), 3u);
    EXPECT_EQ(skipped[0].number, 3u);
    EXPECT_EQ(skipped[1].number, 6u);
    EXPECT_EQ(skipped[2].text, "nonsense");
    // The valid line in between is still applied.
    EXPECT_EQ(registry.readValue(Root::CurrentUser, "Software\\A", "good"), Value::string("1"));
}

TEST_F(RegistryTest, ImportAppliesWhatInstallScriptsWrite) {
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Software\\Nerq\\Old\\Sub", "v", Value::string("x")));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Software\\Nerq", "Obsolete", Value::string("x")));
    registry.importReg(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Nerq\\Quorel.exe\\Projects\\Vosk_Tal\\Dir]\r\n"
        "@=\"C:\\\\Kurse\\\\Russisch\\\\\"\r\n\r\n"
        "[hkcu\\Software\\Nerq]\r\n"
        "\"Obsolete\"=-\r\n"
        "\"Flags\"=hex:01,02,\\\r\n  03\r\n\r\n"
        "[-HKCU\\Software\\Nerq\\Old]\r\n"
        "[HKCR\\.klo]\r\n@=\"Klavimo.Layout\"\r\n"
        "[HKEY_USERS\\Elsewhere]\r\n\"x\"=\"y\"\r\n"
        "[-HKEY_CURRENT_USER]\r\n");
    Registry reader = freshReader();
    EXPECT_EQ(reader.readValue(Root::LocalMachine, "Software\\Nerq\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", ""),
              Value::string("C:\\Kurse\\Russisch\\"));
    EXPECT_FALSE(reader.readValue(Root::CurrentUser, "Software\\Nerq", "Obsolete"));
    // "hex:" continued after a trailing backslash and leading blanks gives a Binary value of three
    // bytes.
    EXPECT_EQ(reader.readValue(Root::CurrentUser, "Software\\Nerq", "Flags"), (Value{Type::Binary, "\x01\x02\x03"}));
    EXPECT_FALSE(reader.keyExists(Root::CurrentUser, "Software\\Nerq\\Old"));
    EXPECT_EQ(reader.readValue(Root::LocalMachine, "Software\\Classes\\.klo", ""), Value::string("Klavimo.Layout"));
    // CurrentUser still holds only Software. The root removal was skipped, and
    // HKEY_USERS\Elsewhere was not placed anywhere.
    EXPECT_EQ(reader.subkeys(Root::CurrentUser, ""), std::vector<std::string>{"Software"});
}

// Without a header nothing is applied: the exception comes before any write, so no hive file is
// even created.
TEST_F(RegistryTest, ImportRefusesTextWithoutTheHeaderAndChangesNothing) {
    EXPECT_THROW(registry.importReg("[HKCU\\Software\\X]\n@=\"y\"\n"), NerqError);
    EXPECT_THROW(registry.importReg(""), NerqError);
    EXPECT_FALSE(registry.keyExists(Root::CurrentUser, "Software\\X"));
    EXPECT_FALSE(std::filesystem::exists(folder.userFile()));
}

TEST_F(RegistryTest, ExportImportsBackIdentically) {
    // The round trip covers all 256 byte values in a name and its data, and a key left empty after
    // its only value is deleted. It also covers a key name with a byte above 127, a "]", a percent
    // sequence and a control byte; a value at the root itself; and a value of type 7 holding NUL
    // bytes.
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += char(b);
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Software\\Nerq\\Vokara.exe", "WinState", Value::dword(2)));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "Software\\Nerq\\Vokara.exe\\Empty\\Key", "v", Value::dword(0)));
    ASSERT_TRUE(registry.deleteValue(Root::CurrentUser, "Software\\Nerq\\Vokara.exe\\Empty\\Key", "v"));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, std::string("K\xFC]%41\x01"), bytes, Value::string(bytes)));
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "", "at the root", Value::string("r")));
    ASSERT_TRUE(registry.writeValue(Root::LocalMachine, "Software\\Nerq\\Quorel.exe", "", Value::string("/opt/q")));
    ASSERT_TRUE(registry.writeValue(Root::ClassesRoot, ".klo", "raw", Value{Type(7), std::string("a\0\0", 3)}));
    const std::string exported = registry.exportReg();
    EXPECT_NE(exported.find("[HKEY_CURRENT_USER\\Software\\Nerq\\Vokara.exe\\Empty\\Key]"), std::string::npos);
    // A ClassesRoot value is exported under HKEY_LOCAL_MACHINE\Software\Classes, because a full
    // export walks only the two hives.
    EXPECT_NE(exported.find("[HKEY_LOCAL_MACHINE\\Software\\Classes\\.klo]"), std::string::npos);

    RegistryTestFolder other;
    Registry copy(hiveLocationsInFolder(other.path()));
    copy.importReg(exported);
    // Importing the export into a new folder must give back the same export text and both hive
    // files byte for byte.
    EXPECT_EQ(copy.exportReg(), exported);
    EXPECT_EQ(RegistryTestFolder::contentOf(other.userFile()), RegistryTestFolder::contentOf(folder.userFile()));
    EXPECT_EQ(RegistryTestFolder::contentOf(other.machineFile()), RegistryTestFolder::contentOf(folder.machineFile()));
}

// With a root given, only that root is exported, under its own name. ClassesRoot therefore appears
// as HKEY_CLASSES_ROOT with paths relative to Software\Classes. A dword is written as eight hex
// digits, the default as @, and each key is followed by a blank line.
TEST_F(RegistryTest, ExportOfOneRoot) {
    ASSERT_TRUE(registry.writeValue(Root::CurrentUser, "U", "v", Value::dword(1)));
    ASSERT_TRUE(registry.writeValue(Root::ClassesRoot, ".klo", "", Value::string("K")));
    EXPECT_EQ(registry.exportReg(Root::CurrentUser), "REGEDIT4\n\n[HKEY_CURRENT_USER\\U]\n\"v\"=dword:00000001\n\n");
    EXPECT_EQ(registry.exportReg(Root::ClassesRoot), "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.klo]\n@=\"K\"\n\n");
}

// Saves the four variables that decide the hive locations and restores them after each test. Every
// variable is unset first, so one that was unset before stays unset.
class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"NERQ_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    void TearDown() override {
        for (const char* name : {"NERQ_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) ::unsetenv(name);
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

// Without NERQ_REGISTRY_DIR, user.reg goes below XDG_CONFIG_HOME and machine.reg below
// XDG_DATA_HOME, each in a "nerq" folder.
TEST_F(EnvironmentTest, HiveLocations) {
    ::unsetenv("NERQ_REGISTRY_DIR");
    ::setenv("HOME", "/home/lena", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(hiveLocationsFromEnvironment(), (HiveLocations{"/cfg/nerq/user.reg", "/data/nerq/machine.reg"}));
    // Unset, empty or relative XDG folders fall back to the defaults below the home folder.
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // Each XDG folder falls back on its own: the unset config folder and the relative data folder
    // both move below HOME.
    EXPECT_EQ(hiveLocationsFromEnvironment(),
              (HiveLocations{"/home/lena/.config/nerq/user.reg", "/home/lena/.local/share/nerq/machine.reg"}));
    ::setenv("NERQ_REGISTRY_DIR", "/tmp/demo", 1);
    // NERQ_REGISTRY_DIR puts both files in one folder and wins even while HOME is set.
    EXPECT_EQ(hiveLocationsFromEnvironment(), (HiveLocations{"/tmp/demo/user.reg", "/tmp/demo/machine.reg"}));
}

// Constructing `second` points NERQ_REGISTRY_DIR at a new folder while `first` still exists. The
// shared instance must follow the change: it no longer sees K, and its new write lands in
// `second`, leaving `first` at 1.
TEST_F(EnvironmentTest, TheSharedInstanceFollowsTheRegistryFolder) {
    RegistryTestFolder first;
    ASSERT_TRUE(Registry::shared().writeValue(Root::CurrentUser, "K", "v", Value::dword(1)));
    RegistryTestFolder second;
    EXPECT_FALSE(Registry::shared().keyExists(Root::CurrentUser, "K"));
    ASSERT_TRUE(Registry::shared().writeValue(Root::CurrentUser, "K", "v", Value::dword(2)));
    EXPECT_EQ(Registry(hiveLocationsInFolder(first.path())).readValue(Root::CurrentUser, "K", "v"), Value::dword(1));
    EXPECT_EQ(Registry::shared().locations(), hiveLocationsInFolder(second.path()));
}

}  // namespace
}  // namespace nerq::registry
