// compareKeys must be a consistent order on any bytes, or sorted lists and bisection break:
// checked on random keys built from the bytes that matter to the readers, and on near copies of
// them so that many pairs are equal down to the finer levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/key_compare.h"

namespace nerq::text {
namespace {

using Random = std::mt19937;

// All keys are built once and shared by every test and setting. A near copy that grows past
// kMaxLength is cut back to it.
constexpr std::size_t kKeyCount = 100'000;
constexpr std::size_t kMaxLength = 40;
constexpr std::size_t kSortSample = 4'000;
constexpr std::size_t kParentWindow = 1'500;  // near copies come from recent keys
// In the sorted sample each key is checked against the next kNeighbourSpan - 1 keys, that is 15,
// because the loop bound i + kNeighbourSpan is exclusive.
constexpr std::size_t kNeighbourSpan = 16;
constexpr int kTripleChecks = 100'000;

// Uniform over 0 to count - 1. Every caller passes a count of at least 1: a size plus one, a fixed
// count or a non-empty string or list.
std::size_t pick(Random& random, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

const std::string& pickOf(Random& random, const std::vector<std::string>& choices) {
    return choices[pick(random, choices.size())];
}

// A few letters in both cases, so that keys often share their base letters.
const std::string kCyrillic = fromUtf8("аеёжмоядАЕЁЖМОЯДщ", CodePage::Cyrillic1251);

// The dice share out percentages: 40 Cyrillic letters, 5 Ё/ё, 7 backslashes, 15 control-word
// letters, 5 digits or hyphens, 8 blanks, 4 each for "(" and ")", 2 quotes, 3 part separators, 2
// CR, 2 NUL and 3 for the rest.
char randomByte(Random& random) {
    const auto dice = pick(random, 100);
    if (dice < 40) return kCyrillic[pick(random, kCyrillic.size())];
    if (dice < 45) return "\xA8\xB8"[pick(random, 2)];  // Ё ё
    if (dice < 52) return '\\';
    if (dice < 67) return "acugrdothsxz"[pick(random, 12)];  // spells control words
    if (dice < 72) return "02-4"[pick(random, 4)];
    if (dice < 80) return ' ';
    if (dice < 84) return '(';
    if (dice < 88) return ')';
    if (dice < 90) return '"';
    if (dice < 93) return '\x03';
    if (dice < 95) return '\r';
    if (dice < 97) return '\0';
    return "\xDF.,_AB"[pick(random, 6)];  // ß (Я), punctuation, capitals
}

// The length is uniform from 0 to kMaxLength, so empty keys occur. The blanks only size the
// string; every one is overwritten.
std::string randomKey(Random& random) {
    std::string key(pick(random, kMaxLength + 1), ' ');
    for (char& c : key) c = randomByte(random);
    return key;
}

// One small edit that keeps most of the key: case, ё, a mark, a gloss, a separator, a cut.
std::string nearCopy(std::string key, Random& random) {
    static const std::vector<std::string> kInserts = {
        "\\acu ", "\\gra ", "\\dot ", "\\cchs0 ", "\\cchs204 ",
        " (1)",   " (2)",   "\x03",   "\r",       std::string(1, '\0'),
        "-",      "\"",     "\xB8",   "\xE5"};
    // There are key.size() + 1 positions, so an insert can append and a cut can keep the whole
    // key. On an empty key the in-place edits do nothing.
    const std::size_t at = pick(random, key.size() + 1);
    switch (pick(random, 4)) {
        case 0:
            // Flipping bit 5 pairs 0xC4 and 0xE4 (Д, д) and Latin capitals with small letters;
            // other bytes become arbitrary neighbours, e.g. a backslash turns into "|".
            if (at < key.size()) key[at] = static_cast<char>(key[at] ^ 0x20);  // case, ё/Ш
            break;
        case 1:
            key.insert(at, pickOf(random, kInserts));
            break;
        case 2:
            key.resize(at);
            break;
        default:
            if (at < key.size()) key[at] = randomByte(random);
    }
    // An insert adds up to nine bytes, so the cut here can split a control word or gloss, which
    // the reader must also survive.
    if (key.size() > kMaxLength) key.resize(kMaxLength);
    return key;
}

std::vector<std::string> makeKeys() {
    // A fixed seed gives every run and setting the same keys, so a failure reproduces.
    Random random(20240611);
    std::vector<std::string> keys;
    keys.reserve(kKeyCount);
    while (keys.size() < kKeyCount) {
        // After the first key, about half are fresh. The rest edit one of the newest kParentWindow
        // keys, so chains of near copies give pairs that are equal down to fine levels.
        if (keys.empty() || pick(random, 2) == 0) {
            keys.push_back(randomKey(random));
        } else {
            const std::size_t window = std::min(keys.size(), kParentWindow);
            keys.push_back(nearCopy(keys[keys.size() - 1 - pick(random, window)], random));
        }
    }
    return keys;
}

// The function-local static builds the keys on first use, once for the whole test binary.
const std::vector<std::string>& keys() {
    static const std::vector<std::string> all = makeKeys();
    return all;
}

// Bytes below 0x20, backslashes and quotes print as \xNN so a key's structure shows in a failure.
// Other bytes print as their Cyrillic 1251 letters in UTF-8, whatever charset is under test.
std::string shown(const std::string& key) {
    std::string out;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == '\\' || byte == '"') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            appendUtf8(out, toUnicode(byte, CodePage::Cyrillic1251));
        }
    }
    return '"' + out + '"';
}

struct Setting {
    int charset;
    unsigned options;
};

class CompareKeysOrder : public ::testing::TestWithParam<Setting> {
protected:
    int compare(const std::string& a, const std::string& b) const {
        // Both keys get the same charset and options from the current setting.
        return compareKeys(a, b, GetParam().charset, GetParam().options, GetParam().charset);
    }

    // Expects compare(a, b) <= 0 for keys found in sorted order.
    bool inOrder(const std::string& a, const std::string& b) {
        if (compare(a, b) <= 0) return true;
        ADD_FAILURE() << "sorted out of order: " << shown(a) << " > " << shown(b);
        return false;
    }
};

TEST_P(CompareKeysOrder, EveryKeyEqualsItself) {
    for (const auto& key : keys()) ASSERT_EQ(compare(key, key), 0) << shown(key);
}

TEST_P(CompareKeysOrder, SwappingTheKeysNegatesTheResult) {
    Random random(7);
    const auto& all = keys();
    for (std::size_t i = 1; i < all.size(); ++i) {
        // This reaches from i - 1 back at most kParentWindow keys, where near copies come from.
        // Many pairs are therefore close.
        const std::string& other = all[i - 1 - pick(random, std::min(i, kParentWindow))];
        const int forward = compare(all[i], other);
        ASSERT_TRUE(forward >= -1 && forward <= 1) << shown(all[i]) << " vs " << shown(other);
        ASSERT_EQ(compare(other, all[i]), -forward) << shown(all[i]) << " vs " << shown(other);
    }
}

TEST_P(CompareKeysOrder, SortedSampleIsOrderedThroughout) {
    const auto& all = keys();
    // The sample is the newest kSortSample keys, which hold near copies of one another.
    std::vector<std::string> sample(all.end() - kSortSample, all.end());
    // With a comparator that is not a strict weak order, std::sort has undefined behaviour. A
    // broken order may therefore crash here rather than fail a check.
    std::sort(sample.begin(), sample.end(),
              [&](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
    for (std::size_t i = 0; i < sample.size(); ++i) {
        for (std::size_t j = i + 1; j < std::min(sample.size(), i + kNeighbourSpan); ++j) {
            ASSERT_TRUE(inOrder(sample[i], sample[j]));
        }
    }
    Random random(11);
    for (int n = 0; n < kTripleChecks; ++n) {
        // Three positions, sorted by index, must be in order pairwise. This reaches far-apart keys
        // the neighbour loop misses. A repeated index compares a key with itself.
        std::size_t triple[] = {pick(random, kSortSample), pick(random, kSortSample),
                                pick(random, kSortSample)};
        std::sort(std::begin(triple), std::end(triple));
        ASSERT_TRUE(inOrder(sample[triple[0]], sample[triple[1]]));
        ASSERT_TRUE(inOrder(sample[triple[1]], sample[triple[2]]));
        ASSERT_TRUE(inOrder(sample[triple[0]], sample[triple[2]]));
    }
}

using namespace key_option;

INSTANTIATE_TEST_SUITE_P(
    Settings, CompareKeysOrder,
    ::testing::Values(Setting{kCyrillicCharset, 0}, Setting{kCyrillicCharset, kNoCaseLevel},
                      Setting{kCyrillicCharset, kPrimaryOnly},
                      Setting{kCyrillicCharset, kGlossEndsKey},
                      Setting{kCyrillicCharset, kGraveAsAcute | kNoCaseLevel},
                      Setting{kCyrillicCharset, kReverse}, Setting{kWesternCharset, 0},
                      Setting{kWesternCharset, kGlossEndsKey | kNoCaseLevel}),
    [](const ::testing::TestParamInfo<Setting>& setting) {
        // Options print in decimal, e.g. kGraveAsAcute | kNoCaseLevel gives "Cyrillic_options129".
        return (setting.param.charset == kCyrillicCharset ? std::string("Cyrillic")
                                                          : std::string("Western")) +
               "_options" + std::to_string(setting.param.options);
    });

}  // namespace
}  // namespace nerq::text
