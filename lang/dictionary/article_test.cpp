#include "lang/dictionary/article.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/text_test_util.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

std::filesystem::path sourceFolder() {
    const char* data = std::getenv("NERQ_TEST_DATA");
    return data ? std::filesystem::path(data) : std::filesystem::path(__FILE__).parent_path();
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SampleArticles : public ::testing::Test {
protected:
    void SetUp() override {
        store.open((sourceFolder().parent_path().parent_path() / "samples/course/GR/JWL/Jwl.jwl").string());
    }
    TJwlSections store;
};

// Expected articles are UTF-8 files, one line per paragraph ("\par " ends a line) so that a
// difference shows where it is.
std::string readable(std::string article) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t par = article.find("\\par ", at);
        out += article.substr(at, par == std::string::npos ? std::string::npos : par + 5 - at);
        if (par == std::string::npos) break;
        out += "\n";
        at = par + 5;
    }
    return u8(out);
}

TEST_F(SampleArticles, WholeArticlesAsExpected) {
    const struct {
        const char* entry;
        const char* file;
    } cases[] = {
        {"кн\\acu ига", "kniga"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path expected = sourceFolder() / "testdata/articles" / (std::string(c.file) + ".txt");
        EXPECT_EQ(readable(renderArticle(store, cp(c.entry))), readText(expected)) << c.entry;
    }
}

TEST_F(SampleArticles, NoArticleForAnEntryTheDictionaryLacks) {
    EXPECT_EQ(renderArticle(store, cp("нетслова")), "");
    EXPECT_EQ(renderArticle(store, ""), "");
}

}  // namespace
}  // namespace nerq::dictionary
