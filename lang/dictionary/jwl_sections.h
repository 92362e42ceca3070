#pragma once
// The course dictionary: the lexicon store whose sections are dictionary entries (TJwlSection),
// with the candidate search of the article engine, placeholders for names that are missing,
// the maintainer's message text, the pronunciation samples and the small auxiliary files
// "S.Dat" and "Texts.dat" beside the dictionary.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/jwl_section.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::sections {
class TIniDataSortedSections;
}

namespace nerq::dictionary {

class TSampleList;

// Flags of TJwlSections::lookup.
namespace lookup_flag {
inline constexpr std::uint16_t kExactReal = 0x0001;          // an exact real entry is the only answer
inline constexpr std::uint16_t kMergeBaseVariants = 0x0002;  // keep one of an entry and its BV variant
inline constexpr std::uint16_t kSkipAuthored = 0x0004;       // leave out entries with UR
inline constexpr std::uint16_t kSkipExactName = 0x0008;      // leave out the entry of exactly that name
inline constexpr std::uint16_t kNoHomonymNumbers = 0x0010;   // no "name (2)", no verbs named "-..."
inline constexpr std::uint16_t kNoDashNames = 0x0020;        // no names beginning with "-"
inline constexpr std::uint16_t kSameQualifier = 0x0040;      // a qualifier in the query must match
inline constexpr std::uint16_t kNoTaboo = 0x0100;            // no SE beginning with "o" or "v"
inline constexpr std::uint16_t kNoPersonsOrPlaces = 0x0200;  // no word class 8 or 24-31
inline constexpr std::uint16_t kNoPhrasesOrUnlisted = 0x0400; // no classes 46, 47, no status "p"
}  // namespace lookup_flag

// The two auxiliary section files, read with the sorted-sections reader.
enum class AuxiliaryFile {
    S,      // "S.Dat": model verbs by conjugation class and other tables
    Texts,  // "Texts.dat": text blocks
};

class TJwlSections : public lexicon::TLexSections {
public:
    static constexpr std::size_t kMaxResultName = 140;

    TJwlSections();
    ~TJwlSections() override;

    // Opens the dictionary file; its folder becomes the data directory and, unless one was
    // set, the folder of the text files.
    void open(const std::string& path, std::size_t blockBytes = kBlockBytes);

    // The entry of exactly that name (placeholders included), or null.
    JwlSection find(std::string_view name);
    // The entry a name with an optional qualifier denotes (the lexicon store's choice), or null.
    JwlSection pick(std::string_view name);
    // find, else pick: how relation values (B, R, BV, TO, K1..K6) are resolved.
    JwlSection resolve(std::string_view name);
    // The visible entries equal to name at the first comparison level (the lexicon store's
    // collect); empty, with the error in the message text, when the file cannot be read.
    std::vector<JwlSection> collectEntries(std::string_view name);
    // find; when there is none, a placeholder of that name (body "-") is made, registered and
    // returned. Never null.
    JwlSection findOrCreate(std::string_view name);

    // The candidate search (lookup_flag): -1 no candidate, 0 the exact real entry (kExactReal),
    // 1 one candidate (name becomes its name, at most kMaxResultName bytes), 2 several. The
    // names found are resultNames() until the next search. Raises NerqError when a block of
    // the dictionary file cannot be read.
    int lookup(std::string& name, std::uint16_t flags);
    // lookup of the name with a "-" added at its end (dashAtEnd) or its start, unless it has one
    // there already; when no name found begins or ends with "-", the name without the added dash
    // is looked up again (with kExactReal when tryBoth).
    int lookupWithDash(std::string& name, bool dashAtEnd, bool tryBoth);
    const std::vector<std::string>& resultNames() const { return resultNames_; }

    // 0 to 3 from the first letter of SE of the entry of that name ("d" 1, "v" 2, "o" 3).
    int tabooLevel(std::string_view name);

    // The pronunciation-sample query for a headword ("AUD/RUPRON.CIX" two folders above the
    // data directory, loaded on first use): see TSampleList::text.
    std::string sampleText(std::string_view headword, std::string_view selector);

    // The value of key in section of an auxiliary file in the text folder (opened on first use);
    // empty when the file, the section or the key is missing.
    std::string auxiliaryValue(AuxiliaryFile file, std::string_view section, std::string_view key);

    // The lexicon store's clear, and the auxiliary readers and the sample list are let go. A call
    // made while a clear runs does nothing.
    void clear() override;

    // When set, renderers write their error texts into the output.
    bool diagnostics() const { return diagnostics_; }
    void setDiagnostics(bool on) { diagnostics_ = on; }
    // Transcriptions written as Unicode IPA (rich-text \u escapes) instead of the phonetic font's
    // bytes: for readers without that font (the terminal, a web page, the page window).
    bool unicodeTranscription() const { return unicodeTranscription_; }
    void setUnicodeTranscription(bool on) { unicodeTranscription_ = on; }

    // Consistency problems found while relations are resolved, for the dictionary's maintainer.
    const std::string& messageText() const { return messageText_; }
    void appendMessage(std::string_view text) { messageText_ += text; }
    void clearMessageText() { messageText_.clear(); }

    const std::string& dataDirectory() const { return dataDirectory_; }
    void setDataDirectory(std::string dir);
    const std::string& textDirectory() const { return textDirectory_; }
    void setTextDirectory(std::string dir);

    // The order of an entry's lines when it is written back sorted.
    bool lineBefore(std::string_view a, std::string_view b) const override;

    std::unique_ptr<sections::TSection> createSection(std::string name, std::string body) const override;

protected:
    lexicon::LexSectionPtr makeSection(std::string name, std::string body, bool user) override;

private:
    friend class TJwlSection;
    // Relation chains (B of B of ...) are followed by nested calls; past this depth an entry is
    // treated as a cycle, so a long chain in a damaged file cannot exhaust the stack.
    static constexpr int kMaxRelationDepth = 48;

    std::vector<JwlSection> candidates(std::string_view name, std::uint16_t flags);
    sections::TIniDataSortedSections& auxiliaryReader(AuxiliaryFile file);
    TSampleList& samples();

    std::vector<std::string> resultNames_;
    std::string messageText_;
    bool diagnostics_ = false;
    bool unicodeTranscription_ = false;
    bool clearing_ = false;
    int relationDepth_ = 0;
    std::string dataDirectory_;
    std::string textDirectory_;
    bool textDirectorySet_ = false;
    std::unique_ptr<sections::TIniDataSortedSections> auxiliary_[2];
    std::unique_ptr<TSampleList> samples_;
};

// The entry behind a section of the dictionary store; null for any other section.
JwlSection asEntry(const lexicon::ConstSection& section);

}  // namespace nerq::dictionary
