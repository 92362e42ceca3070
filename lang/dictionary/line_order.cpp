/*
 * Orders an entry's lines by turning each line into a sort key and comparing the key's fields in
 * turn. The fields are the rank, the position among the leading keys, the key text and the comment
 * flag.
 */
#include "lang/dictionary/line_order.h"

#include <array>

#include "common/sections/caseless.h"

namespace nerq::dictionary {
namespace {

// Ranks compare with <, so the order of these enumerators is the sort order; reordering them
// changes every sorted entry.
enum Rank { kReplaceMark, kPlusMark, kDeleteMark, kLeadingKey, kOtherKey, kDateKey, kNoKey, kEmpty };

constexpr std::array<std::string_view, 7> kLeadingKeys{"W", "V", "D", "IP", "PP", "SY", "DD"};

struct SortKey {
    Rank rank = kNoKey;
    int leading = 0;           // position among kLeadingKeys
    std::string_view key;      // the key of an other-key line
    bool commented = false;    // a key line behind ";"
};

SortKey ranked(Rank rank) { return {rank, 0, {}, false}; }

// Only the first character decides a mark. A ";" is removed before looking for "=", so ";W=x"
// still ranks as W. A line starting with "=" has an empty key and comes first among other keys.
SortKey sortKeyOf(std::string_view line) {
    if (line.empty()) return ranked(kEmpty);
    if (line[0] == '>') return ranked(kReplaceMark);
    if (line[0] == '+') return ranked(kPlusMark);
    if (line[0] == '*') return ranked(kDeleteMark);
    const bool commented = line[0] == ';';
    if (commented) line.remove_prefix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return ranked(kNoKey);
    const std::string_view key = line.substr(0, equals);
    for (std::size_t i = 0; i < kLeadingKeys.size(); ++i)
        if (sections::equalsCaseless(key, kLeadingKeys[i])) return {kLeadingKey, int(i), {}, commented};
    if (sections::equalsCaseless(key, "U")) return {kDateKey, 0, {}, commented};
    return {kOtherKey, 0, key, commented};
}

}  // namespace

bool entryLineBefore(std::string_view a, std::string_view b) {
    const SortKey x = sortKeyOf(a);
    const SortKey y = sortKeyOf(b);
    if (x.rank != y.rank) return x.rank < y.rank;
    if (x.leading != y.leading) return x.leading < y.leading;
    // Only other-key lines carry a key; the other ranks carry an empty one.
    if (const int order = sections::compareCaseless(x.key, y.key); order != 0) return order < 0;
    // For the same key the plain line goes first. Two equal plain lines give false both ways, so a
    // stable sort keeps their order.
    return !x.commented && y.commented;
}

}  // namespace nerq::dictionary
