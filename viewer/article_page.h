#pragma once
// A dictionary article (the viewer's rich text of an entry) as a page of the course page
// window: links shown as their headwords, notes in brackets after the text they explain, each
// table row a paragraph with its cells at tab stops.
#include <string_view>

#include "common/text/codepage.h"
#include "viewer/page_model.h"

namespace nerq::viewer {

// `title` is UTF-8.
Page articlePage(std::string_view rich, std::string_view title, text::CodePage start);

}  // namespace nerq::viewer
