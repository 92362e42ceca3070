/*
 * Cuts a phrase into punctuation runs and text runs, keeps punctuation as written and transcribes
 * each text run on its own. A text run goes through transcribe with its flag set, and its code is
 * rendered as school, cleaned or IPA output chosen by option letters. Brackets with a font control
 * word are added for "F", and braces unless "P".
 */
#include "lang/transcription/transcribe_phrase.h"

#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/transcribe.h"

namespace nerq::transcription {
namespace {

// Punctuation stays as it is written; the no-break space and § count as punctuation too.
constexpr std::string_view kPunctuation = "!\"#$%&()*+,./:;<=>?[]~\xA0\xA7";

// A backslash is not in the list; splitPhraseRuns treats it on its own.
bool isPunctuation(char c) { return kPunctuation.find(c) != std::string_view::npos; }

bool startsMark(std::string_view rest) {
    return rest.starts_with(text::kAcuteMark) || rest.starts_with(text::kGraveMark) ||
           rest.starts_with(text::kDotMark);
}

bool has(std::string_view options, char c) { return options.find(c) != std::string_view::npos; }

// Only the first option letter selects school output, while "N" counts anywhere; for example "NA"
// yields the cleaned code, not school output.
std::string render(std::string_view run, std::string_view options, bool plain, const RuleTables& tables) {
    std::string text(run);
    if (has(options, 'G')) text::graveToAcute(text);
    const std::string code = transcribe(text, true, tables).code;
    if (options.starts_with('A'))
        return toSchool(code, has(options, 'N') ? SchoolMode::Rich : SchoolMode::Plain, has(options, 'W'));
    if (has(options, 'N')) return clean(code);
    return toIpa(code, plain);
}

}  // namespace

std::vector<PhraseRun> splitPhraseRuns(std::string_view text) {
    std::vector<PhraseRun> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::string_view rest = text.substr(i);
        // "\f3 " opens a punctuation run, while "\acu " stays in the text run with the letter
        // after it.
        const bool opens = isPunctuation(c) || (c == '\\' && !startsMark(rest));
        const bool inPunctuation = !runs.empty() && runs.back().punctuation;
        // A stress mark belongs to the letter after it, so it ends a punctuation run too.
        const bool punctuation = opens || (inPunctuation && !text::isCyrLetter(c) && !startsMark(rest));
        if (runs.empty() || runs.back().punctuation != punctuation) runs.push_back({punctuation, {}});
        // The blank goes before the slash, giving " /".
        if (punctuation && c == '/') runs.back().text += ' ';
        runs.back().text += c;
    }
    return runs;
}

std::string transcribePhrase(std::string_view text, std::string_view options, bool plain,
                             const RuleTables& tables) {
    std::string out;
    for (const PhraseRun& run : splitPhraseRuns(text))
        out += run.punctuation ? run.text : render(run.text, options, plain, tables);
    if (has(options, 'F')) {
        // Text that already starts with "[" keeps its brackets and gets only the font.
        if (!out.starts_with('[')) out = '[' + out + ']';
        // A first letter of "I" or "N" selects "\f3 "; any other option string, school output
        // included, gets "\f15\cchs204 ".
        const bool ipaFont = options.starts_with('I') || options.starts_with('N');
        out = (ipaFont ? "\\f3 " : "\\f15\\cchs204 ") + out;
    }
    // The braces go outside the font control word.
    if (!has(options, 'P')) out = '{' + out + '}';
    return out;
}

}  // namespace nerq::transcription
