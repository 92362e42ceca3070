#pragma once
// The viewer's rich-text fragments (dictionary answers and articles) read into what a reader
// of the page sees: styled text runs, links to entries, pop-up notes around the text they
// explain, line and paragraph ends and simple tables. Writers for other media implement
// RichSink. Pictures, fonts, spacing and borders are the viewer's business and are dropped.
//
// Any bytes are read: braces that do not match, text cut off anywhere, groups nested far
// deeper than the viewer allows. Nothing is recursive.
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::text {

struct RichStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int characterStyle = 0;  // "\csN"
    int colour = 0;          // "\cfN"
    int background = 0;      // "\cbN"

    bool operator==(const RichStyle&) const = default;
};

// "{\&("name").VS(args)}" (an entry), "{\&TB(file,key,args)}" (a table of the viewer's), or
// another viewer macro.
struct RichLink {
    enum class Kind : unsigned char { Entry, Table, Other };
    Kind kind = Kind::Other;
    std::string target;  // UTF-8: the entry's headword with stress as combining marks; else the macro
    std::string call;    // what the viewer runs on a click: "VS(d)", "RSF(ASP,2fd)", "TB(JWL,ASPD,DIF)"
};

// "{\se{COMMAND\v HIDDEN TEXT}visible text}".
struct RichPopup {
    enum class Kind : unsigned char {
        Note,       // "\p": a note shown on a click
        Reference,  // "\r", "\newview", "\popup": a note that leads to another page
        Macro,      // "\m": a button that runs a viewer macro; its text only explains the button
    };
    Kind kind = Kind::Note;
    std::string command;  // UTF-8: what follows the command words ("Stil_p", "SetClipB('…',1)")
    std::string text;     // UTF-8: the hidden text, lines separated by '\n'
};

class RichSink {
public:
    virtual ~RichSink() = default;
    virtual void text(std::string_view utf8, const RichStyle& style) = 0;
    virtual void link(const RichLink& link, const RichStyle& style) = 0;
    virtual void lineBreak() = 0;
    virtual void paragraphEnd() = 0;
    virtual void tab() = 0;
    // Around the visible text a pop-up explains (which may be empty).
    virtual void popupBegin(const RichPopup& popup) = 0;
    virtual void popupEnd() = 0;
    // Tables: rows of cells; text between a row's begin and its cells' ends is in the cells.
    virtual void rowBegin() = 0;
    virtual void cellEnd() = 0;
    virtual void rowEnd() = 0;
    virtual void tableEnd() = 0;
};

// Reads a fragment whose text starts in the code page `start`. Every popupBegin gets its
// popupEnd, every rowBegin its rowEnd and every table its tableEnd, even when the text is cut off.
void readRichFragment(std::string_view rich, RichSink& sink, CodePage start);

}  // namespace nerq::text
