/*
 * Finds slips in typed Russian: wordsOf cuts UTF-8 text into words of Cyrillic, Latin and
 * combining characters and notes a written stress command before or inside them, and both public
 * checks walk those words, one warning about Latin letters in Cyrillic words, the other listing
 * words of several vowels that carry no stress.
 */
#include "tools/common/typed_russian.h"

#include <algorithm>

#include "common/text/codepage.h"

namespace nerq::tools {
namespace {

bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
bool isLatin(char32_t c) {
    // Basic Latin plus U+00C0 to U+024F, the Latin-1 letters and Latin Extended-A and -B, without
    // × and ÷.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool isCombining(char32_t c) { return c >= 0x0300 && c <= 0x036F; }
bool isStressMark(char32_t c) { return c == 0x0301 || c == 0x0300 || c == 0x0307; }
bool isCyrillicVowel(char32_t c) {
    constexpr std::u32string_view vowels = U"аеёиоуыэюяАЕЁИОУЫЭЮЯ";
    return vowels.find(c) != std::u32string_view::npos;
}

// The Cyrillic vowel a precomposed Latin vowel with acute or grave was typed for, or 0.
char32_t cyrillicLookAlike(char32_t c) {
    switch (c) {
        case U'á': case U'à': return U'а';
        case U'é': case U'è': return U'е';
        case U'ó': case U'ò': return U'о';
        case U'ý': return U'у';
        case U'Á': case U'À': return U'А';
        case U'É': case U'È': return U'Е';
        case U'Ó': case U'Ò': return U'О';
        default: return 0;
    }
}

struct Word {
    std::u32string letters;
    bool markedBefore = false;  // a written "\acu ", "\gra " or "\dot " stood inside or before it
};

// Words are runs of letters and combining marks; a written stress mark belongs to the word it
// stands in or before.
std::vector<Word> wordsOf(std::string_view utf8) {
    std::vector<Word> words;
    Word current;
    bool markPending = false;
    const auto endWord = [&] {
        if (!current.letters.empty()) words.push_back(current);
        current = Word{};
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        // A mark command sets markPending and is skipped without ending the word, so "мол\\acu
        // око" stays the one word "молоко".
        for (std::string_view mark : {"\\acu ", "\\gra ", "\\dot "}) {
            if (utf8.substr(pos, mark.size()) == mark) {
                markPending = true;
                pos += mark.size();
            }
        }
        if (pos >= utf8.size()) break;
        const char32_t c = text::decodeUtf8(utf8, pos);
        // A combining mark joins only a word already begun; a stray one after a space is dropped
        // like punctuation.
        if (isCyrillic(c) || isLatin(c) || (isCombining(c) && !current.letters.empty())) {
            current.letters += c;
            // The pending mark goes to whichever word takes the next letter, whether it stood
            // before the word or inside it.
            current.markedBefore = current.markedBefore || markPending;
            markPending = false;
        } else {
            endWord();
        }
    }
    endWord();
    return words;
}

std::string utf8Of(std::u32string_view letters) {
    std::string out;
    for (char32_t c : letters) text::appendUtf8(out, c);
    return out;
}

std::string quoted(std::u32string_view letters) { return "„" + utf8Of(letters) + "“"; }

}  // namespace

std::vector<std::string> mixedScriptWarnings(std::string_view utf8) {
    std::vector<std::string> warnings;
    for (const Word& word : wordsOf(utf8)) {
        const auto& w = word.letters;
        // Only the first Latin letter is named; a word without any Cyrillic letter is skipped.
        const auto latin = std::find_if(w.begin(), w.end(), isLatin);
        if (latin == w.end() || std::none_of(w.begin(), w.end(), isCyrillic)) continue;
        const std::u32string letter(1, *latin);
        // For "молокó" the letter ó maps to о, and the suggestion shows о followed by U+0301.
        if (const char32_t vowel = cyrillicLookAlike(*latin)) {
            warnings.push_back(quoted(w) + ": " + quoted(letter) +
                               " ist ein lateinischer Buchstabe mit Akzent; die Betonung als kyrillischen Vokal "
                               "mit U+0301 schreiben: " + quoted(std::u32string{vowel, 0x0301}));
        } else {
            warnings.push_back(quoted(w) + ": lateinischer Buchstabe " + quoted(letter) + " in einem kyrillischen Wort");
        }
    }
    return warnings;
}

std::vector<std::string> unstressedWords(std::string_view utf8) {
    std::vector<std::string> unstressed;
    for (const Word& word : wordsOf(utf8)) {
        const auto& w = word.letters;
        if (word.markedBefore || std::any_of(w.begin(), w.end(), isStressMark)) continue;
        if (std::any_of(w.begin(), w.end(), isLatin)) continue;  // warned about as a mixed word
        if (w.find_first_of(U"ёЁ") != std::u32string::npos) continue;  // ё is always stressed
        // Only two or more Cyrillic vowels need a mark: "дом" has one and is skipped, "хорошо" has
        // three and is listed.
        if (std::count_if(w.begin(), w.end(), isCyrillicVowel) > 1) unstressed.push_back(utf8Of(w));
    }
    return unstressed;
}

}  // namespace nerq::tools
