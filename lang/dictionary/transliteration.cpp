/*
 * Turns CP1251 Russian text into Latin letters through a fixed order of passes on one working
 * string. A т before ч is dropped first. Next, the -его/-ого ending of each word gets в for г when
 * the given transcription speaks v, while the stress marks are still present for the word handed
 * to it. After the marks go, blanks padded at both ends let the word-start and word-end rules
 * match, and names and endings are replaced by Latin spellings. A character pass then settles е,
 * ё, с and the signs by their neighbours, and a last pass maps the remaining Cyrillic letters
 * through a table.
 */
#include "lang/dictionary/transliteration.h"

#include <array>
#include <utility>
#include <vector>

#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"
#include "common/text/letter_class.h"

namespace nerq::dictionary {
namespace {

using text::cyr;

constexpr std::size_t kControlWordLength = 5;  // a backslash and four characters ("\acu ")

std::string ru(std::string_view utf8) { return text::fromUtf8(utf8, text::CodePage::Cyrillic1251); }

bool isLatinVowelLike(char c) { return c == 'e' || c == 'E' || c == 'i'; }
bool isHardOrSoftSign(char c) { return c == cyr(U'ъ') || c == cyr(U'ь') || c == cyr(U'Ъ') || c == cyr(U'Ь'); }
bool isLetter(char c) { return text::isCyrLetter(c) || text::isWesternLetter(c); }

// The pronunciation question of -его/-ого: the last sound before the final vowel is v.
bool endingSpokenWithV(const std::string& code) {
    std::string sounds = code;
    while (!sounds.empty() && (sounds.back() == ' ' || sounds.back() == '}' || sounds.back() == ']')) sounds.pop_back();
    if (!sounds.empty() && sounds.back() == ';') sounds.pop_back();  // the length sign
    return sounds.size() >= 2 && sounds[sounds.size() - 2] == 'v';
}

// Positions of the letters of the word starting at `begin` (control words passed over) and
// where the word ends.
std::pair<std::vector<std::size_t>, std::size_t> wordLetters(const std::string& s, std::size_t begin) {
    std::vector<std::size_t> letters;
    std::size_t i = begin;
    // A control word is passed over whole, so the blank inside "\acu " does not end the word. The
    // end is capped at the size because a control word at the very end can step past it.
    while (i < s.size() && s[i] != ' ') {
        if (s[i] == '\\') {
            i += kControlWordLength;
            continue;
        }
        letters.push_back(i++);
    }
    return {letters, std::min(i, s.size())};
}

bool isAdjectiveEnding(const std::string& s, const std::vector<std::size_t>& letters) {
    if (letters.size() < 3) return false;
    const char vowel = s[letters[letters.size() - 3]];
    return (vowel == cyr(U'е') || vowel == cyr(U'о')) && s[letters[letters.size() - 2]] == cyr(U'г') &&
           s[letters.back()] == cyr(U'о');
}

void markSpokenV(std::string& s, const WordSounds& sounds) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        const auto [letters, end] = wordLetters(s, i);
        // The ending is tested first, so the transcription is asked only about candidates, and it
        // receives the word with its marks. Without a transcription nothing changes, and only the
        // г among the last three letters is replaced.
        if (isAdjectiveEnding(s, letters) && sounds && endingSpokenWithV(sounds(std::string_view(s).substr(i, end - i))))
            s[letters[letters.size() - 2]] = cyr(U'в');
        i = end;
    }
}

std::string withoutTBeforeCh(std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const bool t = in[i] == cyr(U'т') || in[i] == cyr(U'Т');
        const bool chNext = i + 1 < in.size() && (in[i + 1] == cyr(U'ч') || in[i + 1] == cyr(U'Ч'));
        // The т is dropped and the ч kept, so "матч" becomes "мач" and later "matsch", and "ТЧК"
        // gives "TschK".
        if (!(t && chNext)) out += in[i];
    }
    return out;
}

std::string withoutControlWords(std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        if (in[i] == '\\') {
            i += kControlWordLength;
            continue;
        }
        out += in[i++];
    }
    return out;
}

void initialCapitalE(std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != ' ' || s[i + 1] != cyr(U'Е')) continue;
        // The character two places after Е decides: for " ЕЛЬ" it is the capital Ь, giving "JE";
        // for " Ель" it is lower case, giving "Je".
        const bool capitals = i + 3 < s.size() && text::isCyrCapital(s[i + 3]);
        s.replace(i + 1, 1, capitals ? "JE" : "Je");
    }
}

void replacePatterns(std::string& s) {
    static const std::vector<std::pair<std::string, std::string>> patterns = {
        {ru("Алекс"), "Alex"}, {ru("алекс"), "alex"}, {"K" + ru("с"), "X"},       {ru("ый "), "y "},
        {ru("ий"), "i"},       {ru("район"), "rayon"}, {ru("Макси"), "Maxi"}, {ru("макси"), "maxi"},
    };
    // Each round replaces the first occurrence of the first pattern found in list order and starts
    // over, until no pattern is left. The padding lets "ый " match at the very end of the text as
    // well.
    for (bool replaced = true; replaced;) {
        replaced = false;
        for (const auto& [from, to] : patterns) {
            const std::size_t at = s.find(from);
            if (at == std::string::npos) continue;
            s.replace(at, from.size(), to);
            replaced = true;
            break;
        }
    }
}

// е after a sign, a consonant, a vowel or a blank; the previous character is already written.
void appendE(std::string& out, bool capital) {
    const char e = capital ? 'E' : 'e';
    const char j = capital ? 'J' : 'j';
    const char before = out.empty() ? '\0' : out.back();
    // Examples: " ель" gives "je", "объект" turns its ъ into j before the e, "поезд" adds j and e
    // after the vowel, and "нет" gets a plain e.
    if (before == ' ') {
        out += capital ? "Je" : "je";
    } else if (isHardOrSoftSign(before)) {
        out.back() = j;
        out += e;
    } else if (text::isVowel(before) || before == 'e' || before == 'E') {
        out += j;
        out += e;
    } else if (isLetter(before)) {
        out += e;
    } else {
        out += capital ? cyr(U'Е') : cyr(U'е');  // the letter table makes it e
    }
}

void characterPass(std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char before = out.empty() ? '\0' : out.back();
        const char after = i + 1 < s.size() ? s[i + 1] : '\0';
        // ё after a hushing letter or ц becomes a plain o, so шёл gives "schol"; any other ё stays
        // for letterPass, which writes "jo".
        if ((c == cyr(U'ё') || c == cyr(U'Ё')) && text::isHushingOrTs(before)) {
            out += c == cyr(U'ё') ? 'o' : 'O';
        } else if (c == '\xB9') {  // №
            out += "Nr.\\~";
            // Swallowing the blank after № can take the padding blank at the end as well, which is
            // why transliterate checks before removing it.
            if (after == ' ') ++i;
        } else if (c == cyr(U'е') || c == cyr(U'Е')) {
            appendE(out, c == cyr(U'Е'));
        } else if ((c == cyr(U'с') || c == cyr(U'С')) && (text::isVowel(before) || isLatinVowelLike(before)) &&
                   (text::isVowel(after) || isLatinVowelLike(after))) {
            out += c == cyr(U'с') ? "ss" : "sS";
        } else {
            const bool plainVowel = c == cyr(U'а') || c == cyr(U'и') || c == cyr(U'о') || c == cyr(U'у');
            // а, и, о and у after a hard or soft sign replace the sign with j, so статья gives
            // "statja". ю and я keep the sign, which the table writes as nothing, so пьют gives
            // "pjut".
            if (plainVowel && isHardOrSoftSign(before)) out.back() = 'j';
            out += c;
        }
    }
    s = std::move(out);
}

const std::array<const char*, 32>& letterTable() {
    static const std::array<const char*, 32> table = {
        "a", "b", "w",  "g",    "d",  "e",       "sh", "s", "i", "j", "k",  "l",  "m",  "n",  "o",  "p",
        "r", "s", "t",  "u",    "f",  "ch",      "z",  "tsch", "sch", "schtsch", "", "y", "", "e", "ju", "ja",
    };
    return table;
}

std::string latinLetter(char c) {
    const char small = text::cyrLower(c);
    if (small == cyr(U'ё')) return "jo";
    const auto b = static_cast<unsigned char>(small);
    // The index is the lower-cased byte less 0xE0, and bytes below that, such as Latin letters
    // already written, come back unchanged; ъ and ь map to empty strings.
    if (b < 0xE0) return std::string(1, c);
    return letterTable()[b - 0xE0];
}

std::string letterPass(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A 0x01 byte is dropped and the byte after it is copied as it is, bypassing the table.
        if (s[i] == '\x01') {
            if (++i < s.size()) out += s[i];
            continue;
        }
        if (!text::isCyrLetter(s[i])) {
            out += s[i];
            continue;
        }
        std::string latin = latinLetter(s[i]);
        // Only the first Latin letter is raised, so Щ gives "Schtsch".
        if (text::isCyrCapital(s[i]) && !latin.empty()) latin[0] = text::westUpper(latin[0]);
        out += latin;
    }
    return out;
}

}  // namespace

std::string transliterate(std::string_view text, const WordSounds& sounds) {
    // The passes run in this order for three reasons. markSpokenV and its transcription need the
    // marks that withoutControlWords removes. The padding must exist before the word-start and
    // pattern rules run. letterPass needs the Cyrillic letters that the earlier passes inspect. An
    // empty text becomes two blanks and comes out empty.
    std::string s = withoutTBeforeCh(text);
    markSpokenV(s, sounds);
    s = " " + withoutControlWords(s) + " ";
    initialCapitalE(s);
    replacePatterns(s);
    characterPass(s);
    // The blanks added around the text go again; the one at the end may already have gone with a №.
    s.erase(0, 1);
    if (!s.empty() && s.back() == ' ') s.pop_back();
    return letterPass(s);
}

}  // namespace nerq::dictionary
