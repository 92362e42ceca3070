#pragma once
// The four rule files of a course, loaded once: the clitic lists, the schwa words and the
// spelling rules.
#include <string>

#include "lang/transcription/clitic_list.h"
#include "lang/transcription/pattern_list.h"

namespace nerq::transcription {

struct RuleTables {
    TKlitikaList proclitics;  // ProKlit.txt
    TKlitikaList enclitics;   // Enklit.txt
    TSchwaList schwaWords;    // EAsSchwa.txt
    TPatternList patterns;    // RuPtPat.txt and RuPtPatC.txt
};

// Loads the files from the rule folder, found without regard to the case of their names. Each
// missing file is reported through the message box as its path and " nicht gef.", in the
// order ProKlit.txt, Enklit.txt, EAsSchwa.txt, RuPtPat.txt, and its table stays empty. An
// empty folder name means that no course is registered: nothing is read and nothing reported.
RuleTables loadRuleTables(const std::string& dataDir);

}  // namespace nerq::transcription
