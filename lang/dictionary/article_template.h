#pragma once
// Article templates: literal rich text with requests in "<<...>>" and optional parts in
// "[[...]]" that vanish when every request inside them answers empty. Lines starting with ";"
// are comments; line breaks are dropped (rich text ignores them). Optional parts may nest.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nerq::dictionary {

struct TemplatePart;
using TemplateParts = std::vector<TemplatePart>;

struct TemplateLiteral {
    std::string text;
};
struct TemplateRequest {
    std::string request;
};
struct TemplateOptional {
    TemplateParts parts;
};

struct TemplatePart {
    std::variant<TemplateLiteral, TemplateRequest, TemplateOptional> value;
};

struct ArticleTemplate {
    TemplateParts parts;
    std::string error;  // empty when the template was read; else the reason, with its line
};

// The template in text (the bytes of a template file).
ArticleTemplate parseArticleTemplate(std::string_view text);

// The template filled in: each request answered by ask.
std::string expandArticleTemplate(const ArticleTemplate& articleTemplate,
                                  const std::function<std::string(std::string_view)>& ask);

}  // namespace nerq::dictionary
