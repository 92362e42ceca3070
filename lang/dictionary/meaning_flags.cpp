/*
 * Turns the option letters into TDeRenderFlags by applying each letter in turn to a default
 * struct. Several letters set groups of flags, and plainMode holds the part shared by "-" and "T".
 * Letters not listed change nothing.
 */
#include "lang/dictionary/meaning_flags.h"

namespace nerq::dictionary {
namespace {

// Plain output carries neither the language prefix nor clipboard links.
void plainMode(TDeRenderFlags& f) {
    f.plain = true;
    f.languagePrefix = false;
    f.clipboardLinks = false;
}

void applyLetter(TDeRenderFlags& f, char letter) {
    switch (letter) {
    case '!': f.restoreMarker = true; break;
    case '#':
        // "#" forces one line per combination with paragraph breaks, so the later count of line
        // ends gives the number of combinations.
        f.countLines = true;
        f.expand = true;
        f.meaningBreak = TDeBreak::Paragraph;
        f.variantBreak = TDeBreak::Paragraph;
        f.clipboardLinks = false;
        break;
    case '+': f.languagePrefix = true; break;
    case '-':
        plainMode(f);
        f.plainTextOutput = true;
        f.exportedRichText = false;
        break;
    // "C" undoes the plain modes and expansion, but a later letter can turn them on again, as "Cm"
    // and "C#" do.
    case 'C':
        f.clipboardLinks = true;
        f.plain = f.plainTextOutput = f.exportedRichText = false;
        f.expand = false;
        break;
    case 'D': f.listMode = true; break;
    case 'L': f.meaningBreak = f.variantBreak = TDeBreak::Line; break;
    case 'P': f.meaningBreak = f.variantBreak = TDeBreak::Paragraph; break;
    case 'T':
        plainMode(f);
        f.exportedRichText = true;
        f.plainTextOutput = false;
        break;
    case 'U': f.unrendered = true; break;
    case 'c': f.languagePrefix = false; break;
    case 'f': f.optionalShown = false; break;
    case 'i': f.aktionsartIndented = true; break;
    case 'k': f.commentsShown = false; break;
    // Unlike "L" and "P", "l" and "p" change only the break between meanings.
    case 'l': f.meaningBreak = TDeBreak::Line; break;
    case 'm':
        f.expand = true;
        f.allGroupedComments = true;
        break;
    case 'o':
        f.orJoin = true;
        // A later "o" replaces breaks set by "L", "P", "l" or "p" with blanks.
        f.meaningBreak = f.variantBreak = TDeBreak::Blank;
        break;
    case 'p': f.meaningBreak = TDeBreak::Paragraph; break;
    case 'r': f.defaultFont = true; break;
    case 's': f.separators = false; break;
    case 'x': f.labels = true; break;
    default: break;  // letters of other requests and digits pass unnoticed
    }
}

}  // namespace

TDeRenderFlags meaningFlags(std::string_view options) {
    TDeRenderFlags flags;
    for (const char c : options) applyLetter(flags, c);
    return flags;
}

}  // namespace nerq::dictionary
