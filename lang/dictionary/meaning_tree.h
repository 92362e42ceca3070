#pragma once
// The tree of a German equivalent: meanings made of variants, a variant made of pieces (plain
// text, comments in parentheses, groups of alternatives, an Aktionsart text). Text is CP1252.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/meaning_flags.h"

namespace nerq::dictionary {

// Expansion stops here: beyond it a variant is shown with its alternatives side by side, so a
// value of a few dozen alternative groups cannot multiply into millions of lines.
inline constexpr std::size_t kMaxExpandedLines = 1 << 17;
inline constexpr std::size_t kMaxExpandedBytes = 1 << 23;

// Thrown by expand() when the lines would pass the limits above.
struct ExpansionTooLarge {};

struct EdgeBlanks {
    bool leading = false;
    bool trailing = false;
};

class TDePiece {
public:
    virtual ~TDePiece() = default;
    virtual EdgeBlanks edgeBlanks() const = 0;
    virtual void setEdgeBlanks(bool leading, bool trailing) = 0;
    // Appends the piece to `out` (linear in the size of the piece).
    virtual void render(const TDeRenderFlags& flags, std::string& out) const = 0;
    // Appends the piece to every line; alternatives multiply the lines.
    virtual void expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const = 0;
};

class TDePieceSimple : public TDePiece {
public:
    explicit TDePieceSimple(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::string& text() { return text_; }
    EdgeBlanks edgeBlanks() const override;
    void setEdgeBlanks(bool leading, bool trailing) override;
    void render(const TDeRenderFlags& flags, std::string& out) const override;
    void expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const override;

private:
    std::string text_;
};

// A comment: the text between the outer parentheses.
class TDePieceParenthese : public TDePieceSimple {
public:
    static constexpr int kCopy = -1;
    TDePieceParenthese(std::string text, int variantIndex)
        : TDePieceSimple(std::move(text)), variantIndex_(variantIndex) {}
    bool blankBefore = false;
    bool blankAfter = false;
    int variantIndex() const { return variantIndex_; }
    std::unique_ptr<TDePieceParenthese> copy() const;

    EdgeBlanks edgeBlanks() const override { return {blankBefore, blankAfter}; }
    void setEdgeBlanks(bool leading, bool trailing) override;
    void render(const TDeRenderFlags& flags, std::string& out) const override;
    void expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const override;

private:
    int variantIndex_;
};

// Ordered pieces, each with the separator that follows it: "/" or "|" between alternatives,
// kPlainSeparator otherwise.
class TPieceList : public TDePiece {
public:
    static constexpr char kPlainSeparator = '\x01';
    void add(std::unique_ptr<TDePiece> piece, char separator = kPlainSeparator);
    std::size_t size() const { return pieces_.size(); }
    const TDePiece& piece(std::size_t i) const { return *pieces_[i]; }
    TDePiece& piece(std::size_t i) { return *pieces_[i]; }
    char separator(std::size_t i) const { return separators_[i]; }
    void setSeparator(std::size_t i, char separator) { separators_[i] = separator; }
    // No pieces, or nothing but blanks: an alternative that makes its group optional.
    bool isBlank() const;

    EdgeBlanks edgeBlanks() const override;
    void setEdgeBlanks(bool leading, bool trailing) override;
    void render(const TDeRenderFlags& flags, std::string& out) const override;
    void expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const override;

private:
    std::vector<std::unique_ptr<TDePiece>> pieces_;
    std::string separators_;
};

// Alternatives in square brackets; each alternative is a TPieceList.
class TDePieceAlternat : public TDePiece {
public:
    TPieceList& alternatives() { return alternatives_; }
    const TPieceList& alternatives() const { return alternatives_; }
    const TPieceList& alternative(std::size_t i) const {
        return static_cast<const TPieceList&>(alternatives_.piece(i));
    }
    bool optional = false;
    bool leadingBlank = false;
    bool trailingBlank = false;

    EdgeBlanks edgeBlanks() const override;
    void setEdgeBlanks(bool leading, bool trailing) override;
    void render(const TDeRenderFlags& flags, std::string& out) const override;
    void expand(const TDeRenderFlags& flags, std::vector<std::string>& lines) const override;

private:
    void renderChoices(const TDeRenderFlags& flags, std::string& out) const;
    TPieceList alternatives_;
};

// The Aktionsart text between two 0x02 markers in front of a variant.
class TDePieceAAText : public TPieceList {
public:
    bool blankBefore = false;  // a blank before the closing marker
    bool blankAfter = false;   // a blank after the closing marker
};

class TDeStruct;

class TDeMeaningVar {
public:
    TDeMeaningVar(const TDeStruct& owner, int index) : owner_(&owner), index_(index) {}
    const TDeStruct& owner() const { return *owner_; }
    int index() const { return index_; }
    TPieceList pieces;
    std::unique_ptr<TDePieceParenthese> leadingComment;
    std::unique_ptr<TDePieceParenthese> closingComment;
    std::unique_ptr<TDePieceAAText> aaText;

private:
    const TDeStruct* owner_;
    int index_;
};

class TDeMeaning {
public:
    explicit TDeMeaning(const TDeStruct& owner) : owner_(&owner) {}
    const TDeStruct& owner() const { return *owner_; }
    std::vector<std::unique_ptr<TDeMeaningVar>> variants;

private:
    const TDeStruct* owner_;
};

class TDeStruct {
public:
    TDeStruct(std::string text, std::string name) : source(std::move(text)), entryName(std::move(name)) {}
    TDeStruct(const TDeStruct&) = delete;
    TDeStruct& operator=(const TDeStruct&) = delete;
    std::vector<std::unique_ptr<TDeMeaning>> meanings;
    std::string source;
    std::string entryName;      // the owning entry's name, written after each line in list mode
    std::string errors;         // every parse error: CR LF, message, " bei: ", CR LF, rest of the text
    bool leadingEmpty = false;  // the value began with "‡"
};

// A readable form of the tree, for tests and diagnostics: meanings joined by " ‡ ", variants by
// " † ", pieces by blanks; 'text', (comment)@variant, [alternatives]? (optional), <Aktionsart>,
// "_" marks a blank flag on the side it stands.
std::string describeMeanings(const TDeStruct& structure);

}  // namespace nerq::dictionary
