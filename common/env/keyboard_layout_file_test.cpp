/*
 * Tests where the layout file is found and how the selected layout is stored, with the registry
 * redirected into a RegistryTestFolder for each test. Cases cover the user's place before the
 * machine's, and the machine's place when the user's names a missing file. The program folder
 * serves when neither names a regular file. Further cases cover the two spellings of the selection
 * key and how stored texts map to a selection.
 */
#include "common/env/keyboard_layout_file.h"

#include <gtest/gtest.h>

#include "common/env/program_path.h"
#include "common/env/settings.h"
#include "common/registry/registry.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::env {
namespace {

using registry::Registry;
using registry::Root;
using registry::Value;
using registry::testing::RegistryTestFolder;

class KeyboardLayoutFileTest : public ::testing::Test {
protected:
    RegistryTestFolder folder;
    std::string layoutFile(const std::string& name) {
        const std::string path = folder.path() + "/" + name;
        // 1280 zero bytes make a well-formed file of five 256-byte tables, though
        // keyboardLayoutFile only needs a regular file.
        RegistryTestFolder::writeFile(path, std::string(1280, '\0'));
        return path;
    }
};

TEST_F(KeyboardLayoutFileTest, TheUsersPlaceComesFirst) {
    const std::string user = layoutFile("user.klo"), machine = layoutFile("machine.klo");
    ASSERT_TRUE(writeString("E\\_KyrKlavimo", "", user));
    // The machine place is written directly under LocalMachine "Software\Nerq", value
    // "_KyrKlavimo".
    ASSERT_TRUE(Registry::shared().writeValue(Root::LocalMachine, "Software\\Nerq", "_KyrKlavimo", Value::string(machine)));
    EXPECT_EQ(keyboardLayoutFile(), user);
}

TEST_F(KeyboardLayoutFileTest, TheMachinePlaceWhenTheUsersNamesNoFile) {
    const std::string machine = layoutFile("machine.klo");
    // The user's place names a file that does not exist, so it is passed over.
    ASSERT_TRUE(writeString("E\\_KyrKlavimo", "", folder.path() + "/gone.klo"));
    ASSERT_TRUE(Registry::shared().writeValue(Root::LocalMachine, "Software\\Nerq", "_KyrKlavimo", Value::string(machine)));
    EXPECT_EQ(keyboardLayoutFile(), machine);
}

TEST_F(KeyboardLayoutFileTest, TheProgramFolderWhenNoPlaceNamesAFile) {
    EXPECT_EQ(keyboardLayoutFile(), programDir() + "klavimo.klo");
    // The folder exists, but isFile accepts only a regular file.
    ASSERT_TRUE(writeString("E\\_KyrKlavimo", "", folder.path()));  // a folder is no layout file
    EXPECT_EQ(keyboardLayoutFile(), programDir() + "klavimo.klo");
}

TEST_F(KeyboardLayoutFileTest, TheSelectionIsWrittenInOneSpellingAndReadInAnother) {
    writeSelectedLayout(3);
    EXPECT_EQ(readSelectedLayout(0), 3);
    // Writing with one spelling and reading with the lower-case one leaves a single subkey, in the
    // spelling written.
    const auto keys = Registry::shared().subkeys(Root::CurrentUser, "Software\\Nerq");
    EXPECT_EQ(keys, std::vector<std::string>{"_KyrKeySel"});
    // A lower-case path reaches the same value as the mixed-case one.
    EXPECT_EQ(Registry::shared().readValue(Root::CurrentUser, "software\\nerq\\_kyrkeysel", ""), Value::string("3"));
}

TEST_F(KeyboardLayoutFileTest, StoredSelections) {
    struct Case {
        const char* stored;
        int expected;  // with 1 as the previous selection
    };
    for (const auto& [stored, expected] : std::initializer_list<Case>{
             {"0", 0}, {"4", 4}, {"5", 4}, {"999999", 4}, {" 2", 2}, {"-1", 1}, {"abc", 1}, {"2x", 1}, {"", 1}}) {
        ASSERT_TRUE(Registry::shared().writeValue(Root::CurrentUser, "Software\\Nerq\\_KyrKeySel", "",
                                                  Value::string(stored)));
        EXPECT_EQ(readSelectedLayout(1), expected) << stored;
    }
    // With the key deleted, the missing value gives the previous selection, 2.
    ASSERT_TRUE(Registry::shared().deleteKey(Root::CurrentUser, "Software\\Nerq\\_KyrKeySel"));
    EXPECT_EQ(readSelectedLayout(2), 2);
}

}  // namespace
}  // namespace nerq::env
