#include "common/text/key_reader.h"

#include <algorithm>

#include "common/text/case_map.h"
#include "common/text/key_weight.h"

namespace nerq::text {
namespace {

constexpr unsigned char kYoCapital = 0xA8, kYoSmall = 0xB8;
constexpr unsigned char kYeCapital = 0xC5, kZheCapital = 0xC6;
constexpr unsigned char kSharpS = 0xDF;
constexpr std::size_t kMaxControlWord = 10;  // bytes after the backslash, ending byte included
constexpr long long kMaxNumber = 99999;      // "\cchs" numbers saturate here
constexpr std::string_view kKeyEnds{"\0\x03\r", 3};

// The first level steps over a lower-case name, its digits and one blank; a backslash right after
// the word goes with it, so that "\\" is weightless.
constexpr RichScanOptions kPrimaryControlWords{
    .name = RichScanOptions::Name::LowerLetters,
    .parameter = RichScanOptions::Parameter::Digits,
    .delimiters = " \\",
    .otherBytesAreSymbols = false,
    .hexBytes = false,
    .groups = false,
};

// The finer levels read "\\" and "\_" as an escaped backslash; a control word takes further
// letters, digits and hyphens and then whatever byte ended it, within its window.
constexpr RichScanOptions kLevelControlWords{
    .name = RichScanOptions::Name::LowerLetters,
    .parameter = RichScanOptions::Parameter::Digits,
    .trailingWordBytes = true,
    .anyDelimiter = true,
    .symbols = "\\_",
    .otherBytesAreSymbols = false,
    .hexBytes = false,
    .groups = false,
};

// Every byte whose value is its Western weight, except those that end the key, need a look at
// their neighbours or have no weight: they go the slow way.
constexpr DirectTable makeWesternDirect() {
    DirectTable t{};
    for (int b = 0; b < 256; ++b) t[b] = kWesternWeight[b];
    for (const int b : {0x00, 0x03, int('\r'), int(' '), int(kSharpS)}) t[b] = 0;
    return t;
}

constexpr DirectTable makeCyrillicDirect() {
    DirectTable t = makeWesternDirect();
    t[kYoCapital] = t[kYoSmall] = kYeCapital;
    for (int b = 0xC0; b <= 0xDF; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 0xE0; b <= 0xFF; ++b) t[b] = static_cast<unsigned char>(b - 0x20);
    return t;
}

// Any other character set keeps the letters of its upper half as they are.
constexpr DirectTable makeOtherCharsetDirect() {
    DirectTable t = makeWesternDirect();
    t[kYoCapital] = kYoCapital;
    t[kYoSmall] = kYoSmall;
    for (int b = 0xC0; b <= 0xFF; ++b) t[b] = static_cast<unsigned char>(b);
    return t;
}

// Bytes that stand for themselves, read on a key from some position; "\acu " and "\gra ", by far
// the most frequent control words, are stepped over on the way.
class DirectRun {
public:
    DirectRun(std::string_view text, const DirectTable& direct) : text_(text), direct_(direct) {}

    // The value at the current position, 0 when the byte there needs the slow way.
    int value() {
        for (;;) {
            const auto byte = static_cast<unsigned char>(pos_ < text_.size() ? text_[pos_] : 0);
            if (const int value = direct_[byte]; value != 0 || byte != '\\') return value;
            const std::string_view mark = text_.substr(pos_, kStressMarkLength);
            if (mark != "\\acu " && mark != "\\gra ") return 0;
            pos_ += kStressMarkLength;
        }
    }
    void advance() { ++pos_; }
    std::size_t position() const { return pos_; }

private:
    static constexpr std::size_t kStressMarkLength = 5;
    std::string_view text_;
    const DirectTable& direct_;
    std::size_t pos_ = 0;
};

bool startsSkippedGroup(unsigned char b) {
    return b == '"' || b == '%' || b == '(' || b == '*' || b == '+';
}

int markValue(std::string_view name, bool graveAsAcute) {
    if (name == "acu") return 2;
    if (name == "gra") return graveAsAcute ? 2 : 3;
    if (name == "hat") return 4;
    if (name == "cir") return 5;
    if (name == "upl") return 6;
    if (name == "dot") return 7;
    return 9;
}

}  // namespace

KeyEnd KeyCursor::endKind() const {
    switch (peek()) {
        case 0:
            return KeyEnd::End;
        case 0x03:
            return KeyEnd::Separator;
        default:
            return KeyEnd::Stopped;
    }
}

RichToken KeyCursor::readControlWord(const RichScanOptions& options, std::size_t window) {
    std::string_view seen = rest().substr(0, window);
    // A word that takes any byte as its end must not take the end of the key.
    if (options.anyDelimiter) seen = seen.substr(0, seen.find_first_of(kKeyEnds));
    const RichToken token = readRichToken(seen, 0, options);
    if (token.kind == RichTokenKind::ControlWord && token.name == "cchs" && token.hasParameter)
        charset_ = static_cast<int>(std::min(token.parameter, kMaxNumber));
    skip(token.length);
    return token;
}

namespace detail {
constinit const DirectTable kWesternDirect = makeWesternDirect();
constinit const DirectTable kCyrillicDirect = makeCyrillicDirect();
constinit const DirectTable kOtherCharsetDirect = makeOtherCharsetDirect();
}  // namespace detail

int PrimaryReader::compareDirectRun(PrimaryReader& a, PrimaryReader& b) {
    if (a.pending_ != 0 || b.pending_ != 0) return 0;
    DirectRun runA(a.cursor_.rest(), *a.direct_), runB(b.cursor_.rest(), *b.direct_);
    int order = 0;
    for (;;) {
        const int valueA = runA.value(), valueB = runB.value();
        if (valueA == 0 || valueB == 0) break;
        if (valueA != valueB) {
            order = valueA < valueB ? -1 : 1;
            break;
        }
        runA.advance();
        runB.advance();
    }
    a.cursor_.skip(runA.position());
    b.cursor_.skip(runB.position());
    return order;
}

int PrimaryReader::readSpecial(unsigned char byte) {
    if (endsKey(byte)) return 0;
    if (byte == ' ') {
        cursor_.advance();
        const unsigned char next = cursor_.peek();
        return next == 0 || next == '(' ? -1 : ' ';
    }
    if (startsSkippedGroup(byte)) {
        skipGroup();
        return -1;
    }
    if (byte == '\\') {
        skipControlWord();
        return -1;
    }
    cursor_.advance();
    if (byte == kSharpS && cursor_.charset() == kWesternCharset) {
        pending_ = 'S';
        return 'S';
    }
    skippedWeightless_ = true;
    if (collected_ != nullptr) collected_->push_back(static_cast<char>(byte));
    return -1;
}

void PrimaryReader::skipGroup() {
    cursor_.advance();
    while (!endsKey(cursor_.peek())) {
        const unsigned char byte = cursor_.peek();
        cursor_.advance();
        if (byte == ')') return;
    }
}

void PrimaryReader::skipControlWord() {
    cursor_.readControlWord(kPrimaryControlWords, std::string_view::npos);
    useCharset(cursor_.charset());
}

int LevelReader::next() {
    if (pending_ != 0) return std::exchange(pending_, 0);
    for (;;) {
        const unsigned char byte = cursor_.peek();
        if (endsKey(byte)) return 0;
        if (byte == ' ' && switches_.glossEndsKey && cursor_.peekNext() == '(') return 0;
        if (byte == '\\') {
            if (const int value = readControlWord(); value > 0) return value;
            continue;
        }
        cursor_.advance();
        if (const int value = letterValue(byte); value > 0) return value;
    }
}

int LevelReader::readControlWord() {
    const RichToken token = cursor_.readControlWord(kLevelControlWords, 1 + kMaxControlWord);
    if (token.kind == RichTokenKind::ControlSymbol) return letterValue('\\');
    if (switches_.ignoreMarks) return -1;
    pending_ = markValue(token.name, switches_.graveAsAcute);
    return kControlWord;
}

int LevelReader::letterValue(unsigned char byte) {
    const int charset = cursor_.charset();
    if (charset == kCyrillicCharset && (byte >= 0xC0 || byte == kYoCapital || byte == kYoSmall)) {
        return cyrillicValue(byte);
    }
    if (charset == kWesternCharset && byte == kSharpS && !switches_.yoEqualsYe) {
        pending_ = switches_.foldCase ? 'S' : 's';
        return pending_;
    }
    if (westernWeight(byte) != 0) {
        return switches_.foldCase ? static_cast<unsigned char>(westUpper(static_cast<char>(byte)))
                                  : byte;
    }
    return switches_.skipWeightless ? 0 : byte;
}

int LevelReader::cyrillicValue(unsigned char byte) const {
    const int smallOffset = switches_.foldCase ? 0 : 0x20;
    const int yo = switches_.yoEqualsYe ? kYeCapital : kZheCapital;  // ё right after е
    if (byte == kYoCapital) return yo;
    if (byte == kYoSmall) return yo + smallOffset;
    if (byte < 0xE0) return byte;
    return byte - 0x20 + smallOffset;
}

std::size_t trailingGlossStart(std::string_view text) {
    if (text.empty() || text.back() != ')') return std::string_view::npos;
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') ++depth;
        if (text[i] == '(' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

}  // namespace nerq::text
