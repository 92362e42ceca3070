#pragma once
// Whole articles of the course dictionary from the command line.
#include <string>

#include "tools/lingtor/dictionary_calls.h"

namespace nerq::lingtor {

enum class ArticleForm {
    Rich,  // the viewer's rich text, its letters in UTF-8
    Text,  // readable text for a terminal
    Html,  // a standalone HTML page
};

// The article of the entry of that name (chosen as for requests) in the form asked for; empty
// when there is no such entry (which is reported through the message sink).
std::string entryArticle(const DictionaryFiles& files, const std::string& name, ArticleForm form);

}  // namespace nerq::lingtor
