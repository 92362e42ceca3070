#pragma once
// The option letters of a German-equivalent request, turned into render flags. The letters
// are applied from left to right, so a later letter wins over an earlier one.
#include <string_view>

namespace nerq::dictionary {

enum class TDeBreak { Blank, Line, Paragraph };

struct TDeRenderFlags {
    bool restoreMarker = false;     // "!": a leading "!" or "°" is put back
    bool countLines = false;        // "#": the answer is the number of lines
    bool expand = false;            // "#", "m": one line per combination of alternatives
    bool languagePrefix = true;     // "\lang1031\cchs0 " in front of every variant
    bool defaultFont = false;       // "r": "\f0 " as prefix, alternatives "\~/ "
    bool plain = false;             // "-", "T": no groups, parentheses for optional parts
    bool plainTextOutput = false;   // "-": converted to plain text at the end
    bool exportedRichText = false;  // "T": converted to exported rich text at the end
    bool clipboardLinks = false;    // "C"
    bool listMode = false;          // "D": every variant followed by tab, entry name, line end
    bool separators = true;         // "," between variants, ";" between meanings ("s" off)
    bool orJoin = false;            // "o": " bzw. " and " oder " before the last
    TDeBreak meaningBreak = TDeBreak::Blank;
    TDeBreak variantBreak = TDeBreak::Blank;
    bool unrendered = false;          // "U"
    bool optionalShown = true;        // "f" hides optional parts
    bool commentsShown = true;        // "k" hides comments
    bool allGroupedComments = false;  // "m": a group's comments on every variant
    bool commentsGrey = true;
    bool optionalGrey = true;
    bool aktionsartShown = true;
    bool aktionsartIndented = false;  // "i"
    bool labels = false;              // "x": style and status labels in front
};

TDeRenderFlags meaningFlags(std::string_view options);

}  // namespace nerq::dictionary
