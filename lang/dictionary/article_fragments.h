#pragma once
// Small pieces that the article renderers share: German texts written in UTF-8 in the sources
// and used as CP1252 bytes, options, pop-up notes, the entries an entry borrows values from.
#include <string>
#include <string_view>
#include <vector>

#include "common/text/codepage.h"
#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

inline constexpr char kDegreeSign = '\xB0';  // "°": a unit not used on its own

// A German text of the sources (UTF-8) as the fragment's CP1252 bytes.
inline std::string german(std::string_view utf8) { return text::de(utf8); }

inline bool hasOption(std::string_view options, char c) { return options.find(c) != std::string_view::npos; }

// Items joined by separator, the last two by lastSeparator.
std::string joinItems(const std::vector<std::string>& items, std::string_view separator, std::string_view lastSeparator);

// The first item of the entry's first derivation base (AB1), or null when there is none or it
// is "°" or "-".
JwlSection firstDerivationBase(const TJwlSection& entry);

// The entry's own value of key; when it has none: for adverbs (classes 13, 14) that of their
// base adjective, for verbs (when verbsAskPartner) that of their aspect partner.
std::string ownOrBorrowedValue(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view key,
                               bool verbsAskPartner);

}  // namespace nerq::dictionary
