// Files the reader did not expect: binary, cut off, huge lines, very many problems, stray
// braces. Each gives a numbered error or a book, never a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "common/text/text_test_util.h"
#include "player/book/book_reader.h"
#include "player/book/book_test_util.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

using testing::KeyFolder;

// The first two lines every file needs (errors 3 and 4 check them); tests append their pages after
// it.
const std::string kFrame = "§  \\s1\\\nKEYFILE\\\n";

// Binary mode keeps CR bytes and any other byte exactly as on disk, so the cuts below split the
// real file.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A line ends at LF, at a CR not followed by LF, or at the end of the input: "a\r\nb\rc" counts 3,
// and an empty input counts 0.
int physicalLines(std::string_view bytes) {
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lines;
    }
    return lines + (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r' ? 1 : 0);
}

// A failed load names a numbered error and a line of the file.
void expectKnownFault(int code, std::string_view bytes) {
    if (code == 0) return;
    EXPECT_FALSE(keyErrorMessage(keyErrorNumber(code)).empty()) << "error " << keyErrorNumber(code);
    // The line must not lie past the input's last physical line.
    EXPECT_LE(keyErrorLine(code), physicalLines(bytes));
}

TEST(KeyBadInput, RandomBytesAreRefused) {
    KeyFolder folder;
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(1 + random() % 4096, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        TKeyBuch book;
        const int code = book.load(folder.writeBytes("binaer.key", bytes));
        EXPECT_NE(code, 0);
        expectKnownFault(code, bytes);
        // The same bytes behind a correct frame and page.
        const std::string framed = testing::crLf(courseBytesFromUtf8(kFrame + "\\page\n1 s\n")) + bytes;
        const int framedCode = book.load(folder.writeBytes("binaer.key", framed));
        // Behind a valid frame either outcome is allowed, but an error must still be a known one
        // and lie within the file.
        expectKnownFault(framedCode, framed);
    }
}

TEST(KeyBadInput, EveryCutOfTheSampleFilesIsReadOrRefused) {
    for (const auto& entry : std::filesystem::directory_iterator(testing::sampleKeyFolder())) {
        if (entry.path().extension() != ".key") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string whole = readBytes(entry.path());
        ASSERT_FALSE(whole.empty());
        // Prefixes of 0, 5, 10 … bytes, always shorter than the file: a 12-byte sample is cut at
        // 0, 5 and 10.
        for (std::size_t size = 0; size < whole.size(); size += 5) {
            const std::string cut = whole.substr(0, size);
            TKeyBuch book;
            expectKnownFault(readKeyText(book, cut), cut);
        }
    }
}

TEST(KeyBadInput, MegabyteLines) {
    KeyFolder folder;
    const std::string huge(1 << 20, 'x');
    TKeyBuch book;
    ASSERT_EQ(book.load(folder.write("lang.key", kFrame + "\\page\n1 s\n" + huge + "\\\n{\\kh\n" + huge +
                                                     "\\\n}\\\n{\\ks\n" + huge + "\\\n}\\\n")),
              0);
    // The backslash ending the line is kept in the question, so the question is one byte longer
    // than the line.
    EXPECT_EQ(book.problems[1].questionText.size(), huge.size() + 1);
    // A longer solution still gets the "_50_" mask, as an 80-character one does in the book tests.
    EXPECT_EQ(book.problems[1].mask, "_50_");
    // A solution line that never ends with a backslash runs into the end of the file.
    std::string unended = kFrame + "\\page\n1 s\nF\\\n{\\kh\n}\\\n{\\ks\n";
    // Sixty-four lines of 16384 bytes make one mebibyte, and none of them ends with a backslash.
    for (int i = 0; i < 64; ++i) unended += std::string(1 << 14, 'y') + "\n";
    EXPECT_EQ(keyErrorNumber(book.load(folder.write("offen.key", unended))), 2);
}

TEST(KeyBadInput, AHundredThousandProblems) {
    KeyFolder folder;
    std::string text = kFrame;
    for (int n = 0; n < 100000; ++n) text += "\\page\n1 s\nF\\\n{\\kh\n}\\\n{\\ks\nHaus\\\n}\\\n";
    TKeyBuch book;
    ASSERT_EQ(book.load(folder.write("viele.key", text)), 0);
    EXPECT_EQ(book.problemCount, 100000);
    EXPECT_EQ(book.lastProblem, 100000);
    EXPECT_EQ(book.sources[100000].line, 3 + 99999 * 8);
}

TEST(KeyBadInput, StrayBracesControlBytesAndPatternLookalikes) {
    struct Case {
        const char* solution;
        const char* answer;
        int result;
    };
    // Solutions follow a "1 s#" header; the "!=.*[a-z]+" pair shows regex characters compared as
    // plain text.
    const Case cases[] = {
        {"{\\cchs204 дом\\", "дом", 1},    {"дом}}}\\", "дом", 1},     {"{{{Haus\\", "haus", 1},
        {"!=.*[a-z]+\\", ".*[A-Z]+", 1},   {"!=.*[a-z]+\\", "abc", 2}, {"!]$^()|\\", "x$^()|y", 1},
        {"Ha\x0B\x0C\x0Dus\\", "haus", 1},
    };
    KeyFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(text::testing::readable(c.solution));
        TKeyBuch book;
        ASSERT_EQ(book.load(folder.write("zeichen.key",
                                         kFrame + "\\page\n1 s#\nF\\\n{\\kh\n}\\\n{\\ks\n" + c.solution + "\n}\\\n")),
                  0);
        const TFrage& problem = book.problems[1];
        // The answer is prepared as learner input for the page's type before it is compared with
        // the stored conditions.
        EXPECT_EQ(
            evaluate(problem.type, prepareAnswer(problem.type, courseBytesFromUtf8(c.answer)).text, problem.conditions)
                .result,
            c.result);
    }
}

TEST(KeyBadInput, NumbersTooLargeForTheirFields) {
    KeyFolder folder;
    TKeyBuch book;
    // Loads a one-problem file with the given problem header and returns only the error number, 0
    // on success.
    const auto numberOf = [&](const std::string& header) {
        return keyErrorNumber(
            book.load(folder.write("zahl.key", kFrame + "\\page\n" + header + "\nF\\\n{\\kh\n}\\\n{\\ks\na\\\n}\\\n")));
    };
    // A number with too many digits for any int gives kKeyBadTime, not a wrapped number.
    EXPECT_EQ(numberOf("1 s time=99999999999999999999"), 26);
    EXPECT_EQ(numberOf("256 s"), 32);
    EXPECT_EQ(numberOf("99999999999 s"), 32);
    // sep=256 is refused with kKeyBadSeparator, while sep=44 loads.
    EXPECT_EQ(numberOf("1 s+ sep=256"), 33);
    EXPECT_EQ(numberOf("1 s+ sep=44"), 0);
}

}  // namespace
}  // namespace nerq::player
