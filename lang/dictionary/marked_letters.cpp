/*
 * Indexes a word whose letters may carry written marks. The constructor records where each
 * letter's run of leading marks starts and builds a lower-cased copy of the letters alone. The
 * word can then be split by a count of letters from its end with marks kept on their letters, and
 * endings can be tested on the plain letters.
 */
#include "lang/dictionary/marked_letters.h"

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "common/text/marks.h"

namespace nerq::dictionary {
namespace {

bool isWrittenMarkAt(std::string_view s, std::size_t i) {
    // The constructor calls this only with i below the size, so the subtraction cannot wrap; fewer
    // bytes than a mark means no mark here.
    if (s.size() - i < text::kMarkLength) return false;
    const std::string_view mark = s.substr(i, text::kMarkLength);
    return mark == text::kAcuteMark || mark == text::kGraveMark || mark == text::kDotMark ||
           mark == text::kObliqueMark;
}

}  // namespace

MarkedLetters::MarkedLetters(std::string_view marked) : marked_(marked) {
    std::size_t i = 0;
    while (i < marked.size()) {
        const std::size_t start = i;
        while (i < marked.size() && isWrittenMarkAt(marked, i)) i += text::kMarkLength;
        if (i == marked.size()) break;  // marks at the very end belong to no letter
        starts_.push_back(start);
        plain_ += text::cyrLower(marked[i]);
        ++i;
    }
}

// Cuts where the marks of the n-th letter from the end begin. For every count, before(n) + from(n)
// gives back the whole word.
std::string MarkedLetters::before(std::size_t lastLetters) const {
    if (lastLetters == 0) return marked_;
    if (lastLetters > starts_.size()) return std::string();
    return marked_.substr(0, starts_[starts_.size() - lastLetters]);
}

std::string MarkedLetters::from(std::size_t lastLetters) const {
    if (lastLetters == 0) return std::string();
    if (lastLetters > starts_.size()) return marked_;
    return marked_.substr(starts_[starts_.size() - lastLetters]);
}

bool MarkedLetters::endsWith(std::string_view plainEnding) const { return plain_.ends_with(plainEnding); }

// Counts the bytes that isVowel accepts, so it expects plain letters without marks.
int vowelCount(std::string_view plain) {
    int count = 0;
    for (const char c : plain) count += text::isVowel(c) ? 1 : 0;
    return count;
}

}  // namespace nerq::dictionary
