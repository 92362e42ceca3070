#pragma once
// A German-equivalent value, parsed and rendered under the option letters of the request `D`.
#include <functional>
#include <string>
#include <string_view>

namespace nerq::dictionary {

// What the renderer needs from the entry the value belongs to.
struct MeaningContext {
    std::string entryName;     // written after every line in list mode ("D")
    bool diagnostics = false;  // parse errors are put in front of the answer
    // Evaluates a request on the entry ("SE,T", "NE,TS" for the labels of option "x");
    // without it the labels are left out.
    std::function<std::string(std::string_view request)> request;
};

// A leading "!" or "°" is removed (and put back with "!"); a leading "*" gives the rest as it
// stands; "U" gives the value unrendered; "#" gives the number of lines.
std::string renderMeaningMarkup(std::string_view markup, std::string_view options, const MeaningContext& context = {});

}  // namespace nerq::dictionary
