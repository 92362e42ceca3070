#pragma once
// Plain-text conversions of the viewer's rich text: braces group, a backslash starts a control
// word ("\cchs204 ", "\c3 ") or escapes one character ("\~", "\{").
#include <string>
#include <string_view>

namespace nerq::text {

struct PlainTextOptions {
    bool keepCharset = false;  // write "\cchs" n and a blank again
    bool keepColour = false;   // write "\c" again (with n and a blank when n > 0)
};

// Braces are dropped; "\+", "\-", "\." are dropped; "\0", "\=", "\~" become a blank; "\_" a
// hyphen; a backslash before any other non-letter gives that character. A control word (a
// backslash and ASCII letters, then digits that form its number n and hyphens, which are
// ignored; one blank after it is consumed) is dropped, except "\cchs" n, which sets the current
// character set, and "\c" under the options. While the character set is 238 and keepCharset is
// off, the letters with diacritics of code page 1250 are folded to their base letters.
std::string richToPlainText(std::string_view rich, const PlainTextOptions& options = {});

// Braces are dropped; "\+", "\,", "\." are dropped; "\0" and "\=" become "\~"; "\:" becomes
// ", "; "\cchs" n becomes "\f" with 10 (n = 204), 15 (238), 16 (162) or 0 (0), any other n leaves
// only the backslash; "\softline" is dropped with its blank; every other control word and
// backslash pair is copied, and a blank that ended a control word is written again.
std::string richToExportedRichText(std::string_view rich);

// The base letter of a code page 1250 letter with a diacritic (Č → C, ł → l), µ → m; every other
// byte unchanged.
char foldCentralEuropean(char c);

}  // namespace nerq::text
