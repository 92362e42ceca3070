// The indexed rule matching against the plain reading of the rules it replaced: every rule
// tried at every position in rule order. Random rule sets (anchors, contexts, capture signs,
// alternatives, notes) on 100,000 random words must give the same words, notes and requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lang/transcription/pattern_list.h"

namespace nerq::transcription {
namespace {

// The plain matcher, kept here only as the reference.
struct ReferenceMatch {
    // Points into the list returned by rules.rules(), so a match is only valid while that rule
    // list is alive and unchanged.
    const TChangePattern* rule;
    // Byte index in the word where the match text begins, with any prefix skip already added.
    std::size_t position;
    std::size_t length;
    // Bytes filled by matchPattern for the capture signs; handed unchanged to replacementFor.
    std::string captures;
};

// Tries every rule at every start in rules() order, skipping a rule whole when either neighbour
// context does not fit. It collects the matches, then rewrites the word left to right and on pass
// 1 records notes. The mask carries the bytes taken by earlier matches into each later
// matchPattern call.
bool referenceApply(const TPatternList& rules, std::string& word, std::string_view previous,
                    std::string_view next, TWordList& list) {
    // One byte per word byte; a space means free, and 'x' means taken by a recorded match.
    std::string mask(word.size(), ' ');
    std::vector<ReferenceMatch> found;
    for (const TChangePattern& rule : rules.rules()) {
        if (!rule.leftContext().fits(previous) || !rule.rightContext().fits(next)) continue;
        // For an anchored rule the loop condition ends the scan after start 0.
        const bool atStartOnly = rule.startAnchor() || rule.prefixAnchor();
        // For a prefix rule matching begins past the prefix: ":сч" on "несчастье" gives skip 2,
        // matches at 2 for length 2, and yields "нещастье".
        const std::size_t skip = rule.prefixAnchor() ? prefixSkip(word) : 0;
        for (std::size_t start = 0; start < word.size() && (start == 0 || !atStartOnly); ++start) {
            std::string captures;
            const auto length = matchPattern(rule.matchText(), word, start + skip, mask, &captures);
            // A failed or empty match records nothing.
            if (!length || *length == 0) continue;
            // An end-anchored match must reach the last byte: "его." on "егоза" gives 0 + 0 + 3 !=
            // 5, so the rule does not apply.
            if (rule.endAnchor() && start + skip + *length != word.size()) continue;
            // Marking starts at start, not start + skip, so a prefix rule also takes the prefix
            // bytes (skip + length of them).
            std::fill_n(mask.begin() + std::ptrdiff_t(start), skip + *length, 'x');
            found.push_back({&rule, start + skip, *length, captures});
        }
    }
    // Matches are applied in word order, whatever rule order found them.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    std::string out;
    std::size_t copied = 0;
    // Copies the unmatched bytes before each match, then its replacement: "по\tПО" on "подпол"
    // matches at 0 and 3 and gives "ПО"+"д"+"ПО"+"л".
    for (const ReferenceMatch& m : found) {
        const auto text = m.rule->replacementFor(list.pass, m.captures);
        // A match with no replacement for this pass leaves its bytes in place; it still counts for
        // notes and the result.
        if (!text) continue;
        out.append(word, copied, m.position - copied);
        out += *text;
        copied = m.position + m.length;
    }
    word = out.append(word, copied);
    // A note is added once: empty notes and notes already present anywhere in the text are
    // skipped, and notes are joined with CRLF.
    auto addNote = [](std::string& notes, const std::string& note) {
        if (note.empty() || notes.find(note) != std::string::npos) return;
        if (!notes.empty()) notes += "\r\n";
        notes += note;
    };
    // Notes and the second-reading request come only from pass 1; pass 2 leaves the list's notes
    // untouched.
    if (list.pass == 1) {
        for (const ReferenceMatch& m : found) {
            addNote(list.notes, m.rule->note());
            if (!m.rule->hasAlternative()) continue;
            addNote(list.secondNotes, m.rule->alternativeNote());
            list.secondReading = true;
        }
    }
    // True when any rule matched, even one that changed nothing.
    return !found.empty();
}

// Few letters, so that rules match often; "не", "без", "бес" and "обез" make prefixes.
class RandomRules {
public:
    // A fixed seed gives the same rule sets and words on every run, so a failure can be repeated.
    explicit RandomRules(unsigned seed) : random_(seed) {}

    // Three of the eight prefix entries are empty, so most words carry no prefix; after it come 0
    // to maxLength letters.
    std::string word(std::size_t maxLength) {
        static const std::string prefixes[] = {"", "", "", "\xED\xE5", "\xE1\xE5\xE7", "\xE1\xE5\xF1",
                                               "\xED\xE5\xE4\xEE", "\xEE\xE1\xE5\xE7"};
        std::string w = prefixes[random_() % std::size(prefixes)];
        // The length may be 0, so the test also meets empty words and bare prefixes.
        const std::size_t length = random_() % (maxLength + 1);
        for (std::size_t i = 0; i < length; ++i) w += letter(true);
        return w;
    }

    std::vector<std::string> lines() {
        std::vector<std::string> out;
        // Between 1 and 40 rule lines per set.
        const std::size_t count = 1 + random_() % 40;
        for (std::size_t i = 0; i < count; ++i) out.push_back(line());
        return out;
    }

private:
    // а б е з н о с т and the three stress codes; in patterns also the three capture signs.
    char letter(bool inWord) {
        // sizeof minus one leaves out the terminating zero byte of each table.
        static const char word[] = "\xE0\xE1\xE5\xE7\xED\xEE\xF1\xF2\x19\x1A\x1C";
        static const char pattern[] = "\xE0\xE1\xE5\xE7\xED\xEE\xF1\xF2\x19\x1A\x1C!\"\xB0";
        return inWord ? word[random_() % (sizeof word - 1)] : pattern[random_() % (sizeof pattern - 1)];
    }

    std::string text(std::size_t maxLength) {
        std::string t;
        // Always at least one character, so a pattern never lacks match text; callers pass 2 to 4.
        const std::size_t length = 1 + random_() % maxLength;
        for (std::size_t i = 0; i < length; ++i) t += letter(false);
        return t;
    }

    // Each end gets an anchor dot one time in three, as in "<.из.".
    std::string context() {
        std::string c = text(2);
        if (random_() % 3 == 0) c.insert(0, ".");
        if (random_() % 3 == 0) c += '.';
        return c;
    }

    // Builds one tab-separated line: pattern, replacement, then optional alternative, note and
    // alternative note. Note numbers run 0–3, so different rules repeat notes and exercise the
    // once-only rule.
    std::string line() {
        std::string pattern = text(4);
        switch (random_() % 6) {
            case 0: pattern.insert(0, "."); break;
            case 1: pattern.insert(0, ":"); break;
            default: break;
        }
        if (random_() % 4 == 0) pattern += '.';
        if (random_() % 6 == 0) pattern += "<" + context();
        if (random_() % 6 == 0) pattern += ">" + context();
        // One replacement in eight is "°", the sign for a match that changes nothing.
        const std::string replacement = random_() % 8 == 0 ? "\xB0" : text(3);
        std::string out = pattern + "\t" + replacement;
        if (random_() % 5 == 0) out += "\t" + text(2) + "\tnote" + std::to_string(random_() % 4) + "\talt";
        else if (random_() % 5 == 0) out += "\t\tnote" + std::to_string(random_() % 4);
        return out;
    }

    std::mt19937 random_;
};

// 100 sets of 1000 words, each run through both passes, for 200,000 comparisons. Each pass gets
// fresh word lists, so pass 2 never sees pass-1 notes.
TEST(PatternListDifferential, IndexedMatchingAgreesOnRandomWords) {
    RandomRules random(17);
    constexpr int kRuleSets = 100;
    constexpr int kWordsPerSet = 1000;
    for (int set = 0; set < kRuleSets; ++set) {
        const std::vector<std::string> lines = random.lines();
        TPatternList rules;
        rules.load(lines);
        for (int i = 0; i < kWordsPerSet; ++i) {
            const std::string original = random.word(10);
            // Neighbours are short and may be empty, which tests contexts against a missing word.
            const std::string previous = random.word(3);
            const std::string next = random.word(3);
            for (int pass = 1; pass <= 2; ++pass) {
                std::string indexed = original, plain = original;
                TWordList indexedList, plainList;
                indexedList.pass = plainList.pass = pass;
                const bool indexedMatched = rules.apply(indexed, previous, next, indexedList);
                const bool plainMatched = referenceApply(rules, plain, previous, next, plainList);
                // Only called when an assertion fails; it prints the rule lines so the case can be
                // rebuilt.
                const auto where = [&] {
                    std::string rulesText;
                    for (const std::string& l : lines) rulesText += l + "\n";
                    return "word [" + original + "] previous [" + previous + "] next [" + next +
                           "] pass " + std::to_string(pass) + "\nrules:\n" + rulesText;
                };
                // ASSERT stops at the first disagreement, so one case is reported and not
                // thousands.
                ASSERT_EQ(indexed, plain) << where();
                ASSERT_EQ(indexedMatched, plainMatched) << where();
                ASSERT_EQ(indexedList.notes, plainList.notes) << where();
                ASSERT_EQ(indexedList.secondNotes, plainList.secondNotes) << where();
                ASSERT_EQ(indexedList.secondReading, plainList.secondReading) << where();
            }
        }
    }
}

}  // namespace
}  // namespace nerq::transcription
