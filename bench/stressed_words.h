#pragma once
// Generated stressed Russian words in UTF-8 for the transcription benches: syllables of Russian
// shape (onset, vowel, coda), one of them carrying the combining acute. The same seed gives the
// same words, so every bench and script compares on one list.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace nerq::bench {

inline std::vector<std::string> stressedWords(std::size_t count) {
    const std::vector<std::string> onsets = {"",   "б",  "в",  "г",  "д",  "ж",  "з",  "к",  "л",  "м",
                                             "н",  "п",  "р",  "с",  "т",  "ф",  "х",  "ц",  "ч",  "ш",
                                             "щ",  "ст", "пр", "кр", "тр", "др", "гл", "сл", "зв", "вс"};
    const std::vector<std::string> vowels = {"а", "о", "у", "ы", "э", "и", "е", "я", "ю"};
    const std::vector<std::string> codas = {"", "", "", "н", "л", "р", "с", "т", "к", "й", "м", "ть", "сь"};
    std::mt19937 random(2000);
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    std::vector<std::string> words;
    while (words.size() < count) {
        const int syllables = std::uniform_int_distribution<int>(1, 4)(random);
        const int stressed = std::uniform_int_distribution<int>(0, syllables - 1)(random);
        std::string word;
        for (int i = 0; i < syllables; ++i) {
            word += pick(onsets) + pick(vowels) + (i == stressed ? "\u0301" : "");
            if (i + 1 == syllables || random() % 3 == 0) word += pick(codas);
        }
        words.push_back(word);
    }
    return words;
}

}  // namespace nerq::bench
