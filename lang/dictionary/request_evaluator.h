#pragma once
// Requests against dictionary entries: "KEY.SUB,OPTIONS" asks an entry for the value of a key,
// worked up by the key's handler; "_KEY" asks for the stored value as it is. Entries that refer
// to another entry (R) answer most keys from that entry. Every answer is a text (possibly
// empty); bad data, unknown keys and requests that go round in circles never raise.
#include <string>
#include <string_view>

#include "lang/dictionary/article_parts.h"
#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

// The answer to a key that is not in the key table, in diagnostics mode, before the request.
inline constexpr std::string_view kInvalidRequestText = "QrvJwlSrv: ungueltige Anforderung:";
// The answer where requests nest deeper than RequestEvaluator::kMaxDepth (a cycle in the
// data: entries whose references lead back to themselves), before the request.
inline constexpr std::string_view kTooDeepText = "QrvJwlSrv: Anforderung zu tief verschachtelt (Kreisverweis?):";

class RequestEvaluator {
public:
    // Nested requests (an entry asking another one, which asks a third...) beyond this depth
    // are answered with kTooDeepText instead of being evaluated.
    static constexpr int kMaxDepth = 40;

    explicit RequestEvaluator(ArticleParts& parts = defaultArticleParts()) : parts_(&parts) {}

    ArticleParts& parts() const { return *parts_; }
    void setParts(ArticleParts& parts) { parts_ = &parts; }

    std::string evaluate(const TJwlSection& entry, std::string_view request);

private:
    std::string answer(const TJwlSection& entry, std::string_view request);

    ArticleParts* parts_;
    int depth_ = 0;
};

// The library's evaluator, the one the entries' value-by-key operation uses.
RequestEvaluator& requestEvaluator();

// The request for the entry of that name (a placeholder is made when there is none); an empty
// name gives an empty text.
std::string evaluate(TJwlSections& store, std::string_view name, std::string_view request);

}  // namespace nerq::dictionary
