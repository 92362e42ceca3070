/*
 * Exercises writeFileAtomically on its three paths: a normal replacement, a callback that throws,
 * and a folder that does not exist. filesIn counts a folder's entries, proving that no temporary
 * file remains next to the target.
 */
#include "common/sections/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/sections/sections_test_util.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

std::size_t filesIn(const std::string& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFileTest, ReplacesTheTargetAndKeepsItsMode) {
    testing::Fixtures files;
    const std::string target = files.writeBytes("t.txt", "old");
    ::chmod(target.c_str(), 0640);
    writeFileAtomically(target, [](stream::TFStream& out) { out.writeString("new"); });
    EXPECT_EQ(stream::TestFolder::read(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(files.path("")), 1u);
}

TEST(AtomicFileTest, AFailedWriteLeavesTheTargetAsItWas) {
    testing::Fixtures files;
    const std::string target = files.writeBytes("t.txt", "old");
    EXPECT_THROW(
        writeFileAtomically(target,
                            [](stream::TFStream& out) {
                                out.writeString(std::string(50000, 'x'));  // a block reaches the file
                                // The callback's own exception passes out of writeFileAtomically
                                // unchanged.
                                throw NerqError("stop");
                            }),
        NerqError);
    EXPECT_EQ(stream::TestFolder::read(target), "old");
    EXPECT_EQ(filesIn(files.path("")), 1u) << "the temporary file is gone";
}

TEST(AtomicFileTest, AnUnwritableFolderNamesTheTarget) {
    testing::Fixtures files;
    // The folder is missing, so the temporary file cannot be made. The message must still name the
    // target, not the temporary.
    const std::string target = files.path("missing/t.txt");
    try {
        writeFileAtomically(target, [](stream::TFStream&) {});
        ADD_FAILURE() << "no error";
    } catch (const NerqError& error) {
        EXPECT_EQ(error.what(), '"' + target + "\" kann nicht geschrieben werden");
    }
}

}  // namespace
}  // namespace nerq::sections
