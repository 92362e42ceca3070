#pragma once
// The three suffix lists of the names data, each bound to its file: the descriptions of the
// suffix characters (NamSufx.DAT, file order), the ending chains (NamKSuf.dat) and the usage
// notes (NamPrag.dat), both sorted case-insensitively by whole lines.
#include <string>
#include <vector>

#include "common/stream/file_lists.h"
#include "lang/names/suffix_lines.h"

namespace nerq::names {

class NameLists {
public:
    NameLists();

    // First load: finds the files in dataDir (ignoring case), reads them and shows the message
    // "<path> not loaded" for each list that has no lines.
    void load(const std::string& dataDir);
    // Later calls: a list whose file time changed is read again; a missing file leaves its
    // list as it is. No message is shown.
    void refresh();

    std::vector<std::string> fileNames() const;

    SuffixLines lines() const { return {descriptions_.lines(), chains_.lines(), notes_.lines()}; }

private:
    stream::TStringListK descriptions_;
    stream::TStringListK chains_;
    stream::TStringListK notes_;
};

}  // namespace nerq::names
