// Random bytes as answers and conditions through preparation and evaluation, for every type
// code. Overruns are caught by the sanitizer build; here the invariants that hold for any input
// are checked. The seed is fixed, so a failure is reproducible.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "player/evaluation/answer_text.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

constexpr int kRounds = 20'000;
constexpr std::uint32_t kSeed = 0x5EED0E7Au;

// Bytes the generator favours: signs, operators, the line break, the pattern characters, the
// separators, blanks, slashes, Cyrillic vowels, ё, stress codes, "+" and "-" of the choices.
constexpr std::string_view kFavoured =
    "\x0B\x0C\x0B\x0C\xAC\r\r\x01\x02\x03\x04<=>#()[]{}  ,;|_/\\+-1$"
    "\xE0\xE5\xEE\xC0\xB8\xA8\x80\x8C\xA5\xAFhausHAUS";

class Generator {
public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    std::string bytes(int maxLength) {
        std::string s;
        const int length = pick(0, maxLength);
        for (int i = 0; i < length; ++i) {
            s += pick(0, 2) == 0 ? static_cast<char>(pick(0, 255))
                                 : kFavoured[static_cast<std::size_t>(pick(0, int(kFavoured.size()) - 1))];
        }
        return s;
    }

private:
    std::mt19937 engine_;
};

bool validResult(int result) {
    switch (result) {
        case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 10: case 11: case 13: case 14: case 15:
            return true;
        default:
            return false;
    }
}

// A wrong answer's messages begin with line 1's message, which is the first-line message.
void expectWellFormedMessages(const Evaluation& e) {
    if (e.messages.empty()) return;
    EXPECT_TRUE(e.messages.ends_with("\r\n"));
    if (e.result == 2) {
        EXPECT_TRUE(e.messages.starts_with("1: " + e.firstLineMessage + "\r\n"));
    }
}

TEST(EvaluateRandom, AnyBytesGiveAResultAndWellFormedMessages) {
    Generator gen(kSeed);
    for (int round = 0; round < kRounds; ++round) {
        const int type = gen.pick(0, 255);
        const std::string raw = gen.bytes(40);
        const std::string conditions = gen.bytes(80);
        const PreparedAnswer prepared = prepareAnswer(type, raw);
        const Evaluation e = evaluate(type, prepared.text, conditions);
        ASSERT_TRUE(validResult(e.result)) << "round " << round;
        if (e.result == 1) {
            EXPECT_TRUE(e.firstLineMessage.empty()) << "round " << round;
        }
        expectWellFormedMessages(e);
        // Putting the "_" back gives the answer without its prefix.
        EXPECT_EQ(prepared.stored().size(), prepared.text.size() + prepared.removedUnderscores.size());
        displayForm(raw);
        authorStressToCodes(conditions);
    }
}

TEST(EvaluateRandom, AMegabyteAnswerIsEvaluatedLikeAShortOne) {
    std::string answer(1 << 20, 'a');
    for (std::size_t i = 0; i < answer.size(); i += 7) answer[i] = ' ';
    answer[500'000] = '\0';
    const std::string conditions = "\x0B]aaa b\x0C}x\x0B#3\r\x0B{a aa\r\x0B" "aaa";
    for (const int type : {8, 9, 10, 12, 17, 22, 145, 64, 65}) {
        const Evaluation e = evaluate(type, answer, conditions);
        EXPECT_EQ(e.result, 2) << type;
    }
    const std::string list = ",\x0B(A,AA,AAA,AAAA";
    EXPECT_EQ(evaluate(9, std::string(1 << 20, ','), list).result, 2);
    // A search pattern beyond any solution line's length matches nothing, at no great cost.
    EXPECT_EQ(evaluate(8, answer, std::string("\x0B]") + answer).result, 2);
    EXPECT_EQ(evaluate(8, answer, std::string("\x0B=") + answer).result, 1);
    EXPECT_EQ(evaluate(17, answer, "\x0B}a\x04b").result, 2);
}

}  // namespace
}  // namespace nerq::player
