/*
 * Tests the helpers that locate a talking dictionary's files. One test splits index file names
 * into folder and name. Another lists the index files that exist in a folder. A third builds a
 * sound file path.
 */
#include "speech/dictionary_files.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"

namespace nerq::speech {
namespace {

TEST(DictionaryFiles, SplitsPatternAndSingleIndexFileNames) {
    const auto pattern = splitIndexFileName("/d/x/RUSDEU??.AIX");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->dir, "/d/x");
    EXPECT_EQ(pattern->wbName, "RUSDEU");
    const auto single = splitIndexFileName("RUSDEUe0.AIX");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->dir, ".");
    EXPECT_FALSE(splitIndexFileName("/d/RUSDEUG0.AIX"));
    EXPECT_FALSE(splitIndexFileName("/d/RUSDEU41.ini"));
    EXPECT_FALSE(splitIndexFileName("41.AIX"));
}

// Of the six files, only the three called "RUSDEU" plus two hex digits plus ".AIX" are listed,
// ordered by byte value (0x0F, 0x41, 0xE0), and lower-case hex counts. A folder that does not
// exist gives an empty list.
TEST(DictionaryFiles, FindsIndexFilesOfOneNameAscendingByByte) {
    stream::TestFolder folder;
    for (const char* name :
         {"RUSDEUe0.AIX", "RUSDEU41.AIX", "RUSDEU0F.AIX", "RUSDEX41.AIX", "RUSDEU41.rso", "XRUSDEU41.AIX"})
        folder.write(name, "");
    const auto found = findIndexFiles(folder.path(""), "RUSDEU");
    EXPECT_EQ(found, (std::vector<std::string>{folder.path("RUSDEU0F.AIX"), folder.path("RUSDEU41.AIX"),
                                               folder.path("RUSDEUe0.AIX")}));
    EXPECT_EQ(indexByteOf(found[2]), 0xE0);
    EXPECT_TRUE(findIndexFiles(folder.path("none"), "RUSDEU").empty());
}

// The two code characters are placed unchanged between the name and ".rso".
TEST(DictionaryFiles, SoundFilePathJoinsNameAndCode) {
    const char code[2] = {'0', '7'};
    EXPECT_EQ(soundFilePath("/d", "RUSDEU", code), "/d/RUSDEU07.rso");
}

}  // namespace
}  // namespace nerq::speech
