#pragma once
// The recordings of one course page: the files of a folder that match a name pattern with "*"
// and "?" ("/rec/p12_*.wav"). Only regular files directly in that folder count; links are
// never followed and never touched.
#include <string>
#include <vector>

namespace nerq::speech::recording {

struct PagePattern {
    std::string folder;  // the folder, "." when the pattern names none
    std::string name;    // the file-name pattern
};

// The viewer's path, Windows style or not.
PagePattern splitPagePattern(const std::string& path);

// The matching regular files, as full paths, in the order the file system lists them.
std::vector<std::string> pageFiles(const PagePattern& pattern);

// Deletes the page's files one after the other; the first that cannot be deleted ends it.
// False then.
bool deletePageFiles(const PagePattern& pattern);

}  // namespace nerq::speech::recording
