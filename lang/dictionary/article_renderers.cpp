/*
 * Maps request numbers to the functions that render article fragments. The table is built once, on
 * the first call of renderArticlePart, with each renderer stored at the slot that requestNumber
 * gives for its key name. Lambdas and the two templates adapt renderers with other signatures to
 * the one Renderer type. Slots no key fills stay null, and asking for them yields nothing.
 */
#include "lang/dictionary/article_renderers.h"

#include <algorithm>
#include <array>

#include "lang/dictionary/article_composition.h"
#include "lang/dictionary/article_frequency.h"
#include "lang/dictionary/article_labels.h"
#include "lang/dictionary/article_prose.h"
#include "lang/dictionary/article_records.h"
#include "lang/dictionary/article_relations.h"
#include "lang/dictionary/article_texts.h"
#include "lang/dictionary/article_transcription.h"
#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {
namespace {

using Renderer = std::string (*)(RequestEvaluator&, const TJwlSection&, std::string_view);

// A structural wrapper, so that a string literal can be a template argument. N counts the
// terminating null, so name is a null-terminated string.
template <std::size_t N>
struct KeyName {
    char name[N];
    constexpr KeyName(const char (&text)[N]) { std::copy_n(text, N, name); }
};

// One instantiation per key: the key is passed to ownOrPartnerValue and the result is wrapped by
// withEntryLinks. The options are ignored.
template <KeyName key>
std::string russianDefinition(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view) {
    return withEntryLinks(ownOrPartnerValue(evaluator, entry, key.name));
}

template <KeyName key>
std::string mediaItem(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    return renderMediaItem(evaluator, entry, key.name, options);
}

std::array<Renderer, kKeyCount> rendererTable() {
    std::array<Renderer, kKeyCount> table{};
    // Each key name becomes its request number, the same index renderArticlePart looks up. Adding
    // a name a second time keeps the later renderer.
    const auto add = [&table](std::string_view name, Renderer renderer) { table[std::size_t(requestNumber(name))] = renderer; };
    add("SE", renderStyleLabels);
    add("FW", renderFrequency);
    add("SY", renderSynonyms);
    add("DUB", renderDuplicates);
    add("T", renderRecord);
    add("LAT", renderLatin);
    add("LA", renderAktionsartRelations);
    add("O", renderFirstNames);
    add("PT", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderTranscription(entry, options);
    });
    add("REK", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderGovernment(entry, options);
    });
    add("RAW", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderStoredForms(entry, options);
    });
    add("FG", [](RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view) {
        return renderComponentEquivalent(evaluator, entry);
    });
    add("DTA", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderTextBlock(entry, "DTA", 'D', options);
    });
    add("RTA", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderTextBlock(entry, "RTA", 'R', options);
    });
    add("SGB", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderTextBlock(entry, "SGB", 'D', options);
    });
    add("RDF", russianDefinition<"RDF">);
    add("RKT", russianDefinition<"RKT">);
    add("KMB", mediaItem<"KMB">);
    add("KMD", mediaItem<"KMD">);
    add("KMG", mediaItem<"KMG">);
    add("KMI", mediaItem<"KMI">);
    add("KMQ", mediaItem<"KMQ">);
    add("KMR", mediaItem<"KMR">);
    add("KMV", mediaItem<"KMV">);
    add("SC", [](RequestEvaluator&, const TJwlSection& entry, std::string_view) { return renderComposition(entry); });
    // AB1 to AB6 share one function. A Renderer receives no key, so it cannot tell which of the
    // six was asked for.
    for (int n = 1; n <= 6; ++n) add("AB" + std::to_string(n), renderDerivationBases);
    add("NE", [](RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
        return renderLexemeStatus(entry, options);
    });
    return table;
}

}  // namespace

std::optional<std::string> renderArticlePart(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                                             std::string_view options) {
    // A function-local static, so the table is built on the first call only. C++ initialises it
    // once even when calls race.
    static const std::array<Renderer, kKeyCount> renderers = rendererTable();
    // Zero, negative numbers, numbers at or past kKeyCount and empty slots all give nullopt rather
    // than calling through a null pointer.
    if (number <= 0 || std::size_t(number) >= kKeyCount || !renderers[std::size_t(number)]) return std::nullopt;
    return renderers[std::size_t(number)](evaluator, entry, options);
}

}  // namespace nerq::dictionary
