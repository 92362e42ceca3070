#pragma once
// A paragraph's formatted runs as the rich text a label shows, and as plain text for a button.
#include <QString>
#include <vector>

#include "viewer/page_model.h"

namespace nerq::quorelview {

// Text runs and tabs of items[begin, end); other items are left out.
QString runsToHtml(const std::vector<viewer::Inline>& items, std::size_t begin, std::size_t end);
QString runsToPlain(const std::vector<viewer::Inline>& items, std::size_t begin, std::size_t end);

// The size in points the window shows for a page size in half points: the page's 10 pt is the
// desktop's text size, never smaller than 8 pt.
double shownPoints(int halfPoints, double desktopPoints);

}  // namespace nerq::quorelview
