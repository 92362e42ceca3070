#pragma once
// Articles of the registered course's dictionary for the window.
#include <optional>
#include <string>

#include "viewer/page_model.h"

namespace nerq::quorelview {

// The article of the entry the UTF-8 word names (exactly, else the one entry equal to it
// without stress, case and ё) as a page titled with its headword; nothing, with the reason on
// standard error, when the course, its dictionary or the entry is missing.
std::optional<viewer::Page> courseArticle(const std::string& word);

}  // namespace nerq::quorelview
