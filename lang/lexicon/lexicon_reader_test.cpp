/*
 * Runs LexiconReader on in-memory bytes. readAll drains one reader over a whole string into a
 * vector of sections. The tests compare names, bodies and stem lines for many line-end forms, the
 * two modes of handling "_" lines, and the exact error texts, including the buffer limit at its
 * boundary.
 */
#include "lang/lexicon/lexicon_reader.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "common/text/text_test_util.h"

namespace nerq::lexicon {
namespace {

using text::testing::cp;

std::vector<LexiconText> readAll(std::string_view bytes, bool stopAtBlockEnd = true) {
    // The file name "jwl.jwl" appears in the expected names and error texts below.
    LexiconReader reader(bytes, "jwl.jwl", stopAtBlockEnd);
    std::vector<LexiconText> sections;
    LexiconText s;
    while (reader.next(s)) sections.push_back(s);
    return sections;
}

struct Case {
    const char* file;
    const char* name;
    const char* body;
};

TEST(LexiconReader, HeadersAndBodies) {
    // Each case must yield exactly one section; it covers the stem mark, an inner "]", blank-line
    // runs, CR/LF/CR LF line ends, a last line with no end, and an empty header.
    const Case cases[] = {
        {"[Ив|ан]\r\nK=1\r\n", "Иван", "K=1\r~=2\r"},
        {"[a]b]\r\n", "a]b", ""},
        {"[a]\r\nx\r\n\r\n\r\ny\r\n", "a", "x\r\ry\r"},
        {"[a]\r\nx\r\n\r\n\r\n", "a", "x\r"},
        {"[a]\nx\ny\n", "a", "x\ry\r"},  // LF-only lines read like CR LF ones
        {"[a]\rx\ry", "a", "x\ry\r"},
        {"\r\n\r\n[a]\r\n\r\nx\r\n", "a", "x\r"},
        {"[]\r\nx\r\n", "leerer Sektionsname in jwl.jwl", "x\r"},
        {"[a|b|c]\r\n", "abc", "~=1\r"},
    };
    for (const Case& c : cases) {
        const auto sections = readAll(cp(c.file));
        ASSERT_EQ(sections.size(), 1u) << c.file;
        EXPECT_EQ(sections[0].name, cp(c.name)) << c.file;
        EXPECT_EQ(sections[0].body, c.body) << c.file;
    }
}

TEST(LexiconReader, BlockEndStopsTheMainFileButNotTheUserDictionary) {
    // In main-file mode the "_" stops after [a]; in user mode it is passed over and [b] is read.
    const std::string file = "[a]\r\nx\r\n_\r\n[b]\r\ny\r\n";
    ASSERT_EQ(readAll(file).size(), 1u);
    const auto all = readAll(file, false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].name, "b");
    // A "_" before any header ends the block with no section.
    EXPECT_EQ(readAll("_\r\n[a]\r\n").size(), 0u);
    EXPECT_EQ(readAll("").size(), 0u);
}

TEST(LexiconReader, FormatErrorsNameTheFile) {
    const auto error = [](std::string_view bytes) {
        try {
            readAll(bytes);
        } catch (const NerqError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(error("garbage\r\n[a]\r\n"), "eckige Klammer erwartet\rjwl.jwl");
    // Bytes that are not "[" fail on the first check.
    EXPECT_EQ(error(std::string("\0\x01\x02", 3)), "eckige Klammer erwartet\rjwl.jwl");
    // A 1 MiB body line exceeds kBufferSize.
    const std::string huge = "[a]\r\n" + std::string(1 << 20, 'x') + "\r\n";
    EXPECT_EQ(error(huge), text::de("ReadSection: Puffergröße unzureichend") + "\rjwl.jwl");
    // 65519 bytes plus the CR is exactly 65520, the largest body that is accepted.
    const std::string fits = "[a]\r\n" + std::string(LexiconReader::kBufferSize - 1, 'x') + "\r\n";
    EXPECT_EQ(error(fits), "no error");
}

}  // namespace
}  // namespace nerq::lexicon
