#pragma once
// The German equivalent of an entry: its own D, or when that is empty one inherited from a
// related entry (base variant, reference, synonym group, long or short form, reference target)
// or generated from a template of its class (patronymics, inhabitants, place adjectives, names).
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"
#include "lang/dictionary/meaning_aktionsart.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/transliteration.h"

namespace nerq::dictionary {

// Related entries are followed this deep; a cycle in the data ends there with nothing found.
inline constexpr int kMaxEquivalentDepth = 10;

struct EquivalentHelpers {
    WordSounds sounds;          // how -его/-ого of a transliterated headword is spoken; none: as written
    ZuInfinitive zuInfinitive;  // none: the library's German verb generator
};

// The markup of the German equivalent (not yet rendered); options as for the request D ("e":
// a verb takes its aspect partner's equivalent when only the partner's begins with "‡"; "R~":
// the reference entry is not asked). Error texts appear only in the store's diagnostics mode.
std::string germanEquivalentMarkup(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options,
                                   const EquivalentHelpers& helpers = {});

// The answer of the request D: the equivalent resolved, parsed and rendered under the options.
std::string renderMeaning(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options,
                          const EquivalentHelpers& helpers = {});

}  // namespace nerq::dictionary
