/*
 * Renders an entry's article by looking up the named entry, reading and parsing the course's
 * article template, and expanding it with each template request answered by the shared request
 * evaluator for that entry. A read, size or parse failure is returned as the article text itself.
 */
#include "lang/dictionary/article.h"

#include "common/env/course_file.h"
#include "common/stream/regular_file.h"
#include "lang/dictionary/article_template.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

// A template is a page of text; anything larger is not one.
constexpr std::size_t kMaxTemplateBytes = 1 << 20;

ArticleTemplate loadTemplate(const std::string& path) {
    int error = 0;
    // The limit passed is one above kMaxTemplateBytes, so the size check below can tell a file of
    // exactly the limit from a larger one.
    const std::optional<std::string> text = stream::readRegularFile(path, error, kMaxTemplateBytes + 1);
    if (!text) return {{}, "kann Artikelvorlage \x84" + path + "\x93 nicht lesen: " + stream::fileErrorText(error)};
    if (text->size() > kMaxTemplateBytes) return {{}, "Artikelvorlage \x84" + path + "\x93 ist zu gro\xDF"};
    ArticleTemplate parsed = parseArticleTemplate(*text);
    if (!parsed.error.empty()) parsed.error = "Artikelvorlage \x84" + path + "\x93, " + parsed.error;
    return parsed;
}

}  // namespace

std::string renderArticle(TJwlSections& store, std::string_view name) {
    const JwlSection entry = store.find(name);
    // A missing entry or a placeholder gives an empty article before any template file is read.
    if (!entry || entry->isPlaceholder()) return {};
    const ArticleTemplate articleTemplate =
        loadTemplate(env::findCourseFile(store.dataDirectory(), std::string(kArticleTemplateFile)));
    if (!articleTemplate.error.empty()) return articleTemplate.error;
    RequestEvaluator& evaluator = requestEvaluator();
    return expandArticleTemplate(articleTemplate,
                                 [&](std::string_view request) { return evaluator.evaluate(*entry, request); });
}

}  // namespace nerq::dictionary
