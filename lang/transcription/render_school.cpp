// The Cyrillic school transcription for the viewer's Cyrillic font: the code string byte by byte,
// plain (apostrophes, underlines) or rich (superscripts, doubled letters, phonetic-font glyphs).
#include <string>
#include <string_view>

#include "common/text/cyrillic_letters.h"
#include "common/text/marks.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/phonetic_codes.h"
#include "lang/transcription/render_common.h"

namespace nerq::transcription {
namespace {

using text::cyr;
using namespace code;

constexpr std::size_t kNoLetter = std::string::npos;

// Glyphs of the phonetic font written inside the Cyrillic text.
constexpr char kTieGlyph = char(kTie);
constexpr char kJunctionGlyph = char(kTightJunction);
constexpr char kVoicelessGlyph = '\xAA';
constexpr char kMarkedGlyph = '\xA7';
constexpr char kOpenAGlyph = '\xC5';

struct CodeLetter {
    Code code;
    char letter;
};

// Vowels that carry the pending stress mark.
// clang-format off
constexpr CodeLetter kVowelLetters[] = {
    {kA, cyr(U'а')},  {kYa, cyr(U'я')}, {kE, cyr(U'э')},      {kJe, cyr(U'е')},
    {kI, cyr(U'и')},  {kO, cyr(U'о')},  {kYo, cyr(U'ё')},     {kU, cyr(U'у')},
    {kYu, cyr(U'ю')}, {kYBack, cyr(U'ы')}, {kYBackStressed, cyr(U'ы')},
};

constexpr CodeLetter kConsonantLetters[] = {
    {kB, cyr(U'б')},    {kV, cyr(U'в')},     {kG, cyr(U'г')},     {kD, cyr(U'д')},     {kZh, cyr(U'ж')},
    {kZ, cyr(U'з')},    {kJ, cyr(U'й')},     {kK, cyr(U'к')},     {kL, cyr(U'л')},     {kM, cyr(U'м')},
    {kN, cyr(U'н')},    {kP, cyr(U'п')},     {kR, cyr(U'р')},     {kS, cyr(U'с')},     {kT, cyr(U'т')},
    {kF, cyr(U'ф')},    {kX, cyr(U'х')},     {kTs, cyr(U'ц')},    {kCh, cyr(U'ч')},    {kSh, cyr(U'ш')},
    {kShch, cyr(U'щ')}, {kHardL, cyr(U'л')}, {kVoicedVelar, 'h'},
    // Voiceless sonorants are written as their letters, with a mark of the phonetic font.
    {kVoicelessL, cyr(U'л')}, {kVoicelessHardL, cyr(U'л')}, {kVoicelessM, cyr(U'м')}, {kVoicelessN, cyr(U'н')},
    {kVoicelessR, cyr(U'р')},
};
// clang-format on

template <std::size_t N>
char letterOf(const CodeLetter (&table)[N], Code c) {
    for (const CodeLetter& entry : table) {
        if (entry.code == c) return entry.letter;
    }
    return 0;
}

bool isTs(Code c) { return c == kTs || c == kTsMerged; }

// A tie joins two letters; it must not swallow a blank, a brace or a backslash of a group.
bool isTieable(char c) { return c != '{' && c != '}' && c != '\\' && c != ' ' && c != kTieGlyph; }

// Every tie between two letters becomes a "{\ta xy}" group.
std::string tieAcross(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && text[i + 1] == kTieGlyph && isTieable(text[i]) && isTieable(text[i + 2])) {
            ((out += "{\\ta ") += text[i]) += text[i + 2];
            out += '}';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class SchoolWriter {
public:
    SchoolWriter(SchoolMode mode, bool tab) : rich_(mode == SchoolMode::Rich), tab_(tab) {}

    std::string render(std::string_view code) && {
        for (std::size_t i = 0; i < code.size();) i += step(code, i);
        if (tab_) out_ = tieAcross(out_);
        return removeDuplicateReadings(std::move(out_));
    }

private:
    // Writes the code at i; returns the number of bytes it took.
    std::size_t step(std::string_view code, std::size_t i) {
        const Code c = byteAt(code, i);
        const Code next = byteAt(code, i + 1);
        switch (c) {
        case '\\': {
            const std::size_t end = controlWordEnd(code, i);
            out_ += code.substr(i, end - i);
            return end - i;
        }
        case kHighlight: {
            const std::string_view marker = code.substr(i, 2);
            out_ += marker;
            return marker.size();
        }
        case kShch:
        case kCh:
            letter(c, letterOf(kConsonantLetters, c));
            softSign();
            // The letter already shows its softness; a second sign would only repeat it.
            return next == kSoftMark ? 2 : 1;
        case kOptionalOpen: return optionalSign(next, byteAt(code, i + 2));
        case kSh:
            if (next == kSoftMark && byteAt(code, i + 2) == ':') {  // the written form of щ
                letter(kShch, cyr(U'щ'));
                softSign();
                return 3;
            }
            [[fallthrough]];
        default:
            if (!writeSign(c)) writeLetter(c);
            return 1;
        }
    }

    // Stress, length, separators and the signs around letters; false for every other code.
    bool writeSign(Code c) {
        switch (c) {
        case kStress:
        case kSecondReadingStress: pending_ = text::kMainStress; break;
        case kSecondaryStress: pending_ = text::kSecondaryStress; break;
        case ' ':
        case '/':
        case '[':
        case ']':
        case '{':
        case '}': out_ += char(c); break;
        case '(':
        case ')': inParens_ = c == '('; break;
        case '-':
        case ';': break;
        case ':': lengthSign(); break;
        case kPhraseBoundary: out_ += '|'; break;
        case kEllipsis: out_ += "{\\f0 ...}"; break;
        case kTightJunction: phoneticGlyph(kJunctionGlyph); break;
        case kSyllabic: writeStress(); break;  // the syllabic л or р carries its syllable's stress
        case kLateralRelease:
        case kNasalRelease:
            if (rich_) phoneticGlyph(kTieGlyph);
            break;
        case kTie:
            if (rich_ && tab_) out_ += kTieGlyph;  // tied to its neighbours at the end
            else if (rich_) phoneticGlyph(kTieGlyph);
            break;
        case kFrontingBeforeO:
        case kFronting:
            if (rich_) superscript(cyr(U'и'));
            break;
        case kRaisedAfterI:
            if (rich_) superscript('e');
            break;
        case kRaisedAfterY:
            if (rich_) superscript(cyr(U'э'));
            break;
        case kSoftMark: softSign(); break;
        default: return false;
        }
        return true;
    }

    void writeLetter(Code c) {
        switch (c) {
        // The reduced vowels take no mark; the stress of their syllable must not move on to the
        // next vowel either.
        case kReducedI:
            pending_ = 0;
            letter(c, cyr(U'и'));
            break;
        case kFrontI:
        case kEndingSchwa:
            pending_ = 0;
            letter(c, rich_ ? cyr(U'ь') : cyr(U'и'));
            break;
        case kSchwa:
            writeStress();
            if (rich_) letter(c, cyr(U'ъ'));
            else letter(c, phoneticGlyphText(char(kSchwa)));
            break;
        case kOpenA:
            writeStress();
            letter(c, phoneticGlyphText(kOpenAGlyph));
            break;
        case kUnstressedJ: letter(c, phoneticGlyphText(char(kUnstressedJ))); break;
        case kJ: letter(c, rich_ ? cyr(U'й') : 'j'); break;
        case kVoicelessM:
        case kVoicelessL:
        case kVoicelessN:
        case kVoicelessR:
        case kVoicelessHardL:
            if (rich_) phoneticGlyph(kVoicelessGlyph);
            letter(c, letterOf(kConsonantLetters, c));
            break;
        case kTch:
            if (rich_) {
                superscript(cyr(U'т'));
                superscript(cyr(U'ь'));
            }
            letter(c, cyr(U'ч'));
            softSign();
            break;
        case kTsMerged:
            if (rich_) superscript(cyr(U'т'));
            letter(c, cyr(U'ц'));
            break;
        case kMarkedL:
        case kMarkedS:
            if (rich_) phoneticGlyph(kMarkedGlyph);
            letter(c, c == kMarkedL ? cyr(U'л') : cyr(U'с'));
            break;
        case kVBeforeOv:
            if (rich_) {
                phoneticGlyph(kMarkedGlyph);
                letter(c, cyr(U'в'));
            } else {
                const char written[] = {cyr(U'в'), cyr(U'ъ')};
                letter(c, std::string_view(written, 2));
            }
            break;
        default: mappedLetter(c); break;
        }
    }

    void mappedLetter(Code c) {
        if (const char vowel = letterOf(kVowelLetters, c)) {
            writeStress();
            letter(c, vowel);
        } else if (const char consonant = letterOf(kConsonantLetters, c)) {
            letter(c, consonant);
        } else {
            out_ += '?';
        }
    }

    // The opening bracket, the sign in brackets and an optional closing bracket: optional
    // softness or fronting.
    std::size_t optionalSign(Code sign, Code closing) {
        if (sign != kFrontingBeforeO && sign != kFronting && sign != kSoftMark) {
            out_ += '?';
            return 1;
        }
        if (rich_) {
            const char vowel = sign == kFrontingBeforeO ? cyr(U'ы') : sign == kFronting ? cyr(U'и') : cyr(U'ь');
            const char inBrackets[] = {'(', vowel, ')'};
            superscript(std::string_view(inBrackets, 3));
        } else if (sign == kSoftMark) {
            out_ += "{\\super (}'{\\super )}";
        }
        return closing == kOptionalClose ? 3 : 2;
    }

    // ":" makes the last letter long: underlined in plain form, written twice in rich form.
    void lengthSign() {
        if (letterStart_ == kNoLetter) return;  // no letter yet that could be long
        if (isTs(lastCode_)) {
            if (rich_) superscript(cyr(U'с'));
            return;
        }
        std::string insert;
        if (!rich_) {
            insert = inParens_ ? "\\dul " : "\\upl ";
        } else {
            insert = out_.substr(letterStart_, letterEnd_ - letterStart_);
            constexpr char softSignLetter = cyr(U'ь');
            if (superscriptWritten_) appendSuperscript(insert, {&softSignLetter, 1});
            if (inParens_) insert = '(' + insert + ')';
        }
        out_.insert(letterStart_, insert);
        letterStart_ += insert.size();
        letterEnd_ += insert.size();
    }

    void writeStress() {
        if (pending_ == text::kMainStress) out_ += text::kAcuteMark;
        else if (pending_ == text::kSecondaryStress) out_ += text::kDotMark;
        pending_ = 0;
    }

    void letter(Code c, std::string_view written) {
        letterStart_ = out_.size();
        out_ += written;
        letterEnd_ = out_.size();
        lastCode_ = c;
        superscriptWritten_ = false;
    }
    void letter(Code c, char written) { letter(c, std::string_view(&written, 1)); }

    void softSign() {
        if (rich_) superscript(cyr(U'ь'));
        else out_ += '\'';
    }

    static void appendSuperscript(std::string& out, std::string_view written) {
        ((out += "{\\super ") += written) += '}';
    }
    void superscript(std::string_view written) {
        appendSuperscript(out_, written);
        superscriptWritten_ = true;
    }
    void superscript(char written) { superscript(std::string_view(&written, 1)); }

    // A glyph of the phonetic font inside the Cyrillic text.
    static std::string phoneticGlyphText(char glyph) { return std::string("{\\f3 ") + glyph + '}'; }
    void phoneticGlyph(char glyph) { out_ += phoneticGlyphText(glyph); }

    bool rich_;
    bool tab_;
    std::string out_;
    int pending_ = 0;
    Code lastCode_ = 0;
    std::size_t letterStart_ = kNoLetter;  // where the last letter's own text begins and ends
    std::size_t letterEnd_ = 0;
    bool inParens_ = false;
    bool superscriptWritten_ = false;  // since the last letter
};

}  // namespace

std::string toSchool(std::string_view code, SchoolMode mode, bool tab) {
    return SchoolWriter(mode, tab).render(code);
}

}  // namespace nerq::transcription
