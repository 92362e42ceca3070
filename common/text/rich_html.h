#pragma once
// Viewer rich text as a standalone HTML page (UTF-8, one embedded style sheet): links to
// entries as anchors, pop-up notes as titles of the text they explain (or as a small note where
// they explain no text), tables as tables, character styles as spans with classes.
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::text {

// `title` is UTF-8 and becomes the page's title and heading.
std::string richToHtmlPage(std::string_view rich, std::string_view title, CodePage start);

// Text escaped for HTML element content and attribute values.
std::string htmlEscaped(std::string_view utf8);

}  // namespace nerq::text
