#pragma once
// The parts of an article that requests hand over to their renderers: German equivalents,
// verb and declension data, inhabitant names and the rich-text renderers of labels, lists and
// tables. The request evaluator asks for them through this class; the renderers are those of
// article_renderers.h. Parts that cannot answer a key (a renderer missing, grammatical data
// they do not know) say so in the output ("[noch nicht eingebaut: KEY]") so that nobody takes
// it for an answer; the default parts answer every key the request handlers hand over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// The text that stands where a renderer is still missing.
std::string notBuiltYet(std::string_view what);

class ArticleParts {
public:
    virtual ~ArticleParts() = default;

    // The answer of a request whose key is rendered here (number: the key's request number).
    // The evaluator is there for the renderer's own requests to this or other entries.
    virtual std::string render(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                               std::string_view options);

    // The items of a list request of entry formatted as a word list with format as the list
    // options; the entry named currentName is set apart.
    virtual std::string wordList(RequestEvaluator& evaluator, const TJwlSection& entry,
                                 const std::vector<std::string>& items, std::string_view format,
                                 std::string_view currentName);

    // Grammatical data the evaluator itself needs, by default from the verb and declension data
    // (undetermined, without partner, for an entry whose verb data is not there); nullopt:
    // these parts cannot tell.
    // Aspect kind of a verb: 0 undetermined, 1 pf, 2 ipf, 3 pf. tantum, 4 ipf. tantum, 5 both.
    virtual std::optional<int> aspectKind(const TJwlSection& verb);
    // The verb's aspect partner; null when it has none.
    virtual std::optional<JwlSection> aspectPartner(const TJwlSection& verb);
    // The gender code of an entry (at most two letters, may be empty).
    virtual std::optional<std::string> genderCode(const TJwlSection& entry);
};

// The parts with the article renderers.
ArticleParts& defaultArticleParts();

}  // namespace nerq::dictionary
