#pragma once
// The spelling rules of the course (RuPtPat.txt with its companion RuPtPatC.txt) and their
// application to one word token before the token becomes sounds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/transcription/change_pattern.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

class TPatternList {
public:
    // Comment lines (";") and lines without a match text are skipped. Each companion line with
    // a TAB replaces every main line with the same first field and is added at the end. The
    // rules are then ordered by decreasing weight, equal weights by their match texts.
    void load(const std::vector<std::string>& lines,
              const std::optional<std::vector<std::string>>& companion = std::nullopt);

    const std::vector<TChangePattern>& rules() const { return rules_; }
    bool empty() const { return rules_.empty(); }

    // Rewrites `word` by the rules (previous: the previous word token as rewritten, next: the
    // next one as written). A rule may not touch bytes a rule before it has matched. In pass 1
    // the notes of the matches go to `list`, and a rule with an alternative asks for a second
    // reading; in pass 2 the alternatives replace. Returns whether any rule matched.
    bool apply(std::string& word, std::string_view previous, std::string_view next,
               TWordList& list) const;

private:
    // A trie over the rules' letter keys (the match text without its capture signs), walked
    // over the word's letters with its stress codes passed over: from each position of a word
    // only the rules whose letters all stand there are tried, so the time per word hardly grows
    // with the number of rules. Node 0 is the root; its rules have no key and are tried
    // everywhere. Anchored rules are kept apart, as they can start at one position only.
    struct TrieNode {
        std::vector<std::uint32_t> rules;          // indices into rules_, without anchor
        std::vector<std::uint32_t> anchoredRules;  // start or prefix anchor
    };
    struct Candidate;

    // The walk runs at every letter of every word, so the children are one flat table: a row
    // per node, a column per byte class (the bytes of the keys; class 0 stands for every other
    // byte and leads nowhere), 0 for no child.
    static constexpr std::uint8_t kStressClass = 0xFF;  // passed over by the walk
    static constexpr std::uint8_t kHasRules = 1;
    static constexpr std::uint8_t kHasAnchoredRules = 2;

    void buildIndex();
    std::uint32_t addChild(std::uint32_t node, unsigned char byte);
    void collectCandidates(std::string_view word, std::vector<Candidate>& out) const;
    void addCandidates(std::uint32_t node, std::size_t position, std::size_t skip,
                       std::vector<Candidate>& out) const;
    std::uint32_t child(std::uint32_t node, unsigned char byte) const {
        return children_[node * columns_ + byteClass_[byte]];
    }

    std::vector<TChangePattern> rules_;
    std::vector<TrieNode> trie_;
    std::vector<std::uint8_t> nodeFlags_;   // kHasRules, kHasAnchoredRules per node
    std::vector<std::uint32_t> children_;   // nodes x columns_
    std::uint32_t columns_ = 1;
    std::uint8_t byteClass_[256] = {};
};

// Letters a ":" rule skips at the start of a word: без/бес 3, недо 4, не 2, обез/обес 4.
std::size_t prefixSkip(std::string_view word);

}  // namespace nerq::transcription
