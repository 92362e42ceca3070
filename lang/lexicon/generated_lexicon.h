#pragma once
// Lexicon files made up for tests and benchmarks: sections with four-letter Cyrillic names,
// sorted as the store needs them, a "_" line after every perBlock sections.
#include <algorithm>
#include <string>
#include <vector>

#include "lang/lexicon/lex_sections.h"

namespace nerq::lexicon::testing {

// The i-th made-up name: four letters а..я.
inline std::string generatedName(int i) {
    std::string name(4, ' ');
    for (int k = 3; k >= 0; --k, i /= 32) name[std::size_t(k)] = char(0xE0 + i % 32);
    return name;
}

// The bytes of a lexicon file of `count` sections; each body is "K=" and the name, then
// filler lines up to about bodyBytes.
inline std::string generatedLexicon(int count, int perBlock, std::size_t bodyBytes = 0) {
    std::vector<std::string> names;
    names.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) names.push_back(generatedName(i));
    const NameCompare full = russianComparisons().full;
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return full(a, b) < 0; });
    std::string file;
    file.reserve(std::size_t(count) * (bodyBytes + 24));
    const std::string filler = "D=" + std::string(60, 'x') + "\r\n";
    for (int i = 0; i < count; ++i) {
        const std::string& name = names[std::size_t(i)];
        file += "[" + name + "]\r\nK=" + name + "\r\n";
        for (std::size_t n = 0; n + filler.size() <= bodyBytes; n += filler.size()) file += filler;
        if ((i + 1) % perBlock == 0) file += "_\r\n";
    }
    return file;
}

}  // namespace nerq::lexicon::testing
