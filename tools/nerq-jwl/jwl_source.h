#pragma once
// The course dictionary as its authors write it: UTF-8, one "[headword]" line per entry followed
// by its key=value lines, entries in any order, lines beginning with "#" for the authors only.
// Stress may be written as a combining mark after the vowel or as "\acu " before it.
// From it comes the section file the lexicon store reads: CP1251 (German values CP1252), CR LF,
// entries sorted as the store compares names, a "_" line after every block of entries.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::jwl {

struct SourceEntry {
    std::string name;                // UTF-8 as written, with a stem mark "|" if any
    std::vector<std::string> lines;  // UTF-8
    int lineNumber = 0;              // of the header, for messages
};

// Raises NerqError ("Zeile N: …") for a line outside an entry or a header without "]".
std::vector<SourceEntry> readSource(std::string_view utf8);

// The section file of the entries. Raises NerqError for a character the code page lacks and for
// two headers the store could not tell apart.
std::string sectionFile(const std::vector<SourceEntry>& entries, int entriesPerBlock = 16);

}  // namespace nerq::jwl
