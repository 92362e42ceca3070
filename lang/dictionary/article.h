#pragma once
// The whole article of a dictionary entry as the viewer's rich text, put together from the
// entry's requests by the course's article template ("Artikel.txt" beside the dictionary file;
// its format: article_template.h).
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_sections.h"

namespace nerq::dictionary {

// The template's file name in the dictionary's folder.
inline constexpr std::string_view kArticleTemplateFile = "Artikel.txt";

// The article of the entry `name` (CP1251/CP1252 rich text). Empty when the dictionary has no
// real entry of that name. When the template is missing or malformed, the article is a German
// message naming the file and the reason.
std::string renderArticle(TJwlSections& store, std::string_view name);

}  // namespace nerq::dictionary
