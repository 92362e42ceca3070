/*
 * Renders articles from the sample dictionary and checks them. Whole articles for chosen entries
 * are compared with stored files, every entry must render with balanced groups and without the
 * "noch nicht eingebaut" marker, the transcription must switch to Unicode when asked, missing
 * entries must give no article, and template file errors must appear in the article. Test data
 * comes from NERQ_TEST_DATA when set, else from this source file's folder.
 */
#include "lang/dictionary/article.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/rich_readable.h"
#include "common/text/text_test_util.h"
#include "lang/dictionary/dictionary_test_util.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

std::filesystem::path sourceFolder() {
    const char* data = std::getenv("NERQ_TEST_DATA");
    return data ? std::filesystem::path(data) : std::filesystem::path(__FILE__).parent_path();
}

std::string readText(const std::filesystem::path& path) {
    // Binary mode keeps the file's bytes unchanged, so line endings compare exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rich-text groups open and close in pairs (a brace after a backslash is a literal one).
bool balancedGroups(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the character after a backslash keeps escaped braces and doubled backslashes
        // from counting. For example, "{\\{}" is balanced.
        if (text[i] == '\\') ++i;
        else if (text[i] == '{') ++depth;
        else if (text[i] == '}' && --depth < 0) return false;
    }
    // A negative depth returns at once inside the loop; any group left open fails here.
    return depth == 0;
}

class SampleArticles : public ::testing::Test {
protected:
    void SetUp() override {
        // The sample dictionary lies two folders above the data folder.
        store.open((sourceFolder().parent_path().parent_path() / "samples/course/GR/JWL/Jwl.jwl").string());
    }
    TJwlSections store;
};

// Expected articles are the article's bytes read as CP1251 and written in UTF-8 (German umlauts
// thus show as д, ц, ь, Я), one line per paragraph ("\par " ends a line) so that a difference
// shows where it is. NERQ_WRITE_ARTICLES=1 writes the files anew for a review.
std::string readable(std::string article) {
    // Each "\\par " (5 bytes) stays at the end of its line, followed by a newline. For example,
    // "a\\par b" becomes "a\\par " and "b" on two lines.
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t par = article.find("\\par ", at);
        // When no "\\par " is left, the rest of the article is taken to its end.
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
        {"д\\acu ом", "dom"},                                   // a noun
        {"говор\\acu ить", "govorit"},                          // a verb of a pair
        {"сказ\\acu ать", "skazat"},                            // its partner
        {"больш\\acu ой", "bolschoj"},                          // an adjective
        {"Москв\\acu а", "moskwa"},                             // a place name
        {"жел\\acu езная дор\\acu ога", "schelesnaja_doroga"},  // a multi-word entry
        {"дни нед\\acu ели", "dni_nedeli"},                     // a list whose items carry notes
    };
    for (const auto& c : cases) {
        const std::filesystem::path expected = sourceFolder() / "testdata/articles" / (std::string(c.file) + ".txt");
        const std::string article = readable(renderArticle(store, cp(c.entry)));
        EXPECT_EQ(article, readText(expected)) << c.entry;
        // The file is rewritten after the comparison, so a run that writes still reports every
        // difference.
        if (std::getenv("NERQ_WRITE_ARTICLES")) std::ofstream(expected, std::ios::binary) << article;
    }
}

TEST_F(SampleArticles, EveryEntryHasAnArticleWithoutMissingParts) {
    // Entry names come from the section header lines of the raw dictionary file: the text between
    // "[" and the first "]".
    std::istringstream file(readText(sourceFolder().parent_path().parent_path() / "samples/course/GR/JWL/Jwl.jwl"));
    int entries = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with('[')) continue;
        const std::string name = line.substr(1, line.find(']') - 1);
        const JwlSection entry = store.find(name);
        // Names the store cannot find, and placeholders, are skipped and not counted.
        if (!entry || entry->isPlaceholder()) continue;
        ++entries;
        const std::string article = renderArticle(store, name);
        EXPECT_TRUE(article.starts_with("{\\b\\cchs204 ")) << u8(name);
        EXPECT_EQ(article.find("noch nicht eingebaut"), std::string::npos) << u8(name);
        EXPECT_TRUE(balancedGroups(article)) << u8(name);
    }
    // More than 300 rendered entries show that the loop really covered the sample.
    EXPECT_GT(entries, 300);
}

TEST_F(SampleArticles, ReadersWithoutThePhoneticFontGetTheTranscriptionInUnicodeIpa) {
    const std::string verb = cp("куп\\acu ить");
    // By default the transcription uses the viewer's font group.
    EXPECT_NE(renderArticle(store, verb).find("{\\f3 ["), std::string::npos);  // the viewer's font bytes
    store.setUnicodeTranscription(true);
    // After the switch, the article's first line is compared as readable text, including the
    // transcription written in Unicode.
    const std::string text = text::richToReadableText(renderArticle(store, verb), text::CodePage::Western1252);
    EXPECT_EQ(text.substr(0, text.find('\n')), "купи\u0301ть [kuˈpʲi̟ˑtʲ] Verb");
}

TEST_F(SampleArticles, NoArticleForAnEntryTheDictionaryLacks) {
    EXPECT_EQ(renderArticle(store, cp("нетслова")), "");
    // An empty name also gives an empty article.
    EXPECT_EQ(renderArticle(store, ""), "");
}

}  // namespace
}  // namespace nerq::dictionary

namespace nerq::dictionary {
namespace {

TEST(ArticleTemplateFile, MissingOrMalformedTemplateIsNamedInTheArticle) {
    // The fixture holds one entry and, at first, no template file.
    testing::DictionaryFixture fixture;
    fixture.open({"дом|W=SUB;D=Haus"});
    const std::string missing = renderArticle(fixture.store, cp("дом"));
    // Without Artikel.txt, the article is a message naming that file.
    EXPECT_TRUE(missing.starts_with("kann Artikelvorlage \x84")) << missing;
    EXPECT_NE(missing.find("Artikel.txt"), std::string::npos);

    fixture.folder.write("GR/JWL/Artikel.txt", "; Kopf\n<<LNM>>\n[[<<D>>");
    const std::string malformed = renderArticle(fixture.store, cp("дом"));
    EXPECT_TRUE(malformed.starts_with("Artikelvorlage \x84")) << malformed;
    EXPECT_TRUE(malformed.ends_with("Zeile 3: \"[[\" ohne \"]]\"")) << malformed;

    // SE answers empty for this entry, so the optional part vanishes and only the bold headword
    // remains.
    fixture.folder.write("GR/JWL/Artikel.txt", "{\\b <<LNM>>}[[ <<SE,T>>]]");
    EXPECT_EQ(renderArticle(fixture.store, cp("дом")), "{\\b " + cp("дом") + "}");
}

}  // namespace
}  // namespace nerq::dictionary
