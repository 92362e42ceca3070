#pragma once
// Russian text in Latin letters for German readers: ш as sch, ч as tsch, в as w. Only the
// pronunciation of the adjective ending -его/-ого (г spoken as в) needs the transcription.
#include <functional>
#include <string>
#include <string_view>

namespace nerq::dictionary {

// The phonetic code string of one CP1251 word (the phrase transcription with options "INP").
using WordSounds = std::function<std::string(std::string_view word)>;

// CP1251 text with stress marks ("\acu " and the like) in, CP1252 text out.
std::string transliterate(std::string_view text, const WordSounds& sounds);

}  // namespace nerq::dictionary
