#pragma once
// The list of inhabitant-name patterns, in the order in which they are tried: longer endings
// first; for equal length the higher minimum vowel count, then patterns with a class condition,
// then patterns with a letter condition. A place name is matched against it, and when nothing
// matches, its end is shortened step by step ("Иркутск" is tried as "Иркут" too).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/ew_pattern.h"

namespace nerq::dictionary {

// A place name matched with the list: the pattern (−1 for none, also when a "-" pattern
// suppressed the derivation), the name the pattern applies to (shortened by `cut` letters, the
// letters `removed`).
struct EwMatch {
    int index = -1;
    std::string name;
    std::string removed;
    int cut = 0;
};

class TEWPatternList {
public:
    // The patterns of the lines (lines that give none are skipped), sorted; the file's name and
    // time stamp are kept for the caller.
    void load(const std::vector<std::string>& lines, std::string fileName = {}, std::int32_t fileTime = -1);
    void clear();

    std::size_t size() const { return patterns_.size(); }
    bool empty() const { return patterns_.empty(); }
    const TEwPattern& operator[](std::size_t i) const { return patterns_[i]; }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }

    // The first pattern in list order that fits the name (CP1251 with written stress marks) of
    // a place of that word class; −1 when none fits or the first that fits suppresses.
    int findPattern(std::string_view name, int wordClass) const;
    // findPattern, and while no pattern fits, the name shortened by the endings that may be
    // left off ("ск", "о", "ка", "ский", "ская", "ское", "ские", "ье", "е", "ь").
    EwMatch match(std::string_view name, int wordClass) const;

private:
    // The index, −1 for none, −2 when a suppressing pattern fits.
    int find(std::string_view name, int wordClass) const;
    bool fits(const TEwPattern& pattern, std::string_view plainName, int wordClass) const;

    std::vector<TEwPattern> patterns_;
    std::string fileName_;
    std::int32_t fileTime_ = -1;
};

// The order of the list: true when a is tried before b.
bool tryBefore(const TEwPattern& a, const TEwPattern& b);

}  // namespace nerq::dictionary
