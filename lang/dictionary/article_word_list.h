#pragma once
// Word lists: the items of a list request (headwords; "_" a paragraph break; a leading "%"
// marks an item; a "|" attaches a note, list_postprocess.h) as links to their entries, in one
// column or in a table of columns.
//
// The format string is "OPTIONS,SEPARATOR,LAST SEPARATOR,NOTE TEMPLATE" (separators ", " and
// " und " by default; a separator cannot hold a comma, the rich text "\'2c" stands for one). A
// SEPARATOR beginning with a digit 1-9 asks for that many columns; its text after the digit
// goes right after the table's "\trowd". The NOTE TEMPLATE is the rest of the format, commas
// included: when it holds "%1 ", every item with a note is followed by the template with "%1 "
// replaced by the note (the note's "%" signs removed). The OPTIONS are the links' arguments,
// except:
//   "=csSTYLE="  the links' style (cut out of the arguments);
//   "i"          plain text instead of links: qualifiers stripped, each item once;
//   "!"          links to the aspect table of the item instead of its entry;
//   "?"          the item's rarity (NE ending in "U" or "S") after it;
//   "t0"-"t3"    taboo threshold: items whose style layer is above it are left out, and a note
//                says so;
//   "_"          ignored (a remembered paragraph mark of the list request).
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

struct WordListFormat {
    std::string arguments;               // of every link
    std::string style;                   // before the arguments of every link
    std::string separator = ", ";
    std::string lastSeparator = " und ";
    int columns = 0;                     // 0: one running line
    std::string rowText;                 // after "\trowd" of a table
    std::string noteTemplate;            // "%1 " stands for an item's note
    bool plain = false;
    bool aspectLinks = false;
    bool rarity = false;
    int tabooThreshold = -1;             // -1: nothing left out
};

WordListFormat parseWordListFormat(std::string_view format);

// The items as word list; the entry named currentName is set in bold (in "\cf8 " when plain).
// entry is the entry whose list it is (its dictionary holds the items).
std::string renderWordList(RequestEvaluator& evaluator, const TJwlSection& entry, const std::vector<std::string>& items,
                           const WordListFormat& format, std::string_view currentName);

}  // namespace nerq::dictionary
