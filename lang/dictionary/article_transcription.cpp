#include "lang/dictionary/article_transcription.h"

#include <memory>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/transcription/transcriber.h"

namespace nerq::dictionary {
namespace {

// Loading the rule tables is the costly part: one transcriber for the dictionary's folder.
const transcription::Transcriber& transcriberFor(const std::string& dataDirectory) {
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

}  // namespace

std::string renderTranscription(const TJwlSection& entry, std::string_view options) {
    std::string spelling = entry.raw("PT");
    if (spelling.starts_with('!')) spelling.erase(0, 1);
    const bool uncertain = spelling.starts_with('?');
    if (uncertain) spelling.erase(0, 1);
    if (spelling.empty()) spelling = entry.headword();
    const bool asks = hasOption(options, '?');
    if (spelling == std::string(1, kDegreeSign) || !pronounceable(spelling)) return asks ? "\\true " : "";

    const transcription::Transcriber& transcriber = transcriberFor(entry.store().dataDirectory());
    std::vector<std::string> shown;
    for (const std::string& variant : splitListItems(spelling))
        if (!variant.empty()) shown.push_back(transcriber.transcribePhrase(variant, "IP", false));
    const std::string between = hasOption(options, 'G') ? "]{\\f0\\fsr75\\cf4  oder }\\line [" : " / ";
    std::string text = "{\\f3 [" + joinItems(shown, between, between) + "]}";  // in the phonetic font
    if (uncertain && asks) text += "\\c\"PTvage\"";
    return text;
}

}  // namespace nerq::dictionary
