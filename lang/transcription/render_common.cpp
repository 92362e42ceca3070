// The small renderings of the code string: cleaned, with colour markers, and the removal of
// duplicate readings that ends the IPA and the school renderings.
#include "lang/transcription/render_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text/rich_scanner.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/phonetic_codes.h"

namespace nerq::transcription {
namespace {

// Control words of a code string: any run of lower-case letters, digits and hyphens, ended by a
// comma or a blank that belongs to it.
constexpr text::RichScanOptions kCodeStringControlWords{
    .name = text::RichScanOptions::Name::WordBytes,
    .delimiters = " ,",
    .otherBytesAreSymbols = false,
    .hexBytes = false,
    .groups = false,
};

// Background colour of a highlight marker: "0" ends the highlight, "1" starts it.
std::string_view highlightColour(char digit) {
    if (digit == '0') return "0";
    if (digit == '1') return "19";
    return "7";
}

std::vector<std::string_view> splitReadings(std::string_view text) {
    std::vector<std::string_view> readings;
    for (std::size_t at = text.find(kReadingSeparator); at != std::string_view::npos;
         at = text.find(kReadingSeparator)) {
        readings.push_back(text.substr(0, at));
        text.remove_prefix(at + kReadingSeparator.size());
    }
    readings.push_back(text);
    return readings;
}

}  // namespace

std::size_t controlWordEnd(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    return text::readRichToken(text, pos, kCodeStringControlWords).end();
}

std::string clean(std::string_view code) {
    std::string out;
    out.reserve(code.size());
    for (char c : code) {
        if (Code(c) == code::kSecondReadingStress) out += '\'';
        else if (Code(c) != code::kSyllabic) out += c;
    }
    return out;
}

std::string colourMarkers(std::string_view code, bool colours) {
    std::string out;
    out.reserve(code.size() * 2);
    // The last byte is never looked at: it is copied as it stands.
    std::size_t i = 0;
    for (; i + 1 < code.size(); ++i) {
        const char c = code[i];
        if (Code(c) == code::kHighlight) {
            if (colours) {
                out += "\\cb";
                out += highlightColour(code[i + 1]);
                out += ' ';
            }
            ++i;
        } else if (Code(c) == code::kEllipsis) {
            out += colours ? "{\\f0 ...}" : "...";
        } else {
            out += Code(c) == code::kSecondReadingStress ? '\'' : c;
        }
    }
    if (i < code.size()) out += code[i];
    return out;
}

std::string removeDuplicateReadings(std::string text) {
    // Nearly every text has one reading: a search for one byte tells most of them at once.
    if (text.find('/') == std::string::npos || text.find(kReadingSeparator) == std::string::npos) return text;
    std::string_view core = text;
    const bool closing = core.ends_with(']');
    if (closing) core.remove_suffix(1);
    const bool opening = core.starts_with('[');
    if (opening) core.remove_prefix(1);

    const std::vector<std::string_view> readings = splitReadings(core);
    std::vector<std::string_view> kept;
    for (std::string_view reading : readings) {
        if (std::find(kept.begin(), kept.end(), reading) == kept.end()) kept.push_back(reading);
    }
    if (kept.size() == readings.size()) return text;

    // Each bracket goes back only where it stood, so a lone one is neither lost nor doubled.
    std::string out(opening ? "[" : "");
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (k > 0) out += kReadingSeparator;
        out += kept[k];
    }
    if (closing) out += ']';
    return out;
}

}  // namespace nerq::transcription
