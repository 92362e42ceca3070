// The C boundary with failing engines: no exception leaves an export, the caller gets an
// empty result and the message sink hears why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "common/env/message_box.h"
#include "common/text/nerq_error.h"
#include "lang/api/default_engines.h"
#include "lang/api/library.h"
#include "lang/api/lingtor.h"

namespace nerq::api {
namespace {

// Each method throws; ipa throws an int so that the handler for non-standard exceptions is
// reached.
class ThrowingTranscription : public TranscriptionEngine {
public:
    std::string toCode(std::string_view) override { throw std::bad_alloc(); }
    std::string ipa(std::string_view, bool) override { throw 42; }
    std::string school(std::string_view, bool, bool) override { throw std::bad_alloc(); }
    std::string colourMarkers(std::string_view, bool) override { throw std::bad_alloc(); }
};

// refresh fails as a missing names file does, so every name call ends in the export's fallback.
class MissingNamesFile : public NameEngine {
public:
    void refresh(const std::string&) override { throw NerqError("readfile: GR/JWL/NAME.DAT not found"); }
    std::int32_t lookup(std::string&) override { return 0; }
    std::vector<std::string> nameParts() override { return {}; }
    std::string nameText(std::string_view, std::string_view) override { return "x"; }
};

// Refreshes fine and returns a 20-character text, longer than the small capacities used below.
class LongNameText : public MissingNamesFile {
public:
    void refresh(const std::string&) override {}
    std::string nameText(std::string_view, std::string_view) override { return "abcdefghijklmnopqrst"; }
};

class ExportGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = std::filesystem::temp_directory_path() / "nerq-exports-test";
        std::filesystem::create_directories(dir);
        setenv("NERQ_REGISTRY_DIR", dir.c_str(), 1);
        // The '#' fill shows which bytes an export wrote.
        std::memset(buffer, '#', sizeof buffer);
        Library::instance().setTranscriptionFactory(
            [](const std::string&) { return std::make_unique<ThrowingTranscription>(); });
        Library::instance().setNameFactory([] { return std::make_unique<MissingNamesFile>(); });
    }
    void TearDown() override {
        Library::instance().setTranscriptionFactory(defaultTranscriptionFactory());
        Library::instance().setNameFactory(defaultNameFactory());
    }
    // Empty when nothing was reported.
    std::string lastMessage() const { return recorded.messages().empty() ? "" : recorded.messages().back().text; }

    env::RecordedMessages recorded;
    char buffer[32] = {};
};

TEST_F(ExportGuardTest, ThrowingTranscriptionGivesAnEmptyResult) {
    EXPECT_EQ(RussIpa(buffer, 20, "dom", ""), 0);
    EXPECT_EQ(buffer[0], '\0');
    // Only the fallback's zero byte was written.
    EXPECT_EQ(buffer[1], '#');
    // One failure gives one message, with the error icon and the library's caption.
    EXPECT_EQ(recorded.messages().size(), 1u);
    EXPECT_EQ(recorded.messages()[0].icon, env::BoxIcon::Error);
    EXPECT_EQ(recorded.messages()[0].caption, "lingtor");  // the library names itself in its host
    EXPECT_NE(lastMessage().find("RussIpa"), std::string::npos);

    // AdaptIpa kind 0 calls ipa directly, so the int 42 is what reaches the guard.
    EXPECT_EQ(AdaptIpa(buffer, 20, "x", 0), 0);  // a non-standard exception too
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_NE(lastMessage().find("unbekannter Fehler"), std::string::npos);
}

TEST_F(ExportGuardTest, MissingNamesFileIsReportedAndTheResultIsEmpty) {
    std::int32_t cap = 20;
    EXPECT_EQ(getRuNameText("Ivan", buffer, &cap, ""), 0);
    EXPECT_EQ(buffer[0], '\0');
    // Nothing was appended, so the capacity left equals the capacity given.
    EXPECT_EQ(cap, 20);
    EXPECT_NE(lastMessage().find("NAME.DAT not found"), std::string::npos);

    // The fallback returns -1, the same as a name not found.
    EXPECT_EQ(getSectionNames(0, "Ivan", buffer, 20, 0), -1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(getRuNameParts("", buffer, 20), 0);
}

TEST_F(ExportGuardTest, BadBuffersAreReportedNotWritten) {
    EXPECT_EQ(RussPTModify(buffer, -1, "", "X", 0), 0);
    // A negative length is refused before writing, so buffer[0] keeps its fill.
    EXPECT_EQ(buffer[0], '#');
    EXPECT_NE(lastMessage().find("negative"), std::string::npos);
    EXPECT_EQ(RussPTModify(nullptr, 5, "", "X", 0), 0);
    // A null cap is reported and the call returns 0.
    EXPECT_EQ(getRuNameText("Ivan", buffer, nullptr, ""), 0);
}

TEST_F(ExportGuardTest, NameTextLongerThanTheCapacityIsShortenedByTwo) {
    Library::instance().setNameFactory([] { return std::make_unique<LongNameText>(); });
    std::int32_t cap = 10;
    // 20 characters do not fit capacity 10, so 10 - 2 = 8 are kept and 2 is left; byte 9 keeps its
    // fill.
    EXPECT_EQ(getRuNameText("Ivan", buffer, &cap, ""), 8);
    EXPECT_EQ(std::string(buffer), "abcdefgh");
    EXPECT_EQ(buffer[9], '#');
    EXPECT_EQ(cap, 2);

    cap = 21;  // fits whole
    // 20 is below 21, so the text is appended whole and capacity 1 is left.
    EXPECT_EQ(getRuNameText("Ivan", buffer, &cap, ""), 20);
    EXPECT_EQ(cap, 1);
    // Neither call reports anything: cutting a text is not an error.
    EXPECT_TRUE(recorded.messages().empty());
}

}  // namespace
}  // namespace nerq::api
