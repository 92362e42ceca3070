#pragma once
// The colours a page names by number (\cf<n>): a page's own {\colortbl …} or, without one, the
// standard sixteen colours of the viewer's pages.
#include <optional>
#include <string_view>
#include <vector>

#include "viewer/page_model.h"

namespace nerq::viewer {

class ColourTable {
public:
    ColourTable();  // the standard colours

    // Entry n; nothing for 0 (the automatic colour) and for numbers past the end.
    std::optional<Rgb> colour(long long n) const;

    // Reads the body of a {\colortbl …} group: entries ended by ";", each "\red…\green…\blue…"
    // or empty for the automatic colour.
    void beginTable();
    void component(std::string_view name, long long value);
    void endEntry();

private:
    std::vector<std::optional<Rgb>> entries_;
    Rgb pending_;
    bool pendingSet_ = false;
};

}  // namespace nerq::viewer
