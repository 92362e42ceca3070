#pragma once
// Requests to entries of the course dictionary from the command line. Texts are UTF-8 here;
// the dictionary works in CP1251 (Russian) and CP1252 (German).
#include <string>

#include "tools/lingtor/dictionary_calls.h"

namespace nerq::lingtor {

// The answer of the request for the entry of that name, as UTF-8: German answers through
// CP1252, Russian ones through CP1251; inside rich text "\cchs204" and "\cchs0" switch
// between the two for the rest of their group, and names in viewer links are Russian. A name the dictionary does not have is reported through the message sink
// (the answer is then the one of an empty entry). With diagnostics, the renderers write their
// error texts into the answer and the dictionary's consistency messages go to standard error.
std::string requestAnswer(const DictionaryFiles& files, const std::string& name, const std::string& request,
                          bool diagnostics);

// The entry a typed name means: the one of exactly that name, else the only one equal to it
// when stress, case and ё are not counted (key becomes its name). Several such entries are
// listed and not asked (false); for none the request goes to an empty placeholder, as the
// engine does for every missing name, and this is said.
bool entryOf(dictionary::TJwlSections& entries, std::string& key, const std::string& typed);

// The answer text (CP1251/CP1252 as above) for the request's key as UTF-8.
std::string answerToUtf8(const std::string& answer, const std::string& request);

}  // namespace nerq::lingtor
