#include "lang/dictionary/article_transcription.h"

#include <memory>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/list_postprocess.h"
#include "common/text/codepage.h"
#include "lang/transcription/transcriber.h"
#include "lang/transcription/unicode_ipa.h"

namespace nerq::dictionary {
namespace {

// Loading the rule tables is the costly part: one transcriber for the dictionary's folder.
const transcription::Transcriber& transcriberFor(const std::string& dataDirectory) {
    // Only one transcriber is kept: asking for another directory replaces it, so a reference
    // returned earlier stays valid only until a call with a different directory.
    static std::string loadedFor;
    static std::unique_ptr<transcription::Transcriber> transcriber;
    if (!transcriber || loadedFor != dataDirectory) {
        transcriber = std::make_unique<transcription::Transcriber>(dataDirectory);
        loadedFor = dataDirectory;
    }
    return *transcriber;
}

bool pronounceable(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0xC0 || c == '\xA8' || c == '\xB8') return true;  // Cyrillic letters
    return false;
}

// UTF-8 as rich text: characters beyond ASCII as "\uN " (N signed 16-bit; "?" beyond 16 bits),
// braces and backslashes escaped.
std::string richUnicode(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = text::decodeUtf8(utf8, at);
        if (c == U'\\' || c == U'{' || c == U'}') out += '\\';
        if (c < 0x80) out += char(c);
        else if (c > 0xFFFF) out += '?';
        else out += "\\u" + std::to_string(std::int16_t(std::uint16_t(c))) + " ";
    }
    return out;
}

std::string transcribed(const transcription::Transcriber& transcriber, const std::string& spelling, bool unicode) {
    if (!unicode) return transcriber.transcribePhrase(spelling, "IP", false);
    return richUnicode(transcription::codeToUnicodeIpa(transcriber.transcribePhrase(spelling, "NP", false)));
}

}  // namespace

std::string renderTranscription(const TJwlSection& entry, std::string_view options) {
    std::string spelling = entry.raw("PT");
    // The "!" is dropped before the "?" check, so "!?" marks an uncertain spelling but "?!" leaves
    // the "!" in it.
    if (spelling.starts_with('!')) spelling.erase(0, 1);
    const bool uncertain = spelling.starts_with('?');
    if (uncertain) spelling.erase(0, 1);
    if (spelling.empty()) spelling = entry.headword();
    const bool asks = hasOption(options, '?');
    // The check comes before the transcriber is fetched, so a form without Cyrillic never loads
    // the rule tables.
    if (spelling == std::string(1, kDegreeSign) || !pronounceable(spelling)) return asks ? "\\true " : "";

    const transcription::Transcriber& transcriber = transcriberFor(entry.store().dataDirectory());
    const bool unicode = entry.store().unicodeTranscription();
    std::vector<std::string> shown;
    for (const std::string& variant : splitListItems(spelling))
        if (!variant.empty()) shown.push_back(transcribed(transcriber, variant, unicode));
    // With G the separator closes and reopens the brackets, so each variant gets its own "[...]"
    // on a new line.
    const std::string between = hasOption(options, 'G') ? "]{\\f0\\fsr75\\cf4  oder }\\line [" : " / ";
    const std::string brackets = "[" + joinItems(shown, between, between) + "]";
    std::string text = unicode ? "{" + brackets + "}" : "{\\f3 " + brackets + "}";  // f3: the phonetic font
    if (uncertain && asks) text += "\\c\"PTvage\"";
    return text;
}

}  // namespace nerq::dictionary
