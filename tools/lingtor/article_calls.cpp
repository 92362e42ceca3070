/*
 * Renders one course-dictionary entry as a whole article: the name becomes a marked key, entryOf
 * picks the entry, the shared store renders its rich text starting in CP1252, and that is
 * converted into UTF-8 rich text, readable text or an HTML page.
 */
#include "tools/lingtor/article_calls.h"

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/nerq_error.h"
#include "common/text/rich_code_pages.h"
#include "common/text/rich_html.h"
#include "common/text/rich_readable.h"
#include "lang/dictionary/article.h"
#include "lang/dictionary/jwl_sections.h"
#include "tools/lingtor/request_calls.h"

namespace nerq::lingtor {

// The article template is CP1252 and switches to Cyrillic where Russian follows.
constexpr text::CodePage kArticleStart = text::CodePage::Western1252;

std::string entryArticle(const DictionaryFiles& files, const std::string& name, ArticleForm form) {
    try {
        dictionary::TJwlSections& entries = courseEntries(files);
        std::string key = text::markedFromUtf8(name);
        if (!entryOf(entries, key, name)) return {};
        entries.setUnicodeTranscription(form != ArticleForm::Rich);  // a terminal or page has no phonetic font
        const std::string article = dictionary::renderArticle(entries, key);
        if (article.empty()) return {};
        switch (form) {
            case ArticleForm::Rich: return text::richToUtf8(article, kArticleStart);
            case ArticleForm::Text: return text::richToReadableText(article, kArticleStart);
            case ArticleForm::Html: return text::richToHtmlPage(article, text::markedToUtf8(key), kArticleStart);
        }
        return {};
    } catch (const NerqError& error) {
        env::messageBox(error.what());
        return {};
    }
}

}  // namespace nerq::lingtor
