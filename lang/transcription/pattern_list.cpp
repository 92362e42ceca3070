#include "lang/transcription/pattern_list.h"

#include <algorithm>

#include "lang/transcription/phonetic_codes.h"
#include "lang/transcription/rule_file.h"

namespace nerq::transcription {
namespace {

struct Instance {
    const TChangePattern* rule;
    PatternMatch match;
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

std::size_t prefixSkip(std::string_view word) {
    static const std::string bez = cp1251("без"), bes = cp1251("бес"), nedo = cp1251("недо"),
                             ne = cp1251("не"), obez = cp1251("обез"), obes = cp1251("обес");
    if (word.starts_with(bez) || word.starts_with(bes)) return 3;
    if (word.starts_with(nedo)) return 4;
    if (word.starts_with(ne)) return 2;
    if (word.starts_with(obez) || word.starts_with(obes)) return 4;
    return 0;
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
}

bool TPatternList::apply(std::string& word, std::string_view previous, std::string_view next,
                         TWordList& list) const {
    std::string mask(word.size(), ' ');
    std::vector<Instance> found;
    for (const TChangePattern& rule : rules_) {
        if (!rule.leftContext().fits(previous) || !rule.rightContext().fits(next)) continue;
        const bool atStartOnly = rule.startAnchor() || rule.prefixAnchor();
        const std::size_t skip = rule.prefixAnchor() ? prefixSkip(word) : 0;
        for (std::size_t start = 0; start < word.size() && (start == 0 || !atStartOnly); ++start) {
            const auto match = rule.matchAt(word, start + skip, mask);
            if (!match) continue;
            std::fill_n(mask.begin() + std::ptrdiff_t(start), skip + match->length, 'x');
            found.push_back({&rule, *match});
        }
    }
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
    return !found.empty();
}

}  // namespace nerq::transcription
