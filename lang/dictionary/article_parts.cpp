/*
 * Default implementations of the article parts. render hands a key to renderArticlePart and puts a
 * "[noch nicht eingebaut: KEY]" marker where that yields nothing. wordList parses the format and
 * passes it to renderWordList. The grammar queries read the verb's spec and answer undetermined or
 * no partner when there is none. One function-local static instance is shared as the default.
 */
#include "lang/dictionary/article_parts.h"

#include "lang/dictionary/article_renderers.h"
#include "lang/dictionary/article_word_list.h"
#include "lang/dictionary/key_table.h"
#include "lang/dictionary/noun_properties.h"
#include "lang/dictionary/verb_data.h"

namespace nerq::dictionary {

std::string notBuiltYet(std::string_view what) { return "[noch nicht eingebaut: " + std::string(what) + "]"; }

std::string ArticleParts::render(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                                 std::string_view options) {
    std::optional<std::string> fragment = renderArticlePart(evaluator, entry, number, options);
    // The marker names the key through keyName, so a missing renderer shows up in the output.
    return fragment ? std::move(*fragment) : notBuiltYet(keyName(number));
}

std::string ArticleParts::wordList(RequestEvaluator& evaluator, const TJwlSection& entry,
                                   const std::vector<std::string>& items, std::string_view format,
                                   std::string_view currentName) {
    return renderWordList(evaluator, entry, items, parseWordListFormat(format), currentName);
}

// A verb asked while its own verb data is being made has none yet: undetermined, no partner.
std::optional<int> ArticleParts::aspectKind(const TJwlSection& verb) {
    const TVerbSpec* grammar = verb.verbSpec();
    // A null spec, as while the verb's own data is still being built, answers undetermined rather
    // than nullopt.
    return grammar ? grammar->aspectKind() : aspect_kind::kUndetermined;
}

std::optional<JwlSection> ArticleParts::aspectPartner(const TJwlSection& verb) {
    const TVerbSpec* grammar = verb.verbSpec();
    // Without a spec the answer is a null partner inside the optional, not nullopt.
    return grammar ? grammar->partner() : nullptr;
}

std::optional<std::string> ArticleParts::genderCode(const TJwlSection& entry) { return dictionary::genderCode(entry); }

ArticleParts& defaultArticleParts() {
    // Created on first use and shared by every caller for the rest of the program.
    static ArticleParts parts;
    return parts;
}

}  // namespace nerq::dictionary
