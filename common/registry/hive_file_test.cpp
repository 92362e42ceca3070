// The read cache of a hive file must never hide a change, even one that keeps the file's inode,
// size and (within the clock's granularity) its times.
#include "common/registry/hive_file.h"

#include <gtest/gtest.h>

#include "common/registry/registry_test_folder.h"

namespace nerq::registry {
namespace {

using testing::RegistryTestFolder;

std::string readN(HiveFile& file) {
    const Key* key = file.current().find({"K"});
    const NamedValue* value = key ? findValue(*key, "n") : nullptr;
    return value ? value->value.data : "";
}

TEST(HiveFile, AnInPlaceRewriteOfTheSameSizeIsSeenAtOnce) {
    RegistryTestFolder folder;
    HiveFile file(folder.userFile());
    for (int round = 0; round < 50; ++round) {
        RegistryTestFolder::writeFile(folder.userFile(), "REGEDIT4\n[K]\n\"n\"=\"A\"\n");
        ASSERT_EQ(readN(file), "A") << round;
        RegistryTestFolder::writeFile(folder.userFile(), "REGEDIT4\n[K]\n\"n\"=\"B\"\n");
        ASSERT_EQ(readN(file), "B") << round;
    }
}

TEST(HiveFile, AMissingFileIsAnEmptyHiveAndAppearsWhenWritten) {
    RegistryTestFolder folder;
    HiveFile file(folder.userFile());
    EXPECT_EQ(readN(file), "");
    HiveFile writer(folder.userFile());
    ASSERT_TRUE(writer.update([](Hive& hive) {
        hive.setValue({"K"}, "n", Value::string("C"));
        return true;
    }));
    EXPECT_EQ(readN(file), "C");
}

}  // namespace
}  // namespace nerq::registry
