/*
 * Tests parsing and filling of article templates through a table-backed callback. It covers filled
 * requests, dropped optional parts, removal of comments and line breaks, error messages naming the
 * line, and the nesting limit.
 */
#include "lang/dictionary/article_template.h"

#include <gtest/gtest.h>

#include <map>

namespace nerq::dictionary {
namespace {

// Answers from a table; requests not in it answer empty.
std::string fill(std::string_view templateText, const std::map<std::string, std::string, std::less<>>& answers) {
    // fill also expects a clean parse, so each filling case doubles as a check that its template
    // is well-formed.
    const ArticleTemplate parsed = parseArticleTemplate(templateText);
    EXPECT_EQ(parsed.error, "");
    return expandArticleTemplate(parsed, [&](std::string_view request) {
        // The transparent comparator lets the string_view request be looked up without building a
        // string.
        const auto found = answers.find(request);
        return found == answers.end() ? std::string() : found->second;
    });
}

TEST(ArticleTemplate, FillsRequestsAndDropsOptionalPartsWithoutAnswers) {
    const std::map<std::string, std::string, std::less<>> answers = {{"LNM", "kniga"}, {"SE,T", "ugs."}, {"W,S", "Substantiv"}};
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\\b <<LNM>>}", "{\\b kniga}"},
        {"a[[ (<<SE,T>>)]]b", "a (ugs.)b"},
        {"a[[ (<<NE,T>>)]]b", "ab"},
        {"[[<<NE>> und <<SE,T>>]]", " und ugs."},                 // one answer keeps the part
        {"[[x[[<<NE>>]]y]]", ""},                                 // nested, nothing answers
        {"[[x[[<<NE>>]]<<W,S>>]]", "xSubstantiv"},
        {"[[nur Text]]", ""},                                     // no request: never shown
        {"; Kommentar\n<<LNM>>\r\n;noch einer\n!", "kniga!"},     // comments and line breaks vanish
        {"ein > und ein ] bleiben", "ein > und ein ] bleiben"},
        {"", ""},
    };
    // On a mismatch the template text is printed with the failure.
    for (const auto& c : cases) EXPECT_EQ(fill(c.text, answers), c.expected) << c.text;
}

TEST(ArticleTemplate, MalformedTemplatesNameTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"a\nb <<LNM", "Zeile 2: \"<<\" ohne \">>\""},
        {"a <<>>", "Zeile 1: leere Anforderung \"<<>>\""},
        {";c\n\n[[ <<LNM>>", "Zeile 3: \"[[\" ohne \"]]\""},
        {"x]]", "Zeile 1: \"]]\" ohne \"[[\""},
        {"[[a]]]]", "Zeile 1: \"]]\" ohne \"[[\""},
    };
    for (const auto& c : cases) {
        const ArticleTemplate parsed = parseArticleTemplate(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        // Every error case must also leave no parts behind.
        EXPECT_TRUE(parsed.parts.empty());
    }
}

TEST(ArticleTemplate, DeepNestingIsAnErrorNotACrash) {
    const std::string deep = std::string(100000, '[') + "<<LNM>>" + std::string(100000, ']');
    EXPECT_EQ(parseArticleTemplate(deep).error, "Zeile 1: \"[[\" zu tief verschachtelt");
    // 40 brackets are 20 levels, within the limit.
    const std::string fine = std::string(40, '[') + "<<LNM>>" + std::string(40, ']');
    EXPECT_EQ(fill(fine, {{"LNM", "x"}}), "x");
}

}  // namespace
}  // namespace nerq::dictionary
