#pragma once
// The option letters of a name text: each flag is set when its letter occurs anywhere in the
// option string.
#include <string_view>

namespace nerq::names {

struct NameOptions {
    bool rich = false;          // "r": viewer rich text (charset word, colours, line words)
    bool descriptions = false;  // "m": a hidden pop-up description before each part of a coded ending
    bool headers = false;       // "h": a header line with the base form before its variants
    bool indent = false;        // "i": TABs in front of each variant
    bool count = false;         // "c": the header ends with the number of variants
    bool notes = false;         // "p": the usage note of the suffix code after the ending
    bool notePrefix = false;    // "z": the note is preceded by the code and ": "

    static NameOptions parse(std::string_view letters);
};

}  // namespace nerq::names
