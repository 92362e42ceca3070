#include "wavecompare/file_signature.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/stream/test_folder.h"

namespace nerq::wavecompare {
namespace {

TEST(FileSignature, TellsWhatChanged) {
    stream::TestFolder folder;
    EXPECT_FALSE(fileSignature(folder.path("fehlt.wav")).exists);
    std::string bytes(44, '\0');
    bytes[40] = 7;
    const std::string file = folder.write("a.wav", bytes);
    const FileSignature first = fileSignature(file);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(first.size, 44);
    EXPECT_EQ(first.dataSize, 7u);
    bytes[40] = 8;  // same length, same second perhaps: the header still tells
    folder.write("b.wav", bytes);
    std::filesystem::rename(folder.path("b.wav"), file);
    EXPECT_NE(fileSignature(file), first);
    EXPECT_TRUE(fileSignature(folder.path("")).exists);  // a folder: no header read, no error
}

TEST(ReloadDebounce, LoadsOnlyWhatStayedTheSameForAQuietTime) {
    ReloadDebounce debounce;
    const FileSignature loaded{true, 1, 100, 1, 0};
    debounce.Loaded(loaded);
    EXPECT_FALSE(debounce.Due(loaded, 0));
    const FileSignature growing1{true, 2, 200, 1, 0}, growing2{true, 3, 300, 1, 0};
    EXPECT_FALSE(debounce.Due(growing1, 1000));
    EXPECT_FALSE(debounce.Due(growing2, 1200));  // still being written
    EXPECT_FALSE(debounce.Due(growing2, 1200 + ReloadDebounce::kQuietMs - 1));
    EXPECT_TRUE(debounce.Due(growing2, 1200 + ReloadDebounce::kQuietMs));
    debounce.Loaded(growing2);
    EXPECT_FALSE(debounce.Due(growing2, 5000));
    // A file that disappears is due too (its view changes), once quiet.
    EXPECT_FALSE(debounce.Due(FileSignature{}, 6000));
    EXPECT_TRUE(debounce.Due(FileSignature{}, 6400));
}

}  // namespace
}  // namespace nerq::wavecompare
