/*
 * Converts CR LF pairs and lone CRs to LF in one pass. A CR followed by LF is dropped, so the LF
 * copied next ends the line alone.
 */
#include "common/text/line_ends.h"

namespace nerq::text {

std::string unixLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

}  // namespace nerq::text
