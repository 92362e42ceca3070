#include "lang/verbgen/stem_change.h"

#include "lang/verbgen/german_letters.h"

namespace nerq::verbgen {

namespace {

struct VowelGroup {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The last group of vowel letters, at most two ("ei", "ie", "au", "a").
VowelGroup lastVowelGroup(std::string_view stem) {
    std::size_t end = stem.size();
    while (end > 0 && !isGermanVowel(stem[end - 1])) --end;
    if (end == 0) return {stem.size(), 0};
    std::size_t start = end - 1;
    if (start > 0 && isGermanVowel(stem[start - 1])) --start;
    return {start, end - start};
}

// A consonant written double after a short vowel; "d" hardens (schneiden, schnitt).
std::string doubled(std::string_view tail) {
    if (tail.size() != 1) return std::string(tail);
    switch (tail[0]) {
        case 'd': case 't': return "tt";
        case kSharpS: return "ss";
        case 'k': return "ck";
        case 'f': case 'm': case 'n': case 'p': case 'l': return std::string(2, tail[0]);
        default: return std::string(tail);
    }
}

// A double consonant written single after a long vowel (kommen, kam; essen, aß).
std::string single(std::string_view tail) {
    if (tail == "ss") return std::string(1, kSharpS);
    if (tail == "ck") return "k";
    if (tail.size() == 2 && tail[0] == tail[1]) return std::string(1, tail[0]);
    return std::string(tail);
}

}  // namespace

std::string changedStem(std::string_view stem, const StemVariant& variant) {
    if (!variant.form.empty()) return variant.form;
    const VowelGroup group = lastVowelGroup(stem);
    if (group.length == 0) return std::string(stem) + variant.vowel;
    const std::string_view tail = stem.substr(group.start + group.length);
    const bool wasLong = group.length == 2 || tail.starts_with('h');
    std::string newTail(tail);
    if (variant.longVowel || variant.vowel.size() == 2)  // ie, ei, au are long by nature
        newTail = single(tail);
    else if (wasLong && variant.vowel.size() == 1)
        newTail = doubled(tail);
    return std::string(stem.substr(0, group.start)) + variant.vowel + newTail;
}

}  // namespace nerq::verbgen
