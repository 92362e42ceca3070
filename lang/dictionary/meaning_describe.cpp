/*
 * Writes a parsed meaning tree as compact text: simple text in quotes, comments in parentheses,
 * alternatives in brackets with their separators and "?" when optional, the Aktionsart text in
 * angle brackets, and "_" wherever the tree records a blank. describeMeanings joins meanings and
 * variants with the separator bytes. describeVariant writes a variant's parts in order.
 * describePiece picks the writer by the piece's dynamic type and recurses through lists and
 * alternatives.
 */
#include "lang/dictionary/meaning_tree.h"

namespace nerq::dictionary {
namespace {

// Declared ahead because lists and pieces describe each other for nested alternatives.
void describePiece(const TDePiece& piece, std::string& out);

void describeList(const TPieceList& list, std::string& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // One blank between pieces regardless of the source; the blanks that the tree records show
        // as "_".
        if (i > 0) out += ' ';
        describePiece(list.piece(i), out);
    }
}

void describeComment(const TDePieceParenthese& c, std::string& out, bool withIndex) {
    if (c.blankBefore) out += '_';
    out += '(';
    out += c.text();
    out += ')';
    // Only a variant's own leading and closing comments carry "@" and the index of the variant
    // they are attached to.
    if (withIndex) out += '@' + std::to_string(c.variantIndex());
    if (c.blankAfter) out += '_';
}

void describeAlternat(const TDePieceAlternat& a, std::string& out) {
    if (a.leadingBlank) out += '_';
    out += '[';
    const auto& alternatives = a.alternatives();
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        describeList(a.alternative(i), out);
        if (i + 1 < alternatives.size()) out += alternatives.separator(i);
    }
    out += ']';
    if (a.optional) out += '?';
    if (a.trailingBlank) out += '_';
}

void describePiece(const TDePiece& piece, std::string& out) {
    if (const auto* c = dynamic_cast<const TDePieceParenthese*>(&piece)) return describeComment(*c, out, false);
    if (const auto* s = dynamic_cast<const TDePieceSimple*>(&piece)) {
        out += '\'' + s->text() + '\'';
        return;
    }
    if (const auto* a = dynamic_cast<const TDePieceAlternat*>(&piece)) return describeAlternat(*a, out);
    // A piece of none of these types adds nothing.
    if (const auto* l = dynamic_cast<const TPieceList*>(&piece)) return describeList(*l, out);
}

void describeVariant(const TDeMeaningVar& v, std::string& out) {
    const auto start = out.size();
    // Adds a blank only when this variant has already written something, so its first part starts
    // right after the separator.
    auto gap = [&] {
        if (out.size() > start) out += ' ';
    };
    if (v.aaText) {
        out += '<';
        describeList(*v.aaText, out);
        // The Aktionsart text's blank before its closing marker shows inside the angle brackets,
        // the blank after it outside.
        if (v.aaText->blankBefore) out += '_';
        out += '>';
        if (v.aaText->blankAfter) out += '_';
    }
    if (v.leadingComment) {
        gap();
        describeComment(*v.leadingComment, out, true);
    }
    if (v.pieces.size() > 0) {
        gap();
        describeList(v.pieces, out);
    }
    if (v.closingComment) {
        gap();
        describeComment(*v.closingComment, out, true);
    }
}

}  // namespace

std::string describeMeanings(const TDeStruct& structure) {
    std::string out;
    if (structure.leadingEmpty) out += "\x87 ";
    for (std::size_t m = 0; m < structure.meanings.size(); ++m) {
        if (m > 0) out += " \x87 ";
        const auto& variants = structure.meanings[m]->variants;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            if (v > 0) out += " \x86 ";
            describeVariant(*variants[v], out);
        }
    }
    return out;
}

}  // namespace nerq::dictionary
