#pragma once
// The pronunciation samples of the course ("AUD/RUPRON.CIX"): one line per headword, the
// headword, a tab and pairs of hexadecimal digits. Each pair p is kept as the byte p + 1 (the
// sample numbers of the talking dictionary, shifted so that none is 0 in the original format).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/stream/file_lists.h"

namespace nerq::dictionary {

class TSampleList : public stream::TStringListMT {
public:
    // The sample bytes of a headword (matched ignoring case), or null when it has none.
    const std::string* samples(std::string_view headword) const;

    // The sample query for a headword; empty when the headword has no line.
    //  - a selector shorter than two characters: the headword;
    //  - "?>n" with "+" and n below the number of samples: "_:s<p>_<headword>_:P5" for each
    //    sample p (its pair value) joined, without the first character of the whole;
    //    "?>n" otherwise: the headword;
    //  - else the number after the first character is a byte value: the headword when the
    //    headword has that byte, else empty.
    std::string text(std::string_view headword, std::string_view selector) const;

    int size() const { return int(entries_.size()); }

protected:
    void clear() override;
    void parse(stream::TFStream& in) override;

private:
    std::vector<std::pair<std::string, std::string>> entries_;  // lower-cased headword, bytes
};

}  // namespace nerq::dictionary
