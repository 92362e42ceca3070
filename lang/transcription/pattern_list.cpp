#include "lang/transcription/pattern_list.h"

#include <algorithm>

#include "common/text/cyrillic_letters.h"
#include "lang/transcription/phonetic_codes.h"
#include "lang/transcription/rule_file.h"

namespace nerq::transcription {
namespace {

struct Instance {
    const TChangePattern* rule;
    PatternMatch match;
};

// Scratch space of apply, kept between words so that a word allocates nothing new.
struct MatchBuffers {
    std::string mask;
    std::vector<Instance> found;
};

bool isComment(const std::string& line) { return !line.empty() && line[0] == ';'; }

std::string firstField(const std::string& line) { return line.substr(0, line.find('\t')); }

std::vector<std::string> mergeCompanion(std::vector<std::string> lines,
                                        const std::vector<std::string>& companion) {
    std::vector<std::string> added;
    for (const std::string& line : companion) {
        if (isComment(line) || line.find('\t') == std::string::npos) continue;
        const std::string key = firstField(line);
        std::erase_if(lines, [&](const std::string& l) { return !isComment(l) && firstField(l) == key; });
        added.push_back(line);
    }
    lines.insert(lines.end(), added.begin(), added.end());
    return lines;
}

// The word with every match replaced, built in one pass; matches never overlap.
std::string rewritten(const std::string& word, const std::vector<Instance>& sorted, int pass) {
    std::string out;
    std::size_t copied = 0;
    for (const Instance& instance : sorted) {
        const auto text = instance.rule->replacementFor(pass, instance.match.captures);
        if (!text) continue;
        out.append(word, copied, instance.match.position - copied);
        out += *text;
        copied = instance.match.position + instance.match.length;
    }
    return out.append(word, copied);
}

void addNote(std::string& notes, const std::string& note) {
    if (note.empty() || notes.find(note) != std::string::npos) return;
    if (!notes.empty()) notes += "\r\n";
    notes += note;
}

}  // namespace

// A rule whose literal prefix stands at `position`; the mask starts at `maskStart` (a rule
// after a skipped prefix covers the prefix too).
struct TPatternList::Candidate {
    std::uint32_t rule;
    std::uint32_t position;
    std::uint32_t maskStart;

    bool operator<(const Candidate& other) const {
        return rule != other.rule ? rule < other.rule : position < other.position;
    }
};

namespace {

using text::cyr;
// The prefixes as bytes: every word is tested, so nothing is built or guarded at the call.
constexpr char kBez[] = {cyr(U'б'), cyr(U'е'), cyr(U'з'), '\0'};
constexpr char kBes[] = {cyr(U'б'), cyr(U'е'), cyr(U'с'), '\0'};
constexpr char kNedo[] = {cyr(U'н'), cyr(U'е'), cyr(U'д'), cyr(U'о'), '\0'};
constexpr char kNe[] = {cyr(U'н'), cyr(U'е'), '\0'};
constexpr char kObez[] = {cyr(U'о'), cyr(U'б'), cyr(U'е'), cyr(U'з'), '\0'};
constexpr char kObes[] = {cyr(U'о'), cyr(U'б'), cyr(U'е'), cyr(U'с'), '\0'};

}  // namespace

std::size_t prefixSkip(std::string_view word) {
    // Every prefix begins with б, н or о: other words are done with at their first letter.
    if (word.empty()) return 0;
    switch (word[0]) {
        case cyr(U'б'): return word.starts_with(kBez) || word.starts_with(kBes) ? 3 : 0;
        case cyr(U'н'): return word.starts_with(kNedo) ? 4 : word.starts_with(kNe) ? 2 : 0;
        case cyr(U'о'): return word.starts_with(kObez) || word.starts_with(kObes) ? 4 : 0;
        default: return 0;
    }
}

void TPatternList::load(const std::vector<std::string>& lines,
                        const std::optional<std::vector<std::string>>& companion) {
    rules_.clear();
    for (const std::string& line : companion ? mergeCompanion(lines, *companion) : lines) {
        if (isComment(line)) continue;
        if (auto rule = TChangePattern::parse(line)) rules_.push_back(std::move(*rule));
    }
    std::stable_sort(rules_.begin(), rules_.end(), [](const TChangePattern& a, const TChangePattern& b) {
        if (a.weight() != b.weight()) return a.weight() > b.weight();
        return a.matchText() < b.matchText();  // std::string compares bytes as unsigned
    });
    buildIndex();
}

void TPatternList::buildIndex() {
    for (int b = 0; b < 256; ++b) byteClass_[b] = isStressCode(static_cast<char>(b)) ? kStressClass : 0;
    std::uint32_t classes = 0;
    for (const TChangePattern& rule : rules_)
        for (const char c : rule.letterKey().value_or(std::string())) {
            std::uint8_t& cls = byteClass_[static_cast<unsigned char>(c)];
            if (cls == 0) cls = static_cast<std::uint8_t>(++classes);
        }
    columns_ = classes + 1;
    trie_.assign(1, TrieNode{});
    nodeFlags_.assign(1, 0);
    children_.assign(columns_, 0);
    for (std::uint32_t r = 0; r < rules_.size(); ++r) {
        // A key never holds a stress code (a rule matching one has none and stands at the root).
        std::uint32_t node = 0;
        for (const char c : rules_[r].letterKey().value_or(std::string()))
            node = addChild(node, static_cast<unsigned char>(c));
        const bool anchored = rules_[r].startAnchor() || rules_[r].prefixAnchor();
        (anchored ? trie_[node].anchoredRules : trie_[node].rules).push_back(r);
        nodeFlags_[node] |= anchored ? kHasAnchoredRules : kHasRules;
    }
}

// The child of `node` by `byte`, made when missing.
std::uint32_t TPatternList::addChild(std::uint32_t node, unsigned char byte) {
    if (const std::uint32_t existing = child(node, byte)) return existing;
    const auto made = static_cast<std::uint32_t>(trie_.size());
    trie_.emplace_back();
    nodeFlags_.push_back(0);
    children_.resize(children_.size() + columns_, 0);
    children_[node * columns_ + byteClass_[byte]] = made;
    return made;
}

// The rules of `node` that may start at `position`, in trie order.
void TPatternList::addCandidates(std::uint32_t node, std::size_t position, std::size_t skip,
                                 std::vector<Candidate>& out) const {
    const auto at32 = static_cast<std::uint32_t>(position);
    for (const std::uint32_t r : trie_[node].rules) out.push_back({r, at32, at32});
    if (position != 0 && position != skip) return;
    for (const std::uint32_t r : trie_[node].anchoredRules) {
        const TChangePattern& rule = rules_[r];
        if (rule.startAnchor() && position != 0) continue;
        if (rule.prefixAnchor() && position != skip) continue;
        out.push_back({r, at32, rule.prefixAnchor() ? 0u : at32});
    }
}

// Every rule, with its position, whose letter key stands in the word where its anchor allows;
// sorted in rule order, then by position, which is the order the rules apply in.
void TPatternList::collectCandidates(std::string_view word, std::vector<Candidate>& out) const {
    out.clear();
    const std::size_t skip = prefixSkip(word);
    for (std::size_t position = 0; position < word.size(); ++position) {
        const bool anchorsHere = position == 0 || position == skip;
        const std::uint8_t wanted = anchorsHere ? kHasRules | kHasAnchoredRules : kHasRules;
        // Most nodes on the way hold no rule of their own: they are passed without a call.
        if (nodeFlags_[0] & wanted) addCandidates(0, position, skip, out);
        std::uint32_t node = 0;
        for (std::size_t at = position; at < word.size(); ++at) {
            const std::uint8_t cls = byteClass_[static_cast<unsigned char>(word[at])];
            if (cls == kStressClass) continue;
            node = children_[node * columns_ + cls];
            if (node == 0) break;
            if (nodeFlags_[node] & wanted) addCandidates(node, position, skip, out);
        }
    }
    std::sort(out.begin(), out.end());
}

bool TPatternList::apply(std::string& word, std::string_view previous, std::string_view next,
                         TWordList& list) const {
    thread_local std::vector<Candidate> candidates;
    thread_local MatchBuffers buffers;
    collectCandidates(word, candidates);
    if (candidates.empty()) return false;
    std::string& mask = buffers.mask;
    std::vector<Instance>& found = buffers.found;
    mask.assign(word.size(), ' ');
    found.clear();
    std::uint32_t checkedRule = UINT32_MAX;
    bool contextsFit = false;
    for (const Candidate& candidate : candidates) {
        const TChangePattern& rule = rules_[candidate.rule];
        if (candidate.rule != checkedRule) {
            checkedRule = candidate.rule;
            contextsFit = rule.leftContext().fits(previous) && rule.rightContext().fits(next);
        }
        if (!contextsFit) continue;
        const auto length = rule.matchLength(word, candidate.position, mask);
        if (!length) continue;
        std::fill(mask.begin() + candidate.maskStart, mask.begin() + std::ptrdiff_t(candidate.position + *length), 'x');
        found.push_back({&rule, *rule.matchAt(word, candidate.position, {})});
    }
    if (found.empty()) return false;
    std::sort(found.begin(), found.end(), [](const Instance& a, const Instance& b) {
        return a.match.position < b.match.position;
    });
    word = rewritten(word, found, list.pass);
    if (list.pass == 1) {
        for (const Instance& instance : found) {
            addNote(list.notes, instance.rule->note());
            if (!instance.rule->hasAlternative()) continue;
            addNote(list.secondNotes, instance.rule->alternativeNote());
            list.secondReading = true;
        }
    }
    return true;
}

}  // namespace nerq::transcription
