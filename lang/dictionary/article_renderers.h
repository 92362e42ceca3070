#pragma once
// The renderers of the article parts, by the key of the request that asks for them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// The fragment of the renderer for the key with that request number; nothing when no renderer
// answers that key.
std::optional<std::string> renderArticlePart(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                                             std::string_view options);

}  // namespace nerq::dictionary
