#include "lang/dictionary/article_renderers.h"

#include <array>

#include "lang/dictionary/article_frequency.h"
#include "lang/dictionary/article_labels.h"
#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {
namespace {

using Renderer = std::string (*)(RequestEvaluator&, const TJwlSection&, std::string_view);

std::array<Renderer, kKeyCount> rendererTable() {
    std::array<Renderer, kKeyCount> table{};
    const auto add = [&table](std::string_view name, Renderer renderer) { table[std::size_t(requestNumber(name))] = renderer; };
    add("SE", renderStyleLabels);
    add("FW", renderFrequency);
    add("NE", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderLexemeStatus(entry, options);
    });
    return table;
}

}  // namespace

std::optional<std::string> renderArticlePart(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                                             std::string_view options) {
    static const std::array<Renderer, kKeyCount> renderers = rendererTable();
    if (number <= 0 || std::size_t(number) >= kKeyCount || !renderers[std::size_t(number)]) return std::nullopt;
    return renderers[std::size_t(number)](evaluator, entry, options);
}

}  // namespace nerq::dictionary
