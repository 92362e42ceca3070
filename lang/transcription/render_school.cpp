// The Cyrillic school transcription for the viewer's Cyrillic font: the code string byte by byte,
// plain (apostrophes, underlines) or rich (superscripts, doubled letters, phonetic-font glyphs).
#include <array>
#include <string>
#include <string_view>

#include "common/text/cyrillic_letters.h"
#include "common/text/marks.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/render_common.h"

namespace nerq::transcription {
namespace {

using text::cyr;

constexpr std::size_t kNoLetter = std::string::npos;
constexpr unsigned char kSoft = 0xFF;
constexpr char kTie = '\x97';

struct CodeLetter {
    unsigned char code;
    char letter;
};

// Vowels that carry the pending stress mark.
constexpr auto kVowelLetters = std::to_array<CodeLetter>({
    {'A', cyr(U'а')}, {'$', cyr(U'я')}, {'E', cyr(U'э')}, {'e', cyr(U'е')},  {'i', cyr(U'и')},
    {'O', cyr(U'о')}, {0xF6, cyr(U'ё')}, {'U', cyr(U'у')}, {0xFE, cyr(U'ю')}, {0xED, cyr(U'ы')},
    {0xEC, cyr(U'ы')},
});

constexpr auto kConsonantLetters = std::to_array<CodeLetter>({
    {'b', cyr(U'б')},  {'v', cyr(U'в')},  {'g', cyr(U'г')},  {'d', cyr(U'д')},  {'7', cyr(U'ж')},
    {'z', cyr(U'з')},  {'j', cyr(U'й')},  {'k', cyr(U'к')},  {'l', cyr(U'л')},  {'m', cyr(U'м')},
    {'n', cyr(U'н')},  {'p', cyr(U'п')},  {'r', cyr(U'р')},  {'s', cyr(U'с')},  {'t', cyr(U'т')},
    {'f', cyr(U'ф')},  {'x', cyr(U'х')},  {0xDC, cyr(U'ц')}, {0xE4, cyr(U'ч')}, {'S', cyr(U'ш')},
    {0xE3, cyr(U'щ')}, {0xFC, cyr(U'л')}, {0xCF, 'h'},       {0xCB, cyr(U'л')}, {0xCE, cyr(U'л')},
    {0xC8, cyr(U'м')}, {0xCC, cyr(U'н')}, {0xCD, cyr(U'р')},
});

template <std::size_t N>
char letterOf(const std::array<CodeLetter, N>& table, unsigned char code) {
    for (const CodeLetter& entry : table) {
        if (entry.code == code) return entry.letter;
    }
    return 0;
}

bool isTs(unsigned char code) { return code == 0xDC || code == 0xFB; }

// A tie joins two letters; it must not swallow a blank, a brace or a backslash of a group.
bool isTieable(char c) { return c != '{' && c != '}' && c != '\\' && c != ' ' && c != kTie; }

// Every tie between two letters becomes a "{\ta xy}" group.
std::string tieAcross(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && text[i + 1] == kTie && isTieable(text[i]) && isTieable(text[i + 2])) {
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
        return removeDuplicateReadings(out_);
    }

private:
    // Writes the code at i; returns the number of bytes it took.
    std::size_t step(std::string_view code, std::size_t i) {
        const unsigned char c = byteAt(code, i);
        const unsigned char next = byteAt(code, i + 1);
        switch (c) {
        case '\\': {
            const std::size_t end = controlWordEnd(code, i);
            out_ += code.substr(i, end - i);
            return end - i;
        }
        case 0x40: {
            const std::string_view marker = code.substr(i, 2);
            out_ += marker;
            return marker.size();
        }
        case 0xE3:
        case 0xE4:
            letter(c, letterOf(kConsonantLetters, c));
            softSign();
            // The letter already shows its softness; a second sign would only repeat it.
            return next == kSoft ? 2 : 1;
        case 0xAB: return optionalSign(next, byteAt(code, i + 2));
        case 'S':
            if (next == kSoft && byteAt(code, i + 2) == ':') {  // the written form of щ
                letter(0xE3, cyr(U'щ'));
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
    bool writeSign(unsigned char c) {
        switch (c) {
        case '\'':
        case 0x91: pending_ = text::kMainStress; break;
        case '`': pending_ = text::kSecondaryStress; break;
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
        case 'H': out_ += '|'; break;
        case 0x85: out_ += "{\\f0 ...}"; break;
        case 0x86: phoneticGlyph('\x86'); break;
        case 0xA4: writeStress(); break;  // the syllabic л or р carries its syllable's stress
        case 0xBE:
        case 0xBF:
            if (rich_) phoneticGlyph(kTie);
            break;
        case 0x97:
            if (rich_ && tab_) out_ += kTie;  // tied to its neighbours at the end
            else if (rich_) phoneticGlyph(kTie);
            break;
        case 0x99:
        case 0xFD:
            if (rich_) superscript(cyr(U'и'));
            break;
        case 0xC2:
            if (rich_) superscript('e');
            break;
        case 0xD3:
            if (rich_) superscript(cyr(U'э'));
            break;
        case kSoft: softSign(); break;
        default: return false;
        }
        return true;
    }

    void writeLetter(unsigned char c) {
        switch (c) {
        // The reduced vowels take no mark; the stress of their syllable must not move on to the
        // next vowel either.
        case 'I':
            pending_ = 0;
            letter(c, cyr(U'и'));
            break;
        case 0xD4:
            pending_ = 0;
            letter(c, rich_ ? cyr(U'ь') : cyr(U'и'));
            break;
        case '9':
            writeStress();
            if (rich_) letter(c, cyr(U'ъ'));
            else letter(c, "{\\f3 9}");
            break;
        case '&':
            writeStress();
            letter(c, "{\\f3 \xC5}");
            break;
        case '1': letter(c, "{\\f3 1}"); break;
        case 'j': letter(c, rich_ ? cyr(U'й') : 'j'); break;
        case 0xC8:
        case 0xCB:
        case 0xCC:
        case 0xCD:
        case 0xCE:
            if (rich_) phoneticGlyph('\xAA');
            letter(c, letterOf(kConsonantLetters, c));
            break;
        case 0xE9:
            if (rich_) {
                superscript(cyr(U'т'));
                superscript(cyr(U'ь'));
            }
            letter(c, cyr(U'ч'));
            softSign();
            break;
        case 0xFB:
            if (rich_) superscript(cyr(U'т'));
            letter(c, cyr(U'ц'));
            break;
        case 0x4C:
        case 0x9A:
            if (rich_) phoneticGlyph('\xA7');
            letter(c, c == 0x4C ? cyr(U'л') : cyr(U'с'));
            break;
        case 0xD5:
            if (rich_) {
                phoneticGlyph('\xA7');
                letter(c, cyr(U'в'));
            } else {
                const char written[] = {cyr(U'в'), cyr(U'ъ')};
                letter(c, std::string_view(written, 2));
            }
            break;
        default: mappedLetter(c); break;
        }
    }

    void mappedLetter(unsigned char c) {
        if (const char vowel = letterOf(kVowelLetters, c)) {
            writeStress();
            letter(c, vowel);
        } else if (const char consonant = letterOf(kConsonantLetters, c)) {
            letter(c, consonant);
        } else {
            out_ += '?';
        }
    }

    // 0xAB, the sign in brackets and an optional closing 0xBB: optional softness or fronting.
    std::size_t optionalSign(unsigned char sign, unsigned char closing) {
        if (sign != 0x99 && sign != 0xFD && sign != kSoft) {
            out_ += '?';
            return 1;
        }
        if (rich_) {
            const char vowel = sign == 0x99 ? cyr(U'ы') : sign == 0xFD ? cyr(U'и') : cyr(U'ь');
            const char inBrackets[] = {'(', vowel, ')'};
            superscript(std::string_view(inBrackets, 3));
        } else if (sign == kSoft) {
            out_ += "{\\super (}'{\\super )}";
        }
        return closing == 0xBB ? 3 : 2;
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

    void letter(unsigned char code, std::string_view written) {
        letterStart_ = out_.size();
        out_ += written;
        letterEnd_ = out_.size();
        lastCode_ = code;
        superscriptWritten_ = false;
    }
    void letter(unsigned char code, char written) { letter(code, std::string_view(&written, 1)); }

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
    void phoneticGlyph(char glyph) { ((out_ += "{\\f3 ") += glyph) += '}'; }

    bool rich_;
    bool tab_;
    std::string out_;
    int pending_ = 0;
    unsigned char lastCode_ = 0;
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
