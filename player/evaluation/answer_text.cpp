/*
 * Converts between the learner's and the author's stress notation and one-byte stress codes,
 * upper-cases for comparison, and renders codes back for display. Two compile-time tables drive
 * it: kCodes maps vowels to their acute and grave codes and codes back to vowels, and kUpper is
 * the comparison case map. The learner's form turns a marked vowel into its code. The author's
 * form turns an optional stress into a group of the vowel and its code, so that either matches one
 * answer character, and an obligatory one into the code alone. displayForm reverses the learner's
 * conversion for messages.
 */
#include "player/evaluation/answer_text.h"

namespace nerq::player {
namespace {

// The е and Е letters, the second alternative in the group of an unmarked ё or Ё.
constexpr char kSmallE = '\xE5';
constexpr char kCapitalE = '\xC5';

// For each byte: the vowel it codes (0 if none) and whether the code is a grave one.
struct CodeTable {
    // Indexed by code: the vowel that code stands for, 0 for other bytes.
    std::array<char, 256> letter{};
    std::array<bool, 256> grave{};
    std::array<char, 256> acute{};   // by vowel letter
    std::array<char, 256> graveOf{};  // by vowel letter
};

constexpr CodeTable makeCodeTable() {
    CodeTable t;
    for (const StressedVowel& v : kStressedVowels) {
        t.letter[static_cast<unsigned char>(v.acute)] = v.letter;
        t.letter[static_cast<unsigned char>(v.grave)] = v.letter;
        t.grave[static_cast<unsigned char>(v.grave)] = true;
        t.acute[static_cast<unsigned char>(v.letter)] = v.acute;
        t.graveOf[static_cast<unsigned char>(v.letter)] = v.grave;
    }
    t.letter[static_cast<unsigned char>(kYoCode)] = kYoLetter;
    t.letter[static_cast<unsigned char>(kCapitalYoCode)] = kCapitalYoLetter;
    t.acute[static_cast<unsigned char>(kYoLetter)] = kYoCode;
    // ё takes one code for acute and grave alike, and its codes stay out of grave, so isGraveCode
    // is false for them.
    t.graveOf[static_cast<unsigned char>(kYoLetter)] = kYoCode;
    t.acute[static_cast<unsigned char>(kCapitalYoLetter)] = kCapitalYoCode;
    t.graveOf[static_cast<unsigned char>(kCapitalYoLetter)] = kCapitalYoCode;
    return t;
}

constexpr CodeTable kCodes = makeCodeTable();

constexpr std::array<char, 256> makeUpperTable() {
    std::array<char, 256> t{};
    // Identity first, so every byte not named below keeps its value.
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char>(b);
    for (int b = 'a'; b <= 'z'; ++b) t[b] = static_cast<char>(b - 32);
    // The bytes 0xE0 to 0xFF lie 32 above their capitals, like a to z.
    for (int b = 0xE0; b <= 0xFF; ++b) t[b] = static_cast<char>(b - 32);
    t[0xB8] = kCapitalYoLetter;
    // Small-letter codes are the even-odd pairs just below their capitals' pairs.
    for (std::size_t i = 0; i < kStressedVowels.size(); i += 2) {
        const StressedVowel& small = kStressedVowels[i];
        // Relies on kStressedVowels listing each small letter directly before its capital.
        const StressedVowel& capital = kStressedVowels[i + 1];
        t[static_cast<unsigned char>(small.acute)] = capital.acute;
        t[static_cast<unsigned char>(small.grave)] = capital.grave;
    }
    t[static_cast<unsigned char>(kYoCode)] = kCapitalYoCode;
    return t;
}

constexpr std::array<char, 256> kUpper = makeUpperTable();

// Index into the 256-entry tables; a plain char may be negative.
unsigned char byte(char c) { return static_cast<unsigned char>(c); }

bool isYo(char c) { return c == kYoLetter || c == kCapitalYoLetter; }

void appendGroup(std::string& out, char a, char b) {
    out += kGroupOpen;
    out += a;
    out += b;
    out += kGroupClose;
}

// Length of a stress mark ("\acu ", "\gra ", "\dot ") at pos, 0 if none; sets grave.
std::size_t stressMarkAt(std::string_view text, std::size_t pos, bool& grave) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("\\acu ") || rest.starts_with("\\dot ")) {
        grave = false;
        return 5;
    }
    if (rest.starts_with("\\gra ")) {
        grave = true;
        return 5;
    }
    return 0;
}

// Length of "\obl" with its optional blank at pos, 0 if none.
std::size_t obligatoryMarkAt(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    if (!rest.starts_with("\\obl")) return 0;
    // Keeps "\oblique" and similar control words from being read as "\obl".
    if (rest.size() > 4 && (rest[4] >= 'a' && rest[4] <= 'z')) return 0;  // another word
    // The blank after "\obl" is consumed, so "\obl \acu а" and "\obl\acu а" read alike.
    return rest.size() > 4 && rest[4] == ' ' ? 5 : 4;
}

}  // namespace

char stressCode(char vowel, bool grave) {
    // 0 for any byte that is not one of the vowels or ё letters, "\0" included.
    return grave ? kCodes.graveOf[byte(vowel)] : kCodes.acute[byte(vowel)];
}

bool isStressCode(char c) { return kCodes.letter[byte(c)] != 0; }

char stressedLetter(char code) { return kCodes.letter[byte(code)]; }

bool isGraveCode(char c) { return kCodes.grave[byte(c)]; }

char answerUpper(char c) { return kUpper[byte(c)]; }

std::string answerUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = kUpper[byte(c)];
    return out;
}

std::string learnerStressToCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The bound check leaves a final "/" or "\" as it is.
        if ((c == '/' || c == '\\') && i + 1 < text.size()) {
            const char code = stressCode(text[i + 1], c == '\\');
            // No code means the next character takes no stress: the mark is copied and that
            // character is handled on the next pass, so "//а" gives "/" and the code of а.
            if (code != 0) {
                out += code;
                ++i;
                continue;
            }
        }
        // A bare ё or Ё always becomes its code, as ё carries the stress by itself.
        out += isYo(c) ? stressCode(c, false) : c;
    }
    return out;
}

std::string authorStressToCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t obligatory = obligatoryMarkAt(text, i);
        bool grave = false;
        const std::size_t mark = stressMarkAt(text, i + obligatory, grave);
        const std::size_t letterPos = i + obligatory + mark;
        // Past the end the letter is "\0", which has no code, so a trailing "\acu " is copied
        // unchanged.
        const char letter = letterPos < text.size() ? text[letterPos] : '\0';
        // Without a stress mark, "\obl" counts only before ё or Ё; "\obl а" is copied unchanged.
        const bool marked = mark > 0 || (obligatory > 0 && isYo(letter));
        const char code = marked ? stressCode(letter, grave) : '\0';
        if (code != 0) {
            if (obligatory > 0) {
                out += code;
            } else if (isYo(letter)) {
                appendGroup(out, code, letter == kYoLetter ? kSmallE : kCapitalE);
            } else {
                // Trace for "м\acu ама" at the backslash: no "\obl", mark length 5, letter а at
                // offset 6, so а and its acute code form a group and scanning resumes after the
                // letter.
                appendGroup(out, letter, code);
            }
            i = letterPos + 1;
            continue;
        }
        // Nothing was marked here: one byte is copied, so an unconverted control word passes
        // through byte by byte.
        const char c = text[i];
        if (isYo(c)) {
            // An unmarked ё also accepts е: the group holds the ё code and е or Е.
            appendGroup(out, stressCode(c, false), c == kYoLetter ? kSmallE : kCapitalE);
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

std::string displayForm(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char letter = stressedLetter(c);
        if (letter != 0) {
            // The ё codes come back as the plain letter, which needs no mark.
            if (c != kYoCode && c != kCapitalYoCode) out += isGraveCode(c) ? "\\gra " : "\\acu ";
            out += letter;
        } else if (c == '/') {
            out += "\\acu ";
        } else if (c == '\\') {
            // A final backslash is written escaped, as "\\".
            out += i + 1 < text.size() ? "\\gra " : "\\\\";
        } else if (c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string inCyrillic(std::string_view richText) {
    std::string out = "{\\cchs204 ";
    out += richText;
    out += '}';
    return out;
}

}  // namespace nerq::player
