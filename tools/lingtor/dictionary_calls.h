#pragma once
// The course dictionary from the command line: entries looked up in the dictionary file, with
// the user dictionary on top. Texts are UTF-8 here; the store works in CP1251.
#include <string>

namespace nerq::dictionary {
class TJwlSections;
}

namespace nerq::lingtor {

struct DictionaryFiles {
    std::string dictionary;  // empty: "Jwl.jwl" in the course's "GR/JWL/" folder
    std::string user;        // empty: none
};

// The dictionary named by files, opened on first use and kept for the run (the user
// dictionary is reloaded when its file changes). Raises NerqError when it cannot be read.
dictionary::TJwlSections& courseEntries(const DictionaryFiles& files);

// The course's dictionary file ("Jwl.jwl" in the course's "GR/JWL/" folder); empty when the
// course folder is not set.
std::string courseDictionary();

// The entry of exactly that name, else every entry equal to it at the first level (marks,
// case, ё and qualifier ignored), as section text. A name that is not there, an unreadable
// dictionary and the user dictionary's problems are reported through the message sink.
std::string lookUpEntries(const DictionaryFiles& files, const std::string& name);

}  // namespace nerq::lingtor
