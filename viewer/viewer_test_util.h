/*
 * Helpers for page tests. pageBytes turns UTF-8 literals into the mixed 8-bit bytes a page holds.
 * The describe functions flatten a parsed Page into one compact string that a test compares with a
 * single expected literal. describeBody and describeToolBar walk the model and rely on
 * describeItem, describeFormat and describeMacros for the pieces.
 */
#pragma once
// Helpers of the page tests: page bytes written as UTF-8 in the test source, and a page model
// in a short text form that a table can compare.
#include <string>
#include <string_view>

#include "common/text/codepage.h"
#include "viewer/page_model.h"

namespace nerq::viewer::testing {

// UTF-8 to page bytes: Cyrillic letters in CP1251, everything else in CP1252, as a page mixes
// them ({\cchs204 дом} Haus).
inline std::string pageBytes(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::decodeUtf8(utf8, pos);
        // U+0400 to U+04FF is the Unicode Cyrillic block; only those characters are encoded in
        // CP1251.
        const bool cyrillic = c >= 0x400 && c < 0x500;
        const int byte = text::fromUnicode(c, cyrillic ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252);
        // A negative result from fromUnicode is written as "?", so the output always has one byte
        // per decoded character.
        out += byte < 0 ? '?' : char(byte);
    }
    return out;
}

inline std::string describeFormat(const CharFormat& f) {
    std::string d;
    if (f.bold) d += "b";
    if (f.italic) d += "i";
    if (f.underline) d += "u";
    // A size of 20 half-points is left unmarked, so only other sizes show; halfPoints 24 gives
    // "fs24".
    if (f.halfPoints != 20) d += "fs" + std::to_string(f.halfPoints);
    if (f.colour)
        d += "#" + std::to_string(f.colour->red) + "," + std::to_string(f.colour->green) + "," +
             std::to_string(f.colour->blue);
    if (f.style != CharStyle::None) d += "cs" + std::to_string(int(f.style));
    // Bold italic at 24 half-points gives "{bifs24}"; a run with no marks adds nothing after its
    // quoted text.
    return d.empty() ? "" : "{" + d + "}";
}

inline std::string describeMacros(const MacroList& macros) {
    std::string d;
    for (const MacroCall& call : macros)
        d += (d.empty() ? "" : ";") + text::toDisplayUtf8(macroText(call), text::CodePage::Western1252);
    return d;
}

inline std::string describeItem(const Inline& item) {
    if (const auto* run = std::get_if<TextRun>(&item)) return "\"" + run->text + "\"" + describeFormat(run->format);
    if (std::holds_alternative<Tab>(item)) return "TAB";
    if (const auto* pic = std::get_if<Picture>(&item)) return "PIC(" + pic->name + ")";
    if (const auto* f = std::get_if<InputField>(&item)) {
        // The field's stored 8-bit value is decoded with the code page its cyrillic flag selects.
        const auto page = f->cyrillic ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252;
        return "FIELD(" + std::to_string(f->index) + (f->name.empty() ? "" : " " + f->name) +
               (f->cyrillic ? " cyr" : "") + " w" + std::to_string(f->widthChars) +
               (f->lines > 1 ? " lines" + std::to_string(f->lines) : "") + " \"" + text::toUtf8(f->value8, page) +
               "\"" + (f->onEnter.empty() ? "" : " " + describeMacros(f->onEnter)) + ")";
    }
    if (const auto* c = std::get_if<Choice>(&item))
        return std::string(c->radio ? "RADIO(" : "CHECK(") + std::to_string(c->index) + " " + c->name + " key" +
               c->key + ")";
    // Any item not matched above is read as a MacroButton; std::get throws std::bad_variant_access
    // if it holds another alternative.
    const auto& b = std::get<MacroButton>(item);
    return "BUTTON(" + describeMacros(b.macros) + (b.picture.empty() ? "" : " pic " + b.picture) +
           (b.caption.empty() ? "" : " \"" + b.caption + "\"") + ")";
}

// Paragraphs separated by " | ", a frame named in front ("hint:"), items by blanks.
inline std::string describeBody(const Page& page) {
    std::string d;
    for (const Paragraph& p : page.paragraphs) {
        if (!d.empty()) d += " | ";
        // The frame and centre prefixes are appended in this order and can combine, e.g.
        // "hint:centre:".
        if (p.frame == Frame::Page) d += "frame:";
        if (p.frame == Frame::Solution) d += "solution:";
        if (p.frame == Frame::Hint) d += "hint:";
        if (p.align == Align::Centre) d += "centre:";
        for (std::size_t i = 0; i < p.items.size(); ++i) d += (i ? " " : "") + describeItem(p.items[i]);
    }
    return d;
}

inline std::string describeToolBar(const Page& page) {
    std::string d;
    for (const ToolButton& b : page.toolBar)
        d += (d.empty() ? "" : " ; ") + describeMacros(b.macros) + " key[" + b.key + "] tip[" + b.tooltip + "] pic[" +
             b.picture + "]";
    return d;
}

}  // namespace nerq::viewer::testing
