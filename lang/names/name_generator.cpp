/*
 * Builds the name variants for a base form. It reads stem values V1, V2, … until one fails to
 * parse and expands each stem against the base form. Each tail of a stem value gives either one
 * literal line, or one line per matching chain plus a second variant where secondVariant offers
 * one. Every line passes through writeLine into `list_`, which variants clears and returns by
 * reference. `count_` counts only lines written that way, not the too-many-tails message. The
 * options are parsed once in the constructor and shape every line.
 */
#include "lang/names/name_generator.h"

#include <algorithm>
#include <optional>

#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"
#include "common/text/form_abbreviation.h"
#include "common/text/letter_class.h"
#include "common/text/words.h"
#include "lang/names/ending_parts.h"
#include "lang/names/second_variant.h"
#include "lang/names/stem_join.h"

namespace nerq::names {
namespace {

// Stems are cut to 80 bytes, and the indent is capped at 9 tabs.
constexpr std::size_t kMaxStem = 80;
constexpr std::size_t kMaxIndent = 9;

// "Иван (2)" → "Иван": homonyms are told apart by a parenthesised qualifier.
std::string_view withoutQualifier(std::string_view base) {
    // "Иван (2)" → "Иван". The text after "(" and the blanks before it are dropped, and only when
    // the base form ends in ")".
    if (base.empty() || base.back() != ')') return base;
    const std::size_t open = base.rfind('(');
    if (open == std::string_view::npos) return base;
    base = base.substr(0, open);
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    return base;
}

std::string expandedStem(std::string_view baseForm, std::string_view stemText) {
    std::string stem =
        text::expandForm(withoutQualifier(baseForm), stemText, {.lowerCase = true}).value_or(std::string());
    stem.resize(std::min(stem.size(), kMaxStem));
    return stem;
}

// A chain marked "%" is meant for stems that end in a vowel or in "j".
bool endsInConsonant(const std::string& stem) {
    const std::size_t last = text::lastLetter(stem);
    // The code reads the letter at last - 1, so a result of 0 counts as no letter and the chain is
    // not skipped.
    return last > 0 && (stem[last - 1] == '\'' || text::isConsonant(stem[last - 1]));
}

// A one-character code selects many chains: a chain that repeats the stem's final consonant
// (the one before a ь) would double it.
bool repeatsStemConsonant(const std::string& stem, const std::string& ending) {
    std::size_t last = text::lastLetter(stem);
    // Past a final ь, the test looks at the consonant before it.
    if (last > 0 && stem[last - 1] == text::cyr(U'ь')) last = text::lastLetter(stem, last - 1);
    return last > 0 && text::isConsonant(stem[last - 1]) && ending.find(stem[last - 1]) != std::string::npos;
}

std::size_t codeIndent(std::string_view code) {
    // A trailing "_" adds no indent: "uk_" and "uk" both give 2.
    return !code.empty() && code.back() == '_' ? code.size() - 1 : code.size();
}

}  // namespace

const std::string& tooManyTailsLine() {
    static const std::string line = text::de("*** Maximalzahl der Tailvarianten überschritten. ***");
    return line;
}

TNameGenerator::TNameGenerator(std::string_view optionLetters, NameData& data)
    : options_(NameOptions::parse(optionLetters)), data_(data) {}

const std::vector<std::string>& TNameGenerator::variants(std::string_view baseForm) {
    list_.clear();
    count_ = 0;
    // The first Vn that is missing or unparsable ends the list, so a gap hides every later value.
    for (int n = 1;; ++n) {
        const std::string value = data_.stems.value(baseForm, std::string(1, 'V').append(std::to_string(n)));
        const std::optional<StemValue> parsed = parseStemValue(value);
        if (!parsed) break;
        // The message comes first: it tells the reader that the lines below are incomplete.
        if (parsed->tooManyTails) list_.push_back(tooManyTailsLine());
        addStemValue(expandedStem(baseForm, parsed->stem), parsed->tails);
    }
    return list_;
}

void TNameGenerator::addStemValue(const std::string& stem, const std::vector<TTailDescription>& tails) {
    for (const TTailDescription& tail : tails) {
        if (tail.isCode())
            addCode(stem, tail);
        else
            addLiteral(stem, tail);
    }
}

void TNameGenerator::addLiteral(const std::string& stem, const TTailDescription& tail) {
    const JoinedVariant joined = joinStemAndEnding(stem, tail.text, tail);
    writeLine(joined.stem, renderEnding(joined.ending, {}, options_, data_.lists.descriptions),
              std::size_t(std::count(tail.text.begin(), tail.text.end(), '_')));
}

void TNameGenerator::addCode(const std::string& stem, const TTailDescription& tail) {
    for (const std::string& line : data_.lists.chains) {
        const std::optional<KeyValue> kv = splitLine(line);
        // A chain is taken when its key starts with the tail's code, so a one-character code
        // selects every chain of that letter.
        if (!kv || !keyStartsWith(kv->key, tail.text)) continue;
        std::string_view chain = kv->value;
        // "%" chains are skipped for stems ending in a consonant or an apostrophe; otherwise the
        // marker is removed before joining.
        if (!chain.empty() && chain[0] == '%') {
            if (endsInConsonant(stem)) continue;
            chain.remove_prefix(1);
        }
        // A chain rejected for repeating the stem consonant gets no second variant either.
        if (!addChainLine(stem, std::string(chain), kv->key, tail)) continue;
        if (const std::optional<StemAndChain> second = secondVariant(stem, chain))
            addChainLine(second->stem, second->chain, kv->key, tail);
    }
}

bool TNameGenerator::addChainLine(const std::string& stem, const std::string& chain, std::string_view code,
                                  const TTailDescription& tail) {
    const JoinedVariant joined = joinStemAndEnding(stem, chain, tail);
    // The doubled-consonant filter applies only to one-character codes, where many chains are
    // selected at once.
    if (tail.text.size() == 1 && repeatsStemConsonant(joined.stem, joined.ending)) return false;
    std::string ending = renderEnding(joined.ending, code, options_, data_.lists.descriptions);
    if (const std::string text = note(code); !text.empty())
        ending.append(" {\\se{\\p\\v\\plain ").append(text).append("}\\~\\~}");
    writeLine(joined.stem, ending, codeIndent(code));
    return true;
}

// Only a code that has a note gets one, with the prefix or without.
std::string TNameGenerator::note(std::string_view code) const {
    if (!options_.notes) return {};
    const std::string_view text = valueOfKey(data_.lists.notes, code);
    // A code without a note gives an empty string, so no note group is added; the prefix "code: "
    // is added only to a non-empty note.
    if (text.empty() || !options_.notePrefix) return std::string(text);
    return std::string(code).append(": ").append(text);
}

void TNameGenerator::writeLine(const std::string& stem, const std::string& ending, std::size_t tabs) {
    // Tabs are written only when the indent option is set.
    std::string line(options_.indent ? std::min(tabs, kMaxIndent) : 0, '\t');
    if (options_.rich)
        line.append("\\cf1 ").append(stem).append("\\cf11 ").append(ending);
    else
        line.append(stem).append(ending);
    text::upperFirstLetter(line);
    list_.push_back(std::move(line));
    ++count_;
}

}  // namespace nerq::names
