#pragma once
// Reads a page file's markup into the page model. Whatever the bytes, the result is a page:
// what cannot be read is named in Page::errors and the rest is shown. Control words the window
// has no use for are skipped, never shown as text.
#include <cstddef>
#include <string_view>

#include "viewer/page_model.h"

namespace nerq::viewer {

// Bigger pages are cut here: the player's pages are a few kilobytes.
inline constexpr std::size_t kMaxPageBytes = 1024 * 1024;
// Deeper groups are read as if they were part of the group at this depth.
inline constexpr std::size_t kMaxGroupDepth = 200;

Page parsePage(std::string_view markup);

}  // namespace nerq::viewer
