// The sample exercise files, damaged at random in the ways files get damaged (lines lost,
// doubled, swapped, cut, stray bytes, other block lines and headers), go through the reader and,
// when read, through the evaluation with answers of every kind. Whatever comes in, the reader
// names a numbered error or builds a book that keeps its promises, and the evaluation answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "common/text/text_test_util.h"
#include "player/book/book_reader.h"
#include "player/book/book_test_util.h"
#include "player/book/problem_type.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

constexpr int kCases = 10000;

std::vector<std::string> sampleFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(testing::sampleKeyFolder())) {
        if (entry.path().extension() != ".key") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.push_back(bytes.str());
    }
    return files;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string mutate(const std::string& file) {
        std::vector<std::string> lines = linesOf(file);
        const int mutations = 1 + pick(3);
        for (int m = 0; m < mutations && !lines.empty(); ++m) mutateLines(lines);
        std::string text = joined(lines);
        if (pick(10) == 0) text.resize(static_cast<std::size_t>(pick(static_cast<int>(text.size()) + 1)));
        return text;
    }

    std::string answer() {
        static const std::vector<std::string> kAnswers = {
            "",
            "-+-",
            "+-+",
            "+--",
            "1",
            "$Ok$",
            "$Skip$",
            "$Qu_007$",
            "$Qu_",
            "Btn3_x",
            "Inp_Feld_haus",
            "haus",
            "\xE4/\xEE\xEC",
            "\xEC\\\xE0\xEC\xE0",
            "a,b",
            "a;b",
            "ich gehe heim",
            "   ",
            "/",
            "\\",
            "\x01\x02\x03\x04",
            "___",
            "\xB8\xEB\xEA\xE0",
        };
        if (pick(4) > 0) return kAnswers[static_cast<std::size_t>(pick(static_cast<int>(kAnswers.size())))];
        std::string noise(static_cast<std::size_t>(pick(40)), ' ');
        for (char& c : noise) c = static_cast<char>(pick(256));
        return noise;
    }

    int pick(int below) { return below <= 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(below)); }

private:
    void mutateLines(std::vector<std::string>& lines) {
        static const std::vector<std::string> kLines = {
            "\\page",
            "{\\kh",
            "{\\ks",
            "}\\",
            ".rNeu\\",
            ".c{\\cchs204 \xE4\xEE\xEC}\\",
            ".-\\",
            "'_5_\\",
            "'a'b\\",
            "'\\",
            "",
            "1 s+ sep=,",
            "0 s",
            "1 t+",
            "1 m+",
            "1 SL3",
            "1 k!",
            "2 s_!# pos=^ neg=~",
            "1 S# time=-5",
            "KEYFILE TESTAT typ=m",
            "!=1 3\\",
            "!#x\\",
            "\\{\\}\\\\",
            "##LANG##\\",
            "\xA7  \\s1\\",
            "1 q",
            "x\\",
            "\\obl\\acu \xE0\\",
        };
        const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(lines.size())));
        switch (pick(7)) {
        case 0: lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 1: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
        case 2: std::swap(lines[at], lines[static_cast<std::size_t>(pick(static_cast<int>(lines.size())))]); break;
        case 3: lines[at] = kLines[static_cast<std::size_t>(pick(static_cast<int>(kLines.size())))]; break;
        case 4:
            lines.insert(lines.begin() + static_cast<long>(at),
                         kLines[static_cast<std::size_t>(pick(static_cast<int>(kLines.size())))]);
            break;
        case 5: lines[at].resize(static_cast<std::size_t>(pick(static_cast<int>(lines[at].size()) + 1))); break;
        default: {
            std::string& line = lines[at];
            const std::size_t pos = static_cast<std::size_t>(pick(static_cast<int>(line.size()) + 1));
            line.insert(pos, 1, static_cast<char>(pick(256)));
            break;
        }
        }
    }

    std::mt19937 random_;
};

// What every book the reader builds promises its users.
void expectSoundBook(const TKeyBuch& book) {
    ASSERT_EQ(book.problems.size(), static_cast<std::size_t>(book.problemCount) + 1);
    ASSERT_EQ(book.sources.size(), book.problems.size());
    EXPECT_EQ(book.lastProblem, book.problemCount);
    EXPECT_NE(book.offeredModes, 0);
    EXPECT_TRUE(book.offeredModes & modeBit(book.startMode));
    for (int n = 1; n <= book.problemCount; ++n) {
        const TFrage& p = book.problems[static_cast<std::size_t>(n)];
        ASSERT_TRUE(isValidTypeCode(p.type) && p.type != kTypePartStart) << p.type;
        EXPECT_TRUE(p.memoLines >= '1' && p.memoLines <= '9');
        if (isTextPage(p.type)) {
            EXPECT_EQ(p.time, 0);
            continue;
        }
        EXPECT_GE(p.weight, 1);
        EXPECT_TRUE(!p.mask.empty() || isLongSentence(p.type));
        if (p.type == kTypeKeyCodes) continue;  // key codes are never read back as conditions
        std::string_view conditions = p.conditions;
        if (isListType(p.type)) conditions.remove_prefix(1);
        std::size_t start = 0;
        while (start <= conditions.size()) {
            const std::size_t end = std::min(conditions.find(kLineSeparator, start), conditions.size());
            ASSERT_GT(end, start) << "empty solution line in " << text::testing::readable(p.conditions);
            EXPECT_TRUE(conditions[start] == kPositive || conditions[start] == kNegative);
            start = end + 1;
        }
    }
}

TEST(KeyMutation, DamagedSampleFilesAreReadOrRefused) {
    const std::vector<std::string> files = sampleFiles();
    ASSERT_GE(files.size(), 6u);
    Mutator mutator(20261213);
    int read = 0;
    for (int round = 0; round < kCases; ++round) {
        const std::string text = mutator.mutate(files[static_cast<std::size_t>(round) % files.size()]);
        SCOPED_TRACE("case " + std::to_string(round));
        TKeyBuch book;
        book.presetMode = mutator.pick(12);
        book.filePath = mutator.pick(2) ? "Lektion51.key" : "Muster.key";
        const int code = readKeyText(book, text);
        if (code != 0) {
            EXPECT_FALSE(keyErrorMessage(keyErrorNumber(code)).empty()) << keyErrorNumber(code);
            continue;
        }
        ++read;
        expectSoundBook(book);
        for (int n = 1; n <= book.problemCount; ++n) {
            const TFrage& p = book.problems[static_cast<std::size_t>(n)];
            const Evaluation result = evaluate(p.type, prepareAnswer(p.type, mutator.answer()).text, p.conditions);
            EXPECT_TRUE(result.result >= 1 && result.result <= 15);
        }
    }
    // The damage must leave many files readable, or the evaluation would go untested.
    EXPECT_GT(read, kCases / 10);
}

}  // namespace
}  // namespace nerq::player
