#pragma once
// The variant forms of a base form: every stem value of the base form joined with each of its
// tails, a literal ending giving one line and a suffix code one line (or two) per matching
// chain line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/names/name_data.h"
#include "lang/names/name_options.h"
#include "lang/names/tail_description.h"

namespace nerq::names {

class TNameGenerator {
public:
    TNameGenerator(std::string_view optionLetters, NameData& data);

    // The variant lines of the base form as they are shown (first letters upper-cased), with
    // the overflow message line where a stem value had too many tails.
    const std::vector<std::string>& variants(std::string_view baseForm);
    // The variant lines written for the last base form; the message line does not count.
    std::size_t variantCount() const { return count_; }
    const NameOptions& options() const { return options_; }

private:
    void addStemValue(const std::string& stem, const std::vector<TTailDescription>& tails);
    void addLiteral(const std::string& stem, const TTailDescription& tail);
    void addCode(const std::string& stem, const TTailDescription& tail);
    bool addChainLine(const std::string& stem, const std::string& chain, std::string_view code,
                      const TTailDescription& tail);
    std::string note(std::string_view code) const;
    void writeLine(const std::string& stem, const std::string& ending, std::size_t tabs);

    NameOptions options_;
    NameData& data_;
    std::vector<std::string> list_;
    std::size_t count_ = 0;
};

// "*** Maximalzahl der Tailvarianten überschritten. ***" in CP1252.
const std::string& tooManyTailsLine();

}  // namespace nerq::names
