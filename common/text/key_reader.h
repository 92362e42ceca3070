#pragma once
// Readers that turn a key (8-bit text that may hold rich-text control words such as "\acu ")
// into the value sequences the multi-level key comparison compares.
//
// The end of the view reads as NUL. NUL, 0x03 (part separator) and CR end a key; no reader ever
// steps over them, so a key's parts stay apart and nothing past the view is touched.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "common/text/key_charset.h"
#include "common/text/rich_scanner.h"

namespace nerq::text {

// Where a reader stopped.
enum class KeyEnd {
    End,        // NUL or the end of the view
    Stopped,    // CR, or a blank before "(" when a gloss ends the key
    Separator,  // 0x03: another part follows
};

// Position and character set of one key being read; the set changes at "\cchs<n>".
class KeyCursor {
public:
    KeyCursor(std::string_view key, int charset)
        : begin_(reinterpret_cast<const unsigned char*>(key.data())),
          pos_(begin_),
          end_(begin_ + key.size()),
          charset_(charset) {}

    unsigned char peek() const { return pos_ != end_ ? *pos_ : 0; }
    unsigned char peekNext() const { return pos_ != end_ && pos_ + 1 != end_ ? pos_[1] : 0; }
    void advance() { ++pos_; }

    int charset() const { return charset_; }

    // The whole key, the text read so far and the text from the current position on.
    std::string_view key() const {
        return {reinterpret_cast<const char*>(begin_), static_cast<std::size_t>(end_ - begin_)};
    }
    std::size_t offset() const { return static_cast<std::size_t>(pos_ - begin_); }
    std::string_view consumed() const { return {reinterpret_cast<const char*>(begin_), offset()}; }
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(pos_), static_cast<std::size_t>(end_ - pos_)};
    }
    void skip(std::size_t count) { pos_ += count; }
    KeyEnd endKind() const;

    // Reads the control word or symbol whose backslash is at the cursor, seeing at most `window`
    // bytes from the backslash on, and steps over it; switches the character set at "\cchs<n>".
    RichToken readControlWord(const RichScanOptions& options, std::size_t window);

private:
    const unsigned char* begin_;
    const unsigned char* pos_;
    const unsigned char* end_;
    int charset_;
};

inline bool endsKey(unsigned char byte) { return byte == 0 || byte == 0x03 || byte == '\r'; }

// Bytes whose primary value is the table entry itself; 0 sends the byte the slow way.
using DirectTable = std::array<unsigned char, 256>;

namespace detail {
extern const DirectTable kWesternDirect;
extern const DirectTable kCyrillicDirect;
extern const DirectTable kOtherCharsetDirect;
}  // namespace detail

// The first level: base letters only. Marks, control words, parenthesised and quoted groups are
// skipped, case and ё are folded; bytes without weight are skipped and may be collected.
class PrimaryReader {
public:
    PrimaryReader(std::string_view key, int charset) : cursor_(key, charset) {
        useCharset(charset);
    }

    // Next value, 0 at the end of the key.
    int next() {
        if (pending_ != 0) return std::exchange(pending_, 0);
        for (;;) {
            const unsigned char byte = cursor_.peek();
            if (const int value = (*direct_)[byte]; value != 0) {
                cursor_.advance();
                return value;
            }
            if (const int value = readSpecial(byte); value >= 0) return value;
        }
    }

    // The fast lane of comparisons: reads both keys on while their bytes stand for themselves
    // (letters; stress marks are stepped over). Returns the order of the first values that
    // differ, or 0 when a reader has come to a byte that needs next().
    static int compareDirectRun(PrimaryReader& a, PrimaryReader& b);

    // The value of a key's first byte when that byte stands for itself, else 0.
    static int firstDirectValue(std::string_view key, int charset) {
        return key.empty() ? 0 : (*directTable(charset))[static_cast<unsigned char>(key[0])];
    }

    // Bytes without weight skipped from now on are appended to `sink` (null: not collected).
    void collectInto(std::string* sink) { collected_ = sink; }
    bool skippedWeightless() const { return skippedWeightless_; }
    const KeyCursor& cursor() const { return cursor_; }

private:
    int readSpecial(unsigned char byte);  // -1: skipped, read on
    void skipGroup();
    void skipControlWord();
    void useCharset(int charset) { direct_ = directTable(charset); }
    static const DirectTable* directTable(int charset) {
        return charset == kCyrillicCharset  ? &detail::kCyrillicDirect
               : charset == kWesternCharset ? &detail::kWesternDirect
                                            : &detail::kOtherCharsetDirect;
    }

    KeyCursor cursor_;
    const DirectTable* direct_ = nullptr;
    int pending_ = 0;
    std::string* collected_ = nullptr;
    bool skippedWeightless_ = false;
};

// Which differences a level reader reports.
struct LevelSwitches {
    bool yoEqualsYe = true;
    bool ignoreMarks = true;
    bool glossEndsKey = false;  // a blank before "(" ends the key
    bool graveAsAcute = true;
    bool foldCase = true;
    bool skipWeightless = true;
};

// Values of the finer levels. Letters give their byte value (so 0 stays the end); a control word
// gives kControlWord followed by its mark value.
class LevelReader {
public:
    static constexpr int kControlWord = 256;

    LevelReader(std::string_view key, int charset, LevelSwitches switches)
        : cursor_(key, charset), switches_(switches) {}

    // Next value, 0 at the end of the key.
    int next();
    const KeyCursor& cursor() const { return cursor_; }

private:
    int readControlWord();                // 0 or less: nothing to report
    int letterValue(unsigned char byte);  // 0: skipped
    int cyrillicValue(unsigned char byte) const;

    KeyCursor cursor_;
    LevelSwitches switches_;
    int pending_ = 0;
};

// Offset of the "(" that opens a parenthesised part ending `text`, or npos when `text` does not
// end in such a part.
std::size_t trailingGlossStart(std::string_view text);

}  // namespace nerq::text
