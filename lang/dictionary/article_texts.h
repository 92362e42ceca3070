#pragma once
// Article parts that point into the course's text files: text types (DTA, RTA), text blocks
// (SGB) in "Texts.dat", media items (KMB ... KMV) in "S.Dat"; and the government (REK), the
// stored forms (RAW), the German equivalent of the first component (FG) and the Russian
// definitions whose "{...}" parts are links (RDF, RKT).
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// No options: the stored name of the text block; "D"/"R" (DTA: "D", RTA: "R" by default with
// "T") its German or Russian text from "Texts.dat".
std::string renderTextBlock(const TJwlSection& entry, std::string_view key, char defaultLetter, std::string_view options);

// No options: the stored "FILE..\KEY"; "?": "\true " when there is one; other options: the
// viewer's table macro {\&TB(FILE,KEY,OPTIONS)}.
std::string renderMediaItem(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view key,
                            std::string_view options);

// "L": "transitiv"/"intransitiv" and the options after "L" ("vermutlich" for a placeholder
// entry); else "t" or "i".
std::string renderGovernment(const TJwlSection& entry, std::string_view options);

// No options: the stored forms; "T": as Cyrillic text, the forms separated by ", ".
std::string renderStoredForms(const TJwlSection& entry, std::string_view options);

// The stored FG, else the German equivalent of the first component.
std::string renderComponentEquivalent(RequestEvaluator& evaluator, const TJwlSection& entry);

// The entry's value of key; '"' stands for the aspect partner's value (verbs).
std::string ownOrPartnerValue(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view key);

// Every "{NAME}" of the value as a link to the entry NAME.
std::string withEntryLinks(std::string_view value);

}  // namespace nerq::dictionary
