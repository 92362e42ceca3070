// Random CP1251 text through the four transcription exports with the sample course's rules:
// no crash, no hang, and nothing written past the length the caller gave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "lang/api/library.h"
#include "lang/api/lingtor.h"

namespace nerq::api {
namespace {

// Mixes control words, braces, digits, CP1251 bytes and syllables, 70 percent pieces and 30
// percent single bytes 1 to 255. No zero byte is produced, so c_str() passes the whole text.
std::string randomText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "\\acu ", "\\gra ", "\\dot ", "\\obl ", "\\f3 ", "\\cchs204 ", "\\", "{", "}", " ", "-", "(", ")",
        "0", "7", "19", "#", "%", "$", "*", ":", ";", "'", "\x19", "\x1A", "\x1C", "\x16", "\xA4",
        "\xB8", "\xA8", "\xE5", "\xEE", "\xE0", "\xE8", "\xF3", "\xFB", "\xFD", "\xFE", "\xFF",
        "\xF7\xF2\xEE", "\xF1\xF7", "\xE3\xEE", "\xF2\xF1\xFF", "\xED\xE5 ", "\xE2 ", " \xE6\xE5",
    };
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> byte(1, 255);
    // Mostly short phrases, now and then one very long word.
    const std::size_t length = kind(random) == 0 ? 2000 : std::uniform_int_distribution<std::size_t>(0, 40)(random);
    std::string text;
    while (text.size() < length) {
        if (kind(random) < 70) {
            text += pieces[pick(random)];
        } else {
            text += char(byte(random));
        }
    }
    return text;
}

class RandomExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = std::filesystem::temp_directory_path() / "nerq-random-exports";
        std::filesystem::create_directories(dir);
        setenv("NERQ_REGISTRY_DIR", dir.c_str(), 1);
        // Registers the sample course under the key the header names, so the real rule files are
        // read.
        const std::string course = std::string(std::getenv("NERQ_TEST_DATA")) + "/../../samples/course";
        ASSERT_TRUE(env::writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", course, ""));
    }
    env::RecordedMessages recorded;
};

// The result must end within destLen + 1 bytes; the canary byte after that stays untouched.
void expectBounded(const std::vector<char>& buffer, std::int32_t destLen, const std::string& input) {
    bool terminated = false;
    // The zero may sit anywhere from index 0 to destLen.
    for (std::int32_t i = 0; i <= destLen && !terminated; ++i) terminated = buffer[std::size_t(i)] == '\0';
    ASSERT_TRUE(terminated) << input;
    // Index destLen + 1 is the first byte past the allowed destLen + 1 and must still hold its
    // fill.
    ASSERT_EQ(buffer[std::size_t(destLen) + 1], '#') << input;
}

TEST_F(RandomExportsTest, HundredThousandRandomTexts) {
    // A fixed seed makes any failing text reproducible.
    std::mt19937 random(0x1251);
    std::uniform_int_distribution<std::int32_t> length(0, 300);
    std::uniform_int_distribution<std::int32_t> kind(0, 15);
    const char* options[] = {"", "A", "AN", "AW", "I", "IN", "I ", "X", "N"};
    for (int round = 0; round < 100000; ++round) {
        const std::string text = randomText(random);
        const std::int32_t destLen = length(random);
        // 9 and 4 share no factor, so every 36 rounds pair each option with each export.
        const char* option = options[round % 9];
        // Two bytes more than destLen: one for the zero, one for the canary.
        std::vector<char> buffer(std::size_t(destLen) + 2, '#');
        switch (round % 4) {
            case 0: ASSERT_EQ(RussIpa(buffer.data(), destLen, text.c_str(), option), 0); break;
            case 1: ASSERT_EQ(RussAvanesov(buffer.data(), destLen, text.c_str(), option), 0); break;
            // kind spans 0 to 15, covering AdaptIpa's rendering and tab bits and small flag values
            // for RussPTModify.
            case 2: ASSERT_EQ(AdaptIpa(buffer.data(), destLen, text.c_str(), kind(random)), 0); break;
            default: ASSERT_EQ(RussPTModify(buffer.data(), destLen, text.c_str(), option, kind(random)), 0); break;
        }
        expectBounded(buffer, destLen, text);
    }
    // Random input must not make any export report a problem.
    EXPECT_TRUE(recorded.messages().empty()) << recorded.messages().front().text;
}

}  // namespace
}  // namespace nerq::api
